#pragma once
// What every trap is: bait on a trap foundation whose fuse burns only while bugs bite it. The
// foundation creates it from the kind's template when construction completes, sets
// thisTrapFoundation, then calls Initiate, which gives the foundation the kind's full fuse. When
// the fuse is used up the trap explodes, takes a share of the current health of every bug near
// it, and the foundation is for sale again.
#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/scene_object.h"

namespace game {

class TrapFoundation;

class Trap : public engine::Component {
public:
    // Turning speeds about the depth axis, degrees per second clockwise: slower while bitten.
    static constexpr float kIdleSpinDegreesPerSecond = 10;
    static constexpr float kBittenSpinDegreesPerSecond = 3;
    // Bugs closer than this to the trap, in the map plane, are caught by its explosion.
    static constexpr float kExplosionRadius = 6;

    engine::Ref<TrapFoundation> thisTrapFoundation;
    // The trap's position at depth 0, taken at Initiate.
    engine::Vector3 thisPositionV3{};
    // Seconds left of the current bite's burning; above 0 while the trap is being bitten.
    float attackTimer = 0;
    // Share of a bug's current health the explosion takes.
    float explosionDamagePercent = 0;
    // Template of the kind's own burst, shown with the common explosion; set in the template,
    // none when empty.
    std::string kindBurstPrefabPath;

    virtual void Explode();
    // The base part takes the position; each kind then sets the fuse and the share.
    virtual void Initiate();
    // What the explosion does to one bug besides the damage; nothing, unless the kind says.
    virtual void DoOtherExplosionEffect(engine::SceneObject& bug);

    // Spin, fuse and, once the fuse is used up, the explosion.
    void Update() override;

protected:
    // Gives the foundation the kind's full fuse and takes the kind's share.
    void ArmWith(float fullFuseSeconds, float damageShare);

private:
    void ShowKindBurst();
    // Explode runs once, though the frame that sets it off may ask again before the object goes.
    bool exploded = false;
};

}  // namespace game
