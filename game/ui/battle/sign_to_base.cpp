/*
 * Adds to the general sign what a base needs: its name, and one picture for a built base and
 * another for one not built. ShowBuiltPicture records its choice in signIsBlue, which lets Update
 * change the sprite only when the base's state differs from it.
 */
#include "game/ui/battle/sign_to_base.h"

#include "engine/render/text_field.h"
#include "game/bases/base_script.h"
#include "game/core/prefabs_and_textures.h"
#include "game/ui/battle/sign_script.h"

namespace game {

void SignToBase::Initiate() {
    thisBaseScript = GetComponent<BaseScript>();
    isInitiated = true;
    signIsBlue = false;
}

void SignToBase::CreateSignObject() {
    // CreateSignObject and Update can come in either order, so each makes sure that the base
    // script has been looked up.
    if (!isInitiated) Initiate();
    SignToObject::CreateSignObject();
    engine::SceneObject* sign = signObject.Get();
    auto* script = sign ? sign->GetComponent<SignScript>() : nullptr;
    engine::SceneObject* textObject = script ? script->textObject.Get() : nullptr;
    auto* text = textObject ? textObject->GetComponent<engine::TextField>() : nullptr;
    if (text && thisBaseScript) text->SetText(thisBaseScript->baseName);
    ShowCorrectBaseSpriteDependingOnWetherItWasBuilt();
}

void SignToBase::Update() {
    if (!isInitiated) Initiate();
    const BaseScript* base = thisBaseScript.Get();
    // Until the base is discovered, the general sign's Update is not run either.
    if (!base || !base->baseIsDiscovered) return;
    SwitchColorIfneeded();
    SignToObject::Update();
}

void SignToBase::SwitchColorIfneeded() {
    const BaseScript* base = thisBaseScript.Get();
    if (!base) return;
    if (signIsBlue && !base->baseIsBuilt)
        ShowBuiltPicture(false);
    else if (base->baseIsBuilt && !signIsBlue)
        ShowBuiltPicture(true);
}

void SignToBase::ShowCorrectBaseSpriteDependingOnWetherItWasBuilt() {
    const BaseScript* base = thisBaseScript.Get();
    // Sets the picture whatever signIsBlue says, as the sign object is new. Without a base script
    // it is the non-built one.
    ShowBuiltPicture(base && base->baseIsBuilt);
}

void SignToBase::ShowBuiltPicture(bool built) {
    signIsBlue = built;
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    engine::SpriteRenderer* arrow = signSpriteRenderer.Get();
    if (!catalogue || !arrow) return;
    arrow->SetSprite(built ? catalogue->GetSpriteForBuiltBaseSign()
                           : catalogue->GetSpriteForNonBuiltBaseSign());
}

}  // namespace game
