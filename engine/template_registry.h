#pragma once
// Templates: builder functions registered by asset path, copied into fresh objects by
// World::Instantiate. A template carries the few properties the game reads off it.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/math.h"

namespace engine {

class SceneObject;

struct Template {
    std::string path;  // e.g. "Prefabs/Robots/LoaderPrefab"
    std::string name;  // last segment of the path; instances are named name + "(Clone)"
    Vector3 localScale{1, 1, 1};
    // Adds the components and children of one instance to a fresh root object.
    std::function<void(SceneObject&)> build;
};

class TemplateRegistry {
public:
    // Registers (or replaces) the template at path; the returned reference stays valid.
    Template& Register(const std::string& path, std::function<void(SceneObject&)> build,
                       Vector3 localScale = {1, 1, 1});
    // The template at path, or nullptr: a failed load.
    const Template* Find(const std::string& path) const;
    std::size_t size() const { return templates_.size(); }

private:
    std::map<std::string, std::unique_ptr<Template>> templates_;
};

}  // namespace engine
