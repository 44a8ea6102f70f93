#pragma once
// The machine the cannon and the rocket launcher share: a barrel on a turning holder that sweeps
// slowly in random directions while idle, looks for a bug every 0.6 s, turns toward its target at
// about a radian a second and fires once it points at it and has reloaded. Wasps come first;
// only bugs the fog has uncovered are targets. The kinds differ in what they fire (Shoot) and
// keep the machine's state in a field of their own.
#include "engine/animation/animation.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene_object.h"
#include "game/defences/turret.h"

namespace game {

class MainBugScript;

class ShootingTurret : public Turret {
public:
    enum class TurretState : int {
        ROTATING_TO_RANDOM_DIRECTION = 0,
        WAITING = 1,
        FOLLOWING_ENEMY = 2,
    };

    // Bugs are targets closer than this, world units in the map plane.
    static constexpr float kRange = 15;
    // Seconds between two target searches, or two checks of the target held.
    static constexpr float kPingSeconds = 0.6f;
    // Seconds of stillness before the next idle sweep.
    static constexpr float kWaitingSeconds = 1.3f;
    // Pointing within about 18 degrees of a direction counts as pointing at it.
    static constexpr float kAimedDot = 0.95f;
    // A direction this close to straight ahead or behind is turned toward directly.
    static constexpr float kStraightDot = 0.05f;
    static constexpr const char* kRecoilClipName = "CannonRecoil";

    // Set in the template: plays the recoil clip at every shot.
    engine::Ref<engine::Animation> recoilAnimator;

    void Initiate() override;
    void Update() override;
    void PingForClosestAliveEnemy();
    void CheckIfTargetIsGoodAndWell();
    void WaitForOneUpdate();
    void RotateToRandomDirectionDuringUpdate();
    void RotateToEnemyDuringUpdate();
    // The nearest discovered live wasp / other bug closer than kRange; the earlier entry of the
    // enemy list on a tie.
    engine::SceneObject* FindClosestAliveWasp() const;
    engine::SceneObject* FindClosestAliveBug() const;
    // Unit vector of two uniform draws less a half each: any direction.
    engine::Vector2 GetRandomVector2() const;
    // Fires at targetEnemy, which exists.
    virtual void Shoot() = 0;
    void SwitchToWaiting();
    // A shot's damage (cannon) or the damage at an explosion's centre (rocket): the kind's
    // damage per second at its current level times its reload time, truncated.
    static int ShotDamage(int kind);

    engine::SceneObject* CurrentTarget() const override { return targetEnemy.Get(); }
    TurretState State() const { return StateField(); }
    // Where the barrel points: a unit vector.
    engine::Vector2 CurrentDirection() const { return currentDirectionV2; }

protected:
    virtual TurretState& StateField() = 0;
    virtual const TurretState& StateField() const = 0;
    virtual engine::SceneObject* RotationHolder() const = 0;
    virtual engine::SpriteRenderer* PictureRenderer() const = 0;
    virtual engine::SpritePtr Picture(bool armed) const = 0;
    virtual int Kind() const = 0;

    void PlayRecoil();
    // The foundation's tile and the target's identifier, for the battle's events.
    void EmitShot(const MainBugScript* target) const;
    // The clockwise angle the scene's rotations take, for a direction in the map plane.
    static float DegreesClockwise(engine::Vector2 direction);

    engine::Ref<engine::SceneObject> targetEnemy;
    float waitingTimer = 0;
    float pingTimer = 0;
    // Seconds since the last shot; runs in every state, so an idle turret fires at once.
    float rechargeTimer = 0;
    engine::Vector2 randomDirectionV2{};
    engine::Vector2 currentDirectionV2{0, 1};

private:
    // One frame's turn of the barrel toward the direction t, and the holder turned to match.
    void TurnToward(engine::Vector2 t);
    // The target as a bug that exists, or nullptr.
    MainBugScript* TargetBug() const;
    void ShowPicture(bool armed);
};

}  // namespace game
