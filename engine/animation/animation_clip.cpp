#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/mesh_holder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_field.h"
#include "engine/scene_object.h"

namespace engine {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (stepped || property == AnimatedProperty::ACTIVE || b.time <= a.time) return a.value;
    float f = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * f;
}

namespace animation_detail {
namespace {

void SetColorChannel(const CurveTarget& target, AnimatedProperty p, float v) {
    auto set = [&](Color c) {
        switch (p) {
            case AnimatedProperty::COLOR_R: c.r = v; break;
            case AnimatedProperty::COLOR_G: c.g = v; break;
            case AnimatedProperty::COLOR_B: c.b = v; break;
            default: c.a = v; break;
        }
        return c;
    };
    if (auto* s = target.sprite.Get()) s->SetColor(set(s->color()));
    if (auto* t = target.text.Get()) t->SetColor(set(t->color()));
    // A mesh drawn in chunks (the land, the clouds) has a holder per chunk: all fade together.
    for (const Ref<MeshHolder>& holder : target.meshes) {
        if (auto* m = holder.Get()) m->color = set(m->color);
    }
}

void Resolve(CurveTarget& target, const std::string& path, SceneObject& root) {
    SceneObject* object = path.empty() ? &root : root.Find(path);
    target.object = object;
    target.sprite = object ? object->GetComponent<SpriteRenderer>() : nullptr;
    target.text = object ? object->GetComponent<TextField>() : nullptr;
    target.meshes.clear();
    if (object) {
        for (MeshHolder* m : object->GetComponents<MeshHolder>()) target.meshes.emplace_back(m);
    }
    target.path = path;
    target.stamp = root.hierarchyStamp();
    target.found = true;
}

}  // namespace

const CurveTarget& CurveTargets::Get(const std::shared_ptr<const AnimationClip>& clip, std::size_t index,
                                     SceneObject& root) {
    ClipTargets* entry = nullptr;
    for (auto it = clips_.rbegin(); it != clips_.rend() && !entry; ++it) {
        if (it->clip == clip) entry = &*it;
    }
    if (!entry) {
        if (clips_.size() >= kMaxClips) clips_.erase(clips_.begin());
        entry = &clips_.emplace_back();
        entry->clip = clip;
    }
    // A clip is shared and meant to stay as built; should its curves change anyway, the paths
    // are looked up again.
    if (entry->curves.size() != clip->curves.size()) entry->curves.assign(clip->curves.size(), CurveTarget{});
    CurveTarget& target = entry->curves[index];
    const std::string& path = clip->curves[index].path;
    // Any change that could alter the answer bumps the root's stamp, a destroyed target's
    // included; the liveness check only guards that promise.
    bool stale = !target.found || target.stamp != root.hierarchyStamp() || target.path != path ||
                 (target.object.Unchecked() && !target.object);
    if (stale) Resolve(target, path, root);
    return target;
}

void Sample(std::shared_ptr<const AnimationClip> clip, float t, SceneObject& root, CurveTargets& targets) {
    for (std::size_t i = 0; i < clip->curves.size(); ++i) {
        const AnimationCurve& curve = clip->curves[i];
        if (curve.keys.empty()) continue;
        // Taken afresh for each curve: an activation below may change the scene or sample again.
        const CurveTarget& found = targets.Get(clip, i, root);
        SceneObject* target = found.object.Get();
        if (!target) continue;
        float v = curve.Evaluate(t);
        Transform& tr = target->transform();
        Vector3 p = tr.localPosition(), s = tr.localScale();
        switch (curve.property) {
            case AnimatedProperty::POSITION_X:
                p.x = v;
                tr.SetLocalPosition(p);
                break;
            case AnimatedProperty::POSITION_Y:
                p.y = v;
                tr.SetLocalPosition(p);
                break;
            case AnimatedProperty::POSITION_Z:
                p.z = v;
                tr.SetLocalPosition(p);
                break;
            case AnimatedProperty::SCALE_X:
                s.x = v;
                tr.SetLocalScale(s);
                break;
            case AnimatedProperty::SCALE_Y:
                s.y = v;
                tr.SetLocalScale(s);
                break;
            case AnimatedProperty::SCALE_Z:
                s.z = v;
                tr.SetLocalScale(s);
                break;
            case AnimatedProperty::ROTATION_Z: tr.SetLocalEulerZ(v); break;
            case AnimatedProperty::COLOR_R:
            case AnimatedProperty::COLOR_G:
            case AnimatedProperty::COLOR_B:
            case AnimatedProperty::COLOR_A: SetColorChannel(found, curve.property, v); break;
            case AnimatedProperty::ACTIVE: target->SetActive(v > 0.5f); break;
        }
    }
}

bool FireEvents(const AnimationClip& clip, float from, float to, SceneObject& root, const Component& owner) {
    if (clip.events.empty()) return true;
    Ref<const Component> self(&owner);
    std::vector<const AnimationEvent*> due;
    for (const AnimationEvent& e : clip.events) {
        if (e.time > from && e.time <= to) due.push_back(&e);
    }
    std::stable_sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->time < b->time; });
    for (const AnimationEvent* e : due) {
        std::vector<Ref<Component>> receivers;
        for (const auto& c : root.components()) receivers.emplace_back(c.get());
        for (const Ref<Component>& r : receivers) {
            Component* c = r.Get();
            if (!c || !c->isActiveAndEnabled()) continue;
            if (auto* listener = dynamic_cast<AnimationEventListener*>(c)) listener->OnAnimationEvent(*e);
            if (!self || !owner.isActiveAndEnabled()) return false;
        }
    }
    return true;
}

bool FireEventsAcross(const AnimationClip& clip, float from, float dt, SceneObject& root,
                      const Component& owner) {
    float to = from + dt;
    // A loop that reaches its length exactly has wrapped to 0 (the clip time is taken modulo the
    // length), so the events at 0 of the next pass are due in this frame too.
    if (clip.wrapMode != WrapMode::LOOP || clip.length <= 0 || to < clip.length) {
        return FireEvents(clip, from,
                          std::min(to, clip.wrapMode == WrapMode::LOOP ? to : std::max(clip.length, from)),
                          root, owner);
    }
    // A loop may wrap more than once in a long frame; a handful of wraps is plenty.
    int wraps = 0;
    while (to >= clip.length && wraps++ < 8) {
        if (!FireEvents(clip, from, clip.length, root, owner)) return false;
        // An event at time 0 belongs to the start of the next pass.
        from = -1e-6f;
        to -= clip.length;
    }
    return FireEvents(clip, from, to, root, owner);
}

ClipStep StepClip(WrapMode mode, float length, float time, float dt, bool firstStep) {
    constexpr float kBeforeZero = 1e-6f;
    ClipStep step{};
    step.eventsFrom = firstStep ? -kBeforeZero : time;
    step.eventsSpan = dt + (step.eventsFrom < 0 ? kBeforeZero : 0);
    float to = time + dt;
    bool loops = mode == WrapMode::LOOP;
    step.sampleAt = loops && length > 0 ? std::fmod(to, length) : std::min(to, length);
    step.time = loops ? step.sampleAt : to;
    step.pastEnd = !loops && to >= length;
    return step;
}

}  // namespace animation_detail
}  // namespace engine
