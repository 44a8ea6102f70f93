#pragma once
// Starts the object's animator "delay" seconds of scaled time after each enabling, by its
// trigger "play"; an object without an animator is left alone. A wait cut short by the object
// being hidden is lost; the next enabling starts a new one.
#include "engine/component.h"
#include "engine/routine.h"

namespace game {

class AnimateAfterDelay : public engine::Component {
public:
    static constexpr const char* kTrigger = "play";

    // Seconds of scaled game time; set in the template.
    float delay = 0;

    void OnEnable() override;

private:
    engine::Routine PlayAfterDelay();
};

}  // namespace game
