#pragma once
// The rocket launcher (turret kind 1): fires a rocket that homes on its bug and bursts near it,
// hurting every bug around (see Rocket).
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene_object.h"
#include "engine/template_registry.h"
#include "game/defences/shooting_turret.h"

namespace game {

class RocketLauncher : public ShootingTurret {
public:
    using RocketLauncherState = TurretState;
    static constexpr int kKind = 1;
    // Rockets leave this much nearer the viewer than the turret, so they fly over it.
    static constexpr float kRocketDepthOffset = -3;

    // Set in the template: the part that turns, and the picture of the tubes on it.
    engine::Ref<engine::SceneObject> rocketLauncherRotationHolderTransform;
    engine::Ref<engine::SpriteRenderer> rocketLaucnherSpriteRenderer;

    void Initiate() override;
    void Shoot() override;

protected:
    TurretState& StateField() override { return rocketLauncherState; }
    const TurretState& StateField() const override { return rocketLauncherState; }
    engine::SceneObject* RotationHolder() const override {
        return rocketLauncherRotationHolderTransform.Get();
    }
    engine::SpriteRenderer* PictureRenderer() const override { return rocketLaucnherSpriteRenderer.Get(); }
    engine::SpritePtr Picture(bool armed) const override;
    int Kind() const override { return kKind; }

private:
    const engine::Template* rocketPrefab = nullptr;
    RocketLauncherState rocketLauncherState = RocketLauncherState::WAITING;
};

}  // namespace game
