/*
 * Builds the pause panel, fills in its level and difficulty lines, and resumes the battle from its
 * play button. The texts are written in OnEnable, so each time the panel is shown they follow the
 * battle's current data. Pressing play hides the panel first and then calls
 * ResumeBattleUnlessAPanelStopsIt, which restores the game speed only if no modal panel remains.
 */
#include "game/ui/battle/pause_panel.h"

#include "engine/time.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/core/z_positions.h"
#include "game/text/translation_data.h"
#include "game/ui/battle/back_button.h"
#include "game/ui/battle/battle_button.h"
#include "game/ui/battle/build_menu_building.h"
#include "game/ui/battle/modal_panel.h"
#include "game/ui/battle/ui_building.h"

namespace game {
namespace {

// The plate, 1000 x 760 art, centred in the view: the title, the level and the difficulty, the
// play button at the bottom.
constexpr float kTitleY = 2.4f;
constexpr float kTitleEm = 0.8f;
constexpr float kLevelY = 1.0f;
constexpr float kDifficultyY = 0.1f;
constexpr float kLineEm = 0.55f;
constexpr float kPlayY = -1.6f;
// In front of every other panel: the pause may come over any of them when the focus is lost.
constexpr float kPanelZ = ZPositions::battleInterface - 0.8f;

}  // namespace

std::string PausePanel::LevelText(int levelID) {
    // Level ids count from 0 and the player's numbers from 1, so id 0 is shown as level 1.
    return TranslationData::Translate("level") + " " + std::to_string(levelID + 1);
}

std::string PausePanel::DifficultyText(int levelDifficulty) {
    std::string text = TranslationData::Translate("difficulty") + ": ";
    // The order is not by rising difficulty: 0 is medium, 1 easy and 2 hard. Another value leaves
    // just the label and its colon.
    switch (levelDifficulty) {
        case 0: return text + TranslationData::Translate("medium");
        case 1: return text + TranslationData::Translate("easy");
        case 2: return text + TranslationData::Translate("hard");
        default: return text;
    }
}

void PausePanel::OnEnable() {
    BattleData* battle = BattleData::Instance();
    if (!battle) return;
    // A text reference that is still empty is skipped, and the other line is filled in all the
    // same.
    if (engine::TextField* text = levelText.Get()) text->SetText(LevelText(battle->currentLevelID));
    if (engine::TextField* text = difficultyText.Get())
        text->SetText(DifficultyText(battle->levelDifficulty));
}

void PausePanel::PausePlayButtonPressed() {
    // Has to come before the resume check, which excepts no panel: a modal panel still active
    // would itself keep the battle stopped.
    gameObject().SetActive(false);
    ResumeBattleUnlessAPanelStopsIt();
}

void ResumeBattleUnlessAPanelStopsIt() {
    if (ModalPanel::AnyShownBesides(nullptr)) return;
    BattleData* battle = BattleData::Instance();
    if (!battle) return;
    // The battle keeps its chosen speed in its own timeScale, apart from the engine's. A battle
    // played at speed 2 therefore resumes at 2 and not at 1.
    engine::Time::SetTimeScale(battle->timeScale);
    BattleEvents::Emit("battleResumed", {{"speed", battle->timeScale}});
}

engine::SceneObject* BuildPausePanel(engine::World& world, engine::SceneObject* panels, NamesHolder& names) {
    engine::SceneObject* panel =
        ui::AddModalPanel(world, panels, "PausePanel", "Textures/UI/PausePanel", kPanelZ);
    auto* pause = panel->AddComponent<PausePanel>();
    // Registered here so that other code can find the panel; the camera glide, for one, waits
    // while it is shown.
    names.battleScreenPausePanel = panel;

    engine::TextField* title =
        ui::AddTranslatedText(world, "Title", panel, "pause", {0, kTitleY, -0.01f}, kTitleEm);
    title->SetColor(ui::kTextOnDarkColor);
    pause->levelText = ui::AddText(world, "LevelText", panel, {0, kLevelY, -0.01f}, kLineEm);
    pause->levelText->SetColor(ui::kTextOnDarkColor);
    pause->difficultyText = ui::AddText(world, "DifficultyText", panel, {0, kDifficultyY, -0.01f}, kLineEm);
    pause->difficultyText->SetColor(ui::kTextOnDarkColor);

    BattleButton* play =
        ui::AddIconButton(world, panel, "Play", "Textures/UI/MenuButtonPlay", "play", {0, kPlayY, -0.01f});
    // The button calls the method on this panel's own component, so both belong to the same panel
    // object.
    BindButton(*play, *pause, &PausePanel::PausePlayButtonPressed);
    play->gameObject().AddComponent<BackButton>();
    pause->playButton = play->GetComponent<engine::TouchArea>();
    return panel;
}

}  // namespace game
