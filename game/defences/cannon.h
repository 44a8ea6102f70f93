#pragma once
// The cannon (turret kind 0): fires a shell that flies straight to where its bug stood, at 90
// units a second. The damage is dealt when the flight time has passed, to that bug alone and
// only if it is still alive, wherever it has walked meanwhile; the shell itself hits nothing.
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine.h"
#include "engine/scene_object.h"
#include "engine/template_registry.h"
#include "game/defences/shooting_turret.h"

namespace game {

class Cannon : public ShootingTurret {
public:
    using CannonState = TurretState;
    static constexpr int kKind = 0;
    // World units a second.
    static constexpr float kShellSpeed = 90;

    // Set in the template: the part that turns, and the picture of the barrel on it.
    engine::Ref<engine::SceneObject> cannonRotationHolderTransform;
    engine::Ref<engine::SpriteRenderer> cannonSpriteRenderer;

    void Initiate() override;
    void Shoot() override;

protected:
    TurretState& StateField() override { return cannonState; }
    const TurretState& StateField() const override { return cannonState; }
    engine::SceneObject* RotationHolder() const override { return cannonRotationHolderTransform.Get(); }
    engine::SpriteRenderer* PictureRenderer() const override { return cannonSpriteRenderer.Get(); }
    engine::SpritePtr Picture(bool armed) const override;
    int Kind() const override { return kKind; }

private:
    // The damage of the shot at the end of its flight; it ends with the cannon.
    engine::Routine DealDamageAfterFlight(float seconds, engine::Ref<engine::SceneObject> target);
    static void DealShotDamage(engine::SceneObject* target);

    const engine::Template* bulletPrefab = nullptr;
    CannonState cannonState = CannonState::WAITING;
};

}  // namespace game
