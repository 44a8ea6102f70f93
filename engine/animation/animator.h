#pragma once
// A state machine of clips: states name clips, transitions move between them on a trigger
// (SetTrigger) or when a state's clip has played to its end.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_system.h"
#include "engine/component.h"

namespace engine {

struct AnimatorState {
    std::string name;
    AnimationClipPtr clip;  // may be empty: a state that shows nothing moving
    float speed = 1;
};

struct AnimatorTransition {
    std::string from;  // "" for any state
    std::string to;
    std::string trigger;  // "" to leave when the clip of `from` has ended
};

struct AnimatorController {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // "" for the first state

    const AnimatorState* Find(const std::string& name) const;
};

class Animator : public Component, public Animated {
public:
    std::shared_ptr<const AnimatorController> controller;

    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    // Enters a state at once, from its beginning; false for an unknown state.
    bool Play(const std::string& stateName);
    const std::string& currentState() const { return state_; }
    float stateTime() const { return time_; }

    void OnEnable() override;
    // Also enters the default state when the controller was set after the component was added.
    void Start() override;
    void AdvanceAnimation(float deltaTime) override;

private:
    bool Enter(const std::string& stateName);
    std::set<std::string> triggers_;
    std::string state_;
    float time_ = 0;
    bool firstStep_ = false;
    animation_detail::CurveTargets targets_;
};

}  // namespace engine
