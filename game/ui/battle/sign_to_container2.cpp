/*
 * Chooses the picture on a locked container's sign from the container's lock state. Creation runs
 * the shared set-up first, since that fills the picture and renderer references read here, then
 * picks the sprite. The choice can be repeated at any time after that, because it reads the lock
 * afresh on each call.
 */
#include "game/ui/battle/sign_to_container2.h"

#include "engine/log.h"
#include "game/core/prefabs_and_textures.h"
#include "game/field/container2.h"
#include "game/ui/battle/sign_to_container.h"

namespace game {

void SignToContainer2::CreateSignObject() {
    SignToObject::CreateSignObject();
    ShowCorrctSignSprite();
}

void SignToContainer2::FadeSign(float coef) { FadeArrowAndPicture(*this, coef); }

void SignToContainer2::ShowCorrctSignSprite() {
    const auto* container = GetComponent<Container2>();
    engine::SceneObject* picture = signSriteObject2.Get();
    engine::SpriteRenderer* renderer = signSpriteRenderer2.Get();
    // Before the sign is made (the container's own set-up runs first) there is nothing to show.
    if (!signObject) return;
    if (!container || !picture || !renderer) {
        engine::Debug::LogError("ERROR no locked container or no picture on the sign of " +
                                gameObject().name());
        return;
    }
    engine::Debug::Log("trying to attach sprite to this sign object: " + signObject->name());
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    if (!catalogue) return;
    if (container->containerIsLocked) {
        renderer->SetSprite(catalogue->GetClockSprite());
        // Scale changes together with the sprite: the padlock comes out 1 x 0.6 = 0.6 units wide,
        // the strongbox 1.2 x 0.45 = 0.54.
        picture->transform().SetLocalScale(kLockPictureScale);
    } else {
        renderer->SetSprite(catalogue->GetContainerSpriteClosed2());
        picture->transform().SetLocalScale(kClosedContainerPictureScale);
    }
}

}  // namespace game
