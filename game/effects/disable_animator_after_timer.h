#pragma once
// Stops its object's animator "timer" seconds of scaled time after each enabling, leaving the
// object in its last animated pose. A wait cut short by the object being hidden is lost; the
// next enabling starts a new one.
#include "engine/animation/animator.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace game {

class DisableAnimatorAfterTimer : public engine::Component {
public:
    // Seconds of scaled game time; set in the template.
    float timer = 0;

    void OnEnable() override;

private:
    engine::Routine DisableAnimatorAfterWait();
    // The animator found at the enabling; empty when there was none or it went away since.
    engine::Ref<engine::Animator> thisAnimator;
};

}  // namespace game
