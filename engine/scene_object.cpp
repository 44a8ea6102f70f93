/*
 * Keeps each object's list of drawable components and finds descendants by path. Adding or
 * removing a drawable moves renderVersion on the object and its ancestors, while hierarchyStamp
 * climbs the same parent chain separately, so siblings keep their counters.
 */
#include "engine/scene_object.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/render/mesh_holder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_field.h"
#include "engine/world.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::BumpHierarchyStamp() {
    for (SceneObject* o = this; o; o = o->transform_.parent()) ++o->hierarchyStamp_;
}

void SceneObject::NoteDrawable(Component& component) {
    // Classified here, once, so the per-frame walk of the draw list needs no casts.
    if (dynamic_cast<SpriteRenderer*>(&component)) {
        drawables_.push_back({&component, DrawableKind::SPRITE});
    } else if (dynamic_cast<MeshHolder*>(&component)) {
        drawables_.push_back({&component, DrawableKind::MESH});
    } else if (dynamic_cast<TextField*>(&component)) {
        drawables_.push_back({&component, DrawableKind::TEXT});
    } else {
        return;
    }
    MarkRenderChanged();
}

void SceneObject::ForgetDrawable(const Component& component) {
    auto it = std::find_if(drawables_.begin(), drawables_.end(),
                           [&](const Drawable& d) { return d.component == &component; });
    // Components that were never listed end here, leaving renderVersion unmoved.
    if (it == drawables_.end()) return;
    drawables_.erase(it);
    MarkRenderChanged();
}

SceneObject* SceneObject::Find(const std::string& path) {
    auto slash = path.find('/');
    // Without a slash the length is npos, so head is the whole path.
    std::string head = path.substr(0, slash);
    for (SceneObject* child : transform_.children()) {
        if (child->name() != head) continue;
        if (slash == std::string::npos) return child;
        // Siblings may share a name, so a failed descent moves on to the next one: with two
        // children "a", where only the second holds "b", "a/b" still finds it.
        if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
