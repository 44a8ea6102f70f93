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

void SetColorChannel(SceneObject& target, AnimatedProperty p, float v) {
    auto set = [&](Color c) {
        switch (p) {
            case AnimatedProperty::COLOR_R: c.r = v; break;
            case AnimatedProperty::COLOR_G: c.g = v; break;
            case AnimatedProperty::COLOR_B: c.b = v; break;
            default: c.a = v; break;
        }
        return c;
    };
    if (auto* s = target.GetComponent<SpriteRenderer>()) s->SetColor(set(s->color()));
    if (auto* t = target.GetComponent<TextField>()) t->SetColor(set(t->color()));
    // A mesh drawn in chunks (the land, the clouds) has a holder per chunk: all fade together.
    for (const auto& c : target.components())
        if (auto* m = dynamic_cast<MeshHolder*>(c.get())) m->color = set(m->color);
}

}  // namespace

void Sample(const AnimationClip& clip, float t, SceneObject& root) {
    for (const AnimationCurve& curve : clip.curves) {
        SceneObject* target = curve.path.empty() ? &root : root.Find(curve.path);
        if (!target || curve.keys.empty()) continue;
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
            case AnimatedProperty::COLOR_A: SetColorChannel(*target, curve.property, v); break;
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
