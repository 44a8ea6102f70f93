#pragma once
// The top panel of the battle screen: the counters, the clock and the frame rate. Its component
// advances the battle's two clocks once per frame (scaled time, so they stand still while the
// battle is stopped). The pause, quit and speed buttons come with the battle controls.
#include "engine/component.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

class NamesHolder;

class TopPanel : public engine::Component {
public:
    void Update() override;
    void ShowFPS();
    // The clock counts down to the next wave, every 180 s of battle time: "m:s" without padding.
    void ShowTimeBeforeNextWave();
    static std::string TimeBeforeNextWaveText(float timeSinceRoundStart);
    // What the pause button does before it stops the battle: the battle to its level's file, then
    // the profile (primary, then spare). "" when the battle was saved, else why not; the profile
    // is saved either way.
    static std::string SaveBattleAndProfile();
};

// Builds the panel under 'panels' and fills the registry's fields for it.
engine::SceneObject* BuildTopPanel(engine::World& world, engine::SceneObject* panels, NamesHolder& names);

}  // namespace game
