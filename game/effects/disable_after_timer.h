#pragma once
// Hides its object "timer" seconds of scaled time after each enabling. A wait cut short by the
// object being hidden otherwise is lost; the next enabling starts a new one.
#include "engine/component.h"
#include "engine/routine.h"

namespace game {

class DisableAfterTimer : public engine::Component {
public:
    // Seconds of scaled game time; set in the template.
    float timer = 0;

    void OnEnable() override;

private:
    engine::Routine DisableAfterWait();
};

}  // namespace game
