/*
 * Keeps the lock, the damage bar and the tap area in step with the health left. GetDamage lowers
 * the health and redraws the bar; the blow that uses it up unlocks the container, refreshes the
 * parts that depend on the lock and emits the event. Opening stays with the base class, which asks
 * here for the sprite.
 */
#include "game/field/container2.h"

#include <algorithm>

#include "game/core/battle_events.h"
#include "game/core/prefabs_and_textures.h"
#include "game/ui/battle/sign_to_container2.h"

namespace game {
namespace {

void SetActiveIfThere(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void Container2::GetDamage(int damage) {
    if (!containerIsLocked) return;
    containerCurrentHealth -= damage;
    ShowProgressBarPosition();
    if (containerCurrentHealth > 0) return;
    containerCurrentHealth = 0;
    // Cleared before the refresh, because CanBeOpened and the parts switched there read this flag.
    containerIsLocked = false;
    ShowContainerFeaturesDependingOnWhetherItIsLocked();
    BattleEvents::Emit("containerUnlocked", {{"column", TileColumn()}, {"row", TileRow()}});
}

void Container2::ShowContainerFeaturesDependingOnWhetherItIsLocked() {
    SetActiveIfThere(brackets, CanBeOpened());
    SetActiveIfThere(lockObject, containerIsLocked);
    SetActiveIfThere(progerssBar, containerIsLocked);
    if (containerIsLocked) ShowProgressBarPosition();
    RefreshTapArea();
    if (SignToContainer2* sign = GetComponent<SignToContainer2>()) sign->ShowCorrctSignSprite();
}

void Container2::ShowProgressBarPosition() {
    if (containerStartingHealth < 1) return;
    engine::SceneObject* slider = progressBarSlider.Get();
    if (!slider) return;
    // Health 30 of 120 gives 0.75 broken. The clamp matters when the last blow takes the health
    // below zero, as the bar is drawn before it is reset.
    const float broken = std::clamp(
        1 - static_cast<float>(containerCurrentHealth) / static_cast<float>(containerStartingHealth), 0.0f,
        1.0f);
    slider->transform().SetLocalScale({broken * kBarWidth, kBarHeight, 1});
    // Scaling works about the slider's centre, so it moves left by half the missing width: at 0.75
    // broken it is 1.425 wide, centred at -0.2375, with its left end still at -0.95.
    slider->transform().SetLocalPosition({(broken - 1) * kBarWidth * 0.5f, 0, kSliderZ});
}

engine::SpritePtr Container2::OpenSprite() const {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    return catalogue ? catalogue->GetContainerSpriteOpen2() : nullptr;
}

}  // namespace game
