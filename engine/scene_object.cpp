#include "engine/scene_object.h"

#include "engine/component.h"
#include "engine/world.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::BumpHierarchyStamp() {
    for (SceneObject* o = this; o; o = o->transform_.parent()) ++o->hierarchyStamp_;
}

SceneObject* SceneObject::Find(const std::string& path) {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (SceneObject* child : transform_.children()) {
        if (child->name() != head) continue;
        if (slash == std::string::npos) return child;
        if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
