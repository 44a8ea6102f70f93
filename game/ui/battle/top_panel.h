#pragma once
// The top panel of the battle screen: the counters, the clock and the frame rate, the pause,
// quit and speed buttons. Its component advances the battle's two clocks once per frame (scaled
// time, so they stand still while the battle is stopped) and pauses the battle when the
// application loses the focus.
#include "engine/component.h"
#include "engine/input/touch_area.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

class NamesHolder;

class TopPanel : public engine::Component {
public:
    engine::Ref<engine::TouchArea> pauseButton;
    engine::Ref<engine::TouchArea> quitButton;

    void Update() override;
    // Losing the focus during a battle pauses it as the pause button would; gaining it does
    // nothing (the player resumes with the pause panel's play button).
    void OnApplicationFocus(bool hasFocus) override;
    // Stops and saves the battle, then shows the pause panel. 'by' names what paused it for the
    // battle's events: "button", "focus" or "key".
    void ClickPauseButton(const char* by = "button");
    // Stops and saves the battle, then asks whether to leave it.
    void ClickOnQuitButton();
    void ShowFPS();
    // The clock counts down to the next wave, every 180 s of battle time: "m:s" without padding.
    void ShowTimeBeforeNextWave();
    static std::string TimeBeforeNextWaveText(float timeSinceRoundStart);
    // What the pause button does before it stops the battle: the battle to its level's file, then
    // the profile (primary, then spare; the quit button writes the primary only). "" when the
    // battle was saved, else why not; the profile is saved either way.
    static std::string SaveBattleAndProfile(bool spareProfileToo = true);
};

// Builds the panel under 'panels' and fills the registry's fields for it.
engine::SceneObject* BuildTopPanel(engine::World& world, engine::SceneObject* panels, NamesHolder& names);

}  // namespace game
