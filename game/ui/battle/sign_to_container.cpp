/*
 * Tints both renderers of a sign white at the given opacity, skipping either one that the sign
 * does not have.
 */
#include "game/ui/battle/sign_to_container.h"

namespace game {

void FadeArrowAndPicture(SignToObject& sign, float coef) {
    for (const engine::Ref<engine::SpriteRenderer>& sprite :
         {sign.signSpriteRenderer, sign.signSpriteRenderer2})
        if (engine::SpriteRenderer* renderer = sprite.Get()) renderer->SetColor({1, 1, 1, coef});
}

void SignToContainer::FadeSign(float coef) { FadeArrowAndPicture(*this, coef); }

}  // namespace game
