#pragma once
// The pause panel: the battle stands still behind it (global time scale 0) and it names the
// level and difficulty being played; its play button gives the battle its chosen speed back.
#include <string>

#include "engine/component.h"
#include "engine/input/touch_area.h"
#include "engine/ref.h"
#include "engine/render/text_field.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

class NamesHolder;

class PausePanel : public engine::Component {
public:
    engine::Ref<engine::TextField> levelText;
    engine::Ref<engine::TextField> difficultyText;
    engine::Ref<engine::TouchArea> playButton;

    // Fills the texts each time the panel is shown.
    void OnEnable() override;
    void PausePlayButtonPressed();

    // "level N" for the level id (levels are shown from 1).
    static std::string LevelText(int levelID);
    // "difficulty: medium" for 0, easy for 1, hard for 2, nothing after the colon otherwise.
    static std::string DifficultyText(int levelDifficulty);
};

// Gives the battle its chosen speed back unless another panel that stops it is still shown
// under the one closing: that panel keeps it stopped and restores the speed when it closes.
void ResumeBattleUnlessAPanelStopsIt();

// Builds the hidden panel under 'panels' in front of every other panel; fills the registry.
engine::SceneObject* BuildPausePanel(engine::World& world, engine::SceneObject* panels, NamesHolder& names);

}  // namespace game
