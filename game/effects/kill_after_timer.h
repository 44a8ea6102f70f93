#pragma once
// Destroys its object "seconds" of scaled time after it starts, once per object. An object
// hidden before then loses the wait and stays until something else removes it.
#include "engine/component.h"
#include "engine/routine.h"

namespace game {

class KillAfterTimer : public engine::Component {
public:
    // Seconds of scaled game time; set in the template.
    float seconds = 0;

    void Start() override;

private:
    engine::Routine KillAfterWait();
};

}  // namespace game
