#pragma once
// A cannon's shell: flies in a straight line from where it was made to endPos in flightTime
// seconds and then goes. It only shows the shot; the cannon deals the damage.
#include "engine/component.h"
#include "engine/math.h"

namespace game {

class Bullet : public engine::Component {
public:
    engine::Vector3 endPos{};
    // Seconds; 0 for a target on the muzzle, which the shell reaches at once.
    float flightTime = 0;
    bool isInitiated = false;

    void Awake() override;
    void Update() override;

private:
    engine::Vector3 startPos{};
    float timer = 0;
};

}  // namespace game
