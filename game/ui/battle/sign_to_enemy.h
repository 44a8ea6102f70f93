#pragma once
// A bug's sign: made only for a bug alive at its start, moved only while the bug is discovered,
// drawn just behind the bases' signs.
#include "engine/ref.h"
#include "game/ui/battle/sign_to_object.h"

namespace game {

class MainBugScript;

class SignToEnemy : public SignToObject {
public:
    void Initiate();
    void CreateSignObject() override;
    void Update() override;
    void PlaceSignObject(engine::Vector2 cameraPosV2, engine::Vector2 directionToTargetObjectV2) override;

private:
    engine::Ref<MainBugScript> thisBugScript;
    bool isInitiated = false;
};

}  // namespace game
