/*
 * Maps asset paths to separately allocated templates, so references from Register and pointers
 * from Find survive later insertions.
 */
#include "engine/template_registry.h"

namespace engine {

Template& TemplateRegistry::Register(const std::string& path, std::function<void(SceneObject&)> build,
                                     Vector3 localScale) {
    auto& slot = templates_[path];
    // A repeated path refills its existing Template, so pointers handed out earlier see the new
    // builder and scale.
    if (!slot) slot = std::make_unique<Template>();
    slot->path = path;
    auto slash = path.find_last_of('/');
    slot->name = slash == std::string::npos ? path : path.substr(slash + 1);
    slot->localScale = localScale;
    slot->build = std::move(build);
    return *slot;
}

const Template* TemplateRegistry::Find(const std::string& path) const {
    auto it = templates_.find(path);
    return it == templates_.end() ? nullptr : it->second.get();
}

}  // namespace engine
