#pragma once
// A button that sets one game speed without touching the speed buttons' highlight; the scene
// gives it its speed.
#include "engine/component.h"

namespace game {

class GameSpeedButton : public engine::Component {
public:
    float speed = 1;

    // The battle's chosen speed becomes this button's, and so does the global time scale.
    void SpeedButtonPress();
};

}  // namespace game
