/*
 * Moves a shell along its line by elapsed time and destroys it once the flight time has passed.
 */
#include "game/defences/bullet.h"

#include <algorithm>

#include "engine/time.h"
#include "engine/world.h"

namespace game {

void Bullet::Awake() { startPos = transform().position(); }

void Bullet::Update() {
    if (!isInitiated) return;
    timer += engine::Time::deltaTime();
    // Half a second into a two-second flight gives 0.25.
    float done = flightTime > 0 ? std::min(1.0f, timer / flightTime) : 1.0f;
    transform().SetPosition(startPos + (endPos - startPos) * done);
    if (timer > flightTime) world().Destroy(&gameObject());
}

}  // namespace game
