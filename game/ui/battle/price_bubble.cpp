/*
 * Keeps a price bubble in step with the battle: its price text, whether it can be tapped and its
 * coloured or grey sprite all follow the player's energy. Update refreshes it each frame or at
 * intervals, as the subclass chooses, and removes it once its target is no longer for sale. A tap
 * checks sale and price again before Bought is called.
 */
#include "game/ui/battle/price_bubble.h"

#include "engine/time.h"
#include "engine/world.h"
#include "game/core/battle_data.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/registry_helpers.h"

namespace game {

engine::SceneObject* PriceBubble::InstantiateOver(engine::Component& owner, const engine::Template* prefab) {
    if (!prefab) return nullptr;
    engine::Vector3 here = owner.transform().position();
    engine::SceneObject* object = owner.world().Instantiate(*prefab, {here.x, here.y + 2, here.z - 3});
    MoveUnderHolder(object, &NamesHolder::battleScreenItemsSignsHolder);
    return object;
}

bool PriceBubble::TrueIfCanBuyFalseIfCannotBuy() const {
    BattleData* battle = BattleData::Instance();
    // The price must be strictly below the energy: with 50 energy, 49 can be bought and 50 cannot.
    return battle && Price() < battle->Energy();
}

void PriceBubble::SetSpriteIfOrNotEnoughResourcesToBuy() {
    if (engine::TextField* text = priceTextMesh.Get()) {
        std::string price = std::to_string(Price());
        // Text and sprite are set only when they differ, so an unchanged bubble costs no update.
        if (text->text() != price) text->SetText(price);
    }
    const bool canBuy = TrueIfCanBuyFalseIfCannotBuy();
    if (engine::TouchArea* area = boxCollider2d.Get()) area->SetEnabled(canBuy);
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    engine::SpriteRenderer* bubble = bubbleSpriteRenderer.Get();
    if (!bubble || !catalogue) return;
    engine::SpritePtr sprite =
        canBuy ? catalogue->GetBasePopUpBuySprite() : catalogue->GetBasePopUpBuySpriteGrey();
    if (bubble->sprite() != sprite) bubble->SetSprite(std::move(sprite));
}

void PriceBubble::Update() {
    if (!RefreshesEveryFrame()) {
        checkTimer -= engine::Time::deltaTime();
        if (checkTimer > 0) return;
        // Restarts from the full interval; any overshoot is dropped.
        checkTimer = kSlowRefreshSeconds;
    }
    Refresh();
}

void PriceBubble::Refresh() {
    if (TargetIsNoLongerForSale()) {
        world().Destroy(&gameObject());
        return;
    }
    SetSpriteIfOrNotEnoughResourcesToBuy();
}

void PriceBubble::BuildPopUpPressed() {
    // Two taps in one frame reach a bubble that the first has already condemned: the target is
    // bought by then and must not be paid for twice.
    if (gameObject().IsCondemned() || TargetIsNoLongerForSale()) return;
    // The touch area reflects the last refresh, and energy may have been spent since.
    if (!TrueIfCanBuyFalseIfCannotBuy()) return;
    Bought();
}

void PriceBubble::OnPointerTap(const engine::PointerEvent&) { BuildPopUpPressed(); }

}  // namespace game
