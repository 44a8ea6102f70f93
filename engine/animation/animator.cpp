#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace engine {

const AnimatorState* AnimatorController::Find(const std::string& name) const {
    for (const AnimatorState& s : states) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

bool Animator::Enter(const std::string& stateName) {
    const AnimatorState* s = controller ? controller->Find(stateName) : nullptr;
    if (!s) return false;
    state_ = stateName;
    time_ = 0;
    firstStep_ = true;
    if (s->clip) animation_detail::Sample(*s->clip, 0, gameObject());
    return true;
}

bool Animator::Play(const std::string& stateName) {
    if (!Enter(stateName)) {
        Debug::LogError("ERROR: no animator state \"" + stateName + "\" on " + gameObject().name());
        return false;
    }
    AnimationSystem::For(world()).Add(*this, *this);
    return true;
}

void Animator::OnEnable() {
    // Like a freshly enabled animator, start over in the default state.
    if (!controller || controller->states.empty()) return;
    triggers_.clear();
    Play(controller->defaultState.empty() ? controller->states.front().name : controller->defaultState);
}

void Animator::Start() {
    if (state_.empty()) OnEnable();
}

void Animator::AdvanceAnimation(float deltaTime) {
    if (!controller) return;
    // Triggered transitions first: from this state, then from any state.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : controller->transitions) {
            if (t.trigger.empty() || (pass == 0 ? t.from != state_ : !t.from.empty())) continue;
            if (!triggers_.count(t.trigger)) continue;
            triggers_.erase(t.trigger);
            if (Enter(t.to)) pass = 2;
            break;
        }
    }
    const AnimatorState* s = controller->Find(state_);
    if (!s || !s->clip) return;
    const AnimationClip& clip = *s->clip;
    float dt = deltaTime * s->speed;
    float from = firstStep_ ? -1e-6f : time_;
    firstStep_ = false;
    float to = time_ + dt;
    bool ended = clip.wrapMode != WrapMode::LOOP && to >= clip.length;
    float sampleAt = clip.wrapMode == WrapMode::LOOP && clip.length > 0 ? std::fmod(to, clip.length)
                                                                        : std::min(to, clip.length);
    time_ = clip.wrapMode == WrapMode::LOOP ? sampleAt : to;
    std::string before = state_;
    animation_detail::Sample(clip, sampleAt, gameObject());
    if (!animation_detail::FireEventsAcross(clip, from, dt + (from < 0 ? 1e-6f : 0), gameObject(), *this))
        return;
    if (!ended || state_ != before) return;
    for (const AnimatorTransition& t : controller->transitions) {
        if (t.trigger.empty() && t.from == state_) {
            Enter(t.to);
            break;
        }
    }
}

}  // namespace engine
