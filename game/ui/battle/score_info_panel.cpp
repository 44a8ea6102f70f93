/*
 * Builds the panel that explains the score, and rewrites its line about the next level when the
 * panel is enabled. OnEnable picks between hiding that line, saying that the level is unlocked,
 * and giving the score it needs. The code that opens the panel must stop time itself, as
 * ScoreQuestionMark does; OkClicked only sets time going again. The builder stores the panel in
 * NamesHolder, where the opener finds it.
 */
#include "game/ui/battle/score_info_panel.h"

#include <string>

#include "engine/render/text_field.h"
#include "engine/time.h"
#include "game/core/battle_data.h"
#include "game/core/game_data.h"
#include "game/core/level_unlock_rules.h"
#include "game/core/names_holder.h"
#include "game/core/z_positions.h"
#include "game/text/translation_data.h"
#include "game/ui/battle/back_button.h"
#include "game/ui/battle/build_menu_building.h"
#include "game/ui/battle/ui_building.h"

namespace game {
namespace {

// The plate of the pause panel, 1000 x 620 art.
constexpr float kTitleY = 2.3f, kTitleEm = 0.6f;
constexpr float kBodyY = 0.9f, kBodyEm = 0.38f;
constexpr int kBodySymbols = 44;
constexpr float kNextY = -0.55f, kNextEm = 0.42f;
constexpr float kOkY = -1.7f;
// Smaller z is nearer the eye, so the quit question, at 0.7 below battleInterface, covers this
// panel if both are open.
constexpr float kPanelZ = ZPositions::battleInterface - 0.6f;

engine::TextField* AddTranslated(engine::World& world, const char* name, engine::SceneObject* parent,
                                 const char* id, float y, float em, int maxSymbols) {
    // The small negative z puts the text just in front of the plate.
    engine::TextField* text = ui::AddTranslatedText(world, name, parent, id, {0, y, -0.01f}, em,
                                                    engine::TextAnchor::MIDDLE_CENTER, maxSymbols);
    text->SetColor(ui::kTextOnDarkColor);
    return text;
}

}  // namespace

void ScoreInfoPanel::OnEnable() {
    engine::SceneObject* next = nextLevelText.Get();
    const BattleData* battle = BattleData::Instance();
    const GameData* profile = GameData::Instance();
    // nextLevelText is empty until the builder has linked it, so an enable before that changes
    // nothing.
    if (!next || !battle || !profile) return;
    const int level = battle->currentLevelID;
    if (!level_unlocks::CanOrCouldThisLevelUnlockOtherLevels(*profile, level)) {
        next->SetActive(false);
        return;
    }
    const int target = level_unlocks::GetNextLockedLevelIDThatShouldBeUnlockedByThisLevel(*profile, level);
    auto* field = next->GetComponent<engine::TextField>();
    next->SetActive(false);
    // The marker for no locked level is tested first, so target serves as an index only when it is
    // a level's ID.
    if (field)
        field->SetText(
            target == level_unlocks::kNoLevelToUnlock
                ? TranslationData::Translate("nextLevelUnlocked")
                : TranslationData::Translate("scoreToUnlockNextLevel") + " = " +
                      std::to_string(
                          profile->scoreRequirementToUnlockThisLevel[static_cast<std::size_t>(target)]));
    // Needed also because an earlier opening may have hidden the line, on a level that unlocks no
    // others.
    next->SetActive(true);
}

void ScoreInfoPanel::OkClicked() {
    const BattleData* battle = BattleData::Instance();
    // The battle keeps its chosen speed apart from the engine's time scale: one that ran at 2 goes
    // on at 2. Without battle data the speed is 1.
    engine::Time::SetTimeScale(battle ? battle->timeScale : 1);
    gameObject().SetActive(false);
}

engine::SceneObject* BuildScoreInfoPanel(engine::World& world, engine::SceneObject* panels,
                                         NamesHolder& names) {
    engine::SceneObject* panel =
        ui::AddModalPanel(world, panels, "ScoreInfoPanel", "Textures/UI/PausePanel", kPanelZ);
    auto* info = panel->AddComponent<ScoreInfoPanel>();
    names.scoreInfopanel = panel;
    AddTranslated(world, "Title", panel, "scoreInfoTitle", kTitleY, kTitleEm, 0);
    AddTranslated(world, "Body", panel, "scoreInfoText", kBodyY, kBodyEm, kBodySymbols);
    // Made without a translation id, since OnEnable chooses the words.
    engine::TextField* next = ui::AddText(world, "NextLevelText", panel, {0, kNextY, -0.01f}, kNextEm);
    next->SetColor({1.0f, 0.85f, 0.35f, 1});
    info->nextLevelText = &next->gameObject();
    BattleButton* ok =
        ui::AddIconButton(world, panel, "OK", "Textures/UI/MenuButtonOK", "ok", {0, kOkY, -0.01f});
    BindButton(*ok, *info, &ScoreInfoPanel::OkClicked);
    ok->gameObject().AddComponent<BackButton>();
    return panel;
}

}  // namespace game
