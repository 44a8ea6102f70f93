#pragma once
// A base's sign: the base's name on it, blue while the base is built, grey while it is a ruin
// or under construction. An undiscovered base's sign keeps its last state.
#include "engine/ref.h"
#include "game/ui/battle/sign_to_object.h"

namespace game {

class BaseScript;

class SignToBase : public SignToObject {
public:
    engine::Ref<BaseScript> thisBaseScript;
    bool isInitiated = false;
    // The sign shows the built-base picture.
    bool signIsBlue = false;

    void Initiate();
    void CreateSignObject() override;
    void Update() override;
    void SwitchColorIfneeded();
    void ShowCorrectBaseSpriteDependingOnWetherItWasBuilt();

private:
    void ShowBuiltPicture(bool built);
};

}  // namespace game
