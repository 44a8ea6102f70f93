#include "engine/animation/animator.h"

#include "engine/log.h"

namespace engine {

const AnimatorState* AnimatorController::Find(const std::string& name) const {
    for (const AnimatorState& s : states) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

bool Animator::Enter(const std::string& stateName) {
    // Sampling may run activation hooks that replace the controller; hold the one in use.
    std::shared_ptr<const AnimatorController> current = controller;
    const AnimatorState* s = current ? current->Find(stateName) : nullptr;
    if (!s) return false;
    state_ = stateName;
    time_ = 0;
    firstStep_ = true;
    if (s->clip) animation_detail::Sample(s->clip, 0, gameObject(), targets_);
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
    // Activation hooks and event handlers below may replace the controller: every look at it
    // holds a counted copy, so the states and clips in use outlive the replacement.
    std::shared_ptr<const AnimatorController> current = controller;
    if (!current) return;
    // Triggered transitions first: from this state, then from any state.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : current->transitions) {
            if (t.trigger.empty() || (pass == 0 ? t.from != state_ : !t.from.empty())) continue;
            if (!triggers_.count(t.trigger)) continue;
            triggers_.erase(t.trigger);
            if (Enter(t.to)) pass = 2;
            break;
        }
    }
    current = controller;
    if (!current) return;
    const AnimatorState* s = current->Find(state_);
    if (!s || !s->clip) return;
    const AnimationClip& clip = *s->clip;
    animation_detail::ClipStep step =
        animation_detail::StepClip(clip.wrapMode, clip.length, time_, deltaTime * s->speed, firstStep_);
    firstStep_ = false;
    time_ = step.time;
    std::string before = state_;
    animation_detail::Sample(s->clip, step.sampleAt, gameObject(), targets_);
    if (!animation_detail::FireEventsAcross(clip, step.eventsFrom, step.eventsSpan, gameObject(), *this))
        return;
    if (!step.pastEnd || state_ != before) return;
    current = controller;
    if (!current) return;
    for (const AnimatorTransition& t : current->transitions) {
        if (t.trigger.empty() && t.from == state_) {
            Enter(t.to);
            break;
        }
    }
}

}  // namespace engine
