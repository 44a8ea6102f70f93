#pragma once
// The locked supply container, placed only on the last level: fighters and defenders break its
// lock by hitting it, a bar under it showing how far; once unlocked it opens like the plain kind
// and gives more. Locked, it shows the lock and the bar, no tap highlight, and takes no taps.
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "game/field/container_base.h"

namespace game {

class Container2 : public ContainerBase {
public:
    // Ore 20 to 39, energy 20 to 59.
    static constexpr Rewards kRewards{20, 40, 20, 60};
    // The damage bar in its own coordinates: the slider grows rightward from the bar's left end
    // over its full width, at its height, just in front of the bar's plate.
    static constexpr float kBarWidth = 1.9f;
    static constexpr float kBarHeight = 0.3f;
    static constexpr float kSliderZ = -0.01f;

    bool containerIsLocked = true;
    // Hit points it takes to break the lock, and those left.
    int containerStartingHealth = 0;
    int containerCurrentHealth = 0;
    // Set by the template.
    engine::Ref<engine::SceneObject> lockObject;
    engine::Ref<engine::SceneObject> progerssBar;
    engine::Ref<engine::SceneObject> progressBarSlider;

    // A blow from a fighter or defender; breaks the lock when the health runs out. Nothing once
    // unlocked.
    void GetDamage(int damage);
    // Lock, bar, highlight and tap area as the lock state says; on creation, damage and loading.
    void ShowContainerFeaturesDependingOnWhetherItIsLocked();
    // The slider at the fraction already broken; nothing without a starting health.
    void ShowProgressBarPosition();

    bool CanBeOpened() const override { return !containerIsLocked && ContainerBase::CanBeOpened(); }

protected:
    engine::SpritePtr OpenSprite() const override;
    Rewards RewardsOfThisKind() const override { return kRewards; }
};

}  // namespace game
