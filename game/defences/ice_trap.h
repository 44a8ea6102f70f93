#pragma once
// The ice trap (kind 0): a short fuse and a light blast, but every bug it catches walks slowed for
// the rest of its life.
#include "engine/math.h"
#include "engine/scene_object.h"
#include "game/defences/trap.h"

namespace game {

class IceTrap : public Trap {
public:
    // Walking speed of a bug caught by the blast, world units per second, for good.
    static constexpr float kSlowedBugSpeed = 0.4f;
    // The pale blue that tells a slowed bug on the map.
    static constexpr engine::Color kFrostTint{0.62f, 0.84f, 1.0f, 1.0f};

    void Initiate() override;
    void DoOtherExplosionEffect(engine::SceneObject& bug) override;
    // The frost tint on the bug's picture; a loaded bug that walks slowed can be given it again.
    static void ShowThatThisBugIsSlowed(engine::SceneObject& bug);
};

}  // namespace game
