/*
 * Writes changes of the battle's values to the screen: the texts of the top and upgrade panels,
 * the zoom button, the colour of the upgrades label and the numbers of the production panel. Each
 * method receives the new value, finds its targets through the shared instances and skips those
 * that are missing. The values themselves are not kept here, so a text changes only when its
 * method is called.
 */
#include "game/ui/battle/battle_screen_view.h"

#include <string>

#include "game/bases/base_script.h"
#include "game/core/battle_data.h"
#include "game/core/game_data.h"
#include "game/core/level_unlock_rules.h"
#include "game/core/names_holder.h"
#include "game/robots/main_robot_script.h"
#include "game/text/translation_data.h"
#include "game/ui/battle/camera_aspect_script.h"

namespace game {
namespace {

void SetText(const engine::Ref<engine::TextField>& field, const std::string& text) {
    if (engine::TextField* f = field.Get()) f->SetText(text);
}

}  // namespace

void BattleScreenView::EnergyChanged(int energy) {
    BattleData* battle = BattleData::Instance();
    if (NamesHolder* names = NamesHolder::Instance())
        SetText(names->battleScreenTopPanelEnergyTextMesh,
                TranslationData::Translate("energy") + ": " + std::to_string(energy));
    // The selected base's production panel is refreshed on each energy change as well, whether or
    // not the energy text could be written.
    if (BaseScript* selected = battle ? battle->selectedBaseScript.Get() : nullptr)
        selected->RefreshBotProductionPanel();
}

void BattleScreenView::OreChanged(int ore) {
    NamesHolder* names = NamesHolder::Instance();
    if (!names) return;
    // Only the top panel's text carries the translated word; the two upgrade panels get the bare
    // number.
    SetText(names->battleScreenTopPanelOreTextMesh,
            TranslationData::Translate("ore") + ": " + std::to_string(ore));
    SetText(names->upgradePanelOreCountText, std::to_string(ore));
    SetText(names->upgradePanel2OreCountText, std::to_string(ore));
}

void BattleScreenView::ScoreChanged(int score) {
    BattleData* battle = BattleData::Instance();
    // Without battle data the lookup below runs for level 0.
    const int level = battle ? battle->currentLevelID : 0;
    std::string text = TranslationData::Translate("score") + ": " + std::to_string(score);
    // The target of the next level this one opens, while there is one.
    if (const GameData* profile = GameData::Instance()) {
        const int next = level_unlocks::GetNextLockedLevelIDThatShouldBeUnlockedByThisLevel(*profile, level);
        // With a score of 120 and a requirement of 500 the text ends in "120 / 500". When no level
        // is left to unlock it ends after the score, and the check also keeps the marker value
        // from being used as an index.
        if (next != level_unlocks::kNoLevelToUnlock)
            text += " / " + std::to_string(
                                profile->scoreRequirementToUnlockThisLevel[static_cast<std::size_t>(next)]);
    }
    if (NamesHolder* names = NamesHolder::Instance()) SetText(names->battleScreenTopPanelScoreTextMesh, text);
}

void BattleScreenView::RobotCountChanged(int robotsAlive) {
    if (NamesHolder* names = NamesHolder::Instance())
        SetText(names->battleScreenTopPanelRobotsTextMesh,
                TranslationData::Translate("robots") + ": " + std::to_string(robotsAlive));
}

void BattleScreenView::RobotListChanged(engine::SceneObject* robot) {
    // Goes from the robot to its mother base and from there to the base's script. A robot without
    // a script, or one whose base is gone, ends the chain and nothing is updated.
    auto* script = robot ? robot->GetComponent<MainRobotScript>() : nullptr;
    engine::SceneObject* base = script ? script->motherBase.Get() : nullptr;
    if (auto* mother = base ? base->GetComponent<BaseScript>() : nullptr)
        mother->UpdateBotProductionNumbersOnTheBotProductionPanel();
}

void BattleScreenView::ZoomChanged(float zoom) {
    // The camera follows the zoom even when the button cannot be found.
    if (CameraAspectScript* camera = CameraAspectScript::Instance()) camera->ChangeCameraZoom(zoom);
    NamesHolder* names = NamesHolder::Instance();
    engine::SceneObject* button = names ? names->battleScreenZoomButton.Get() : nullptr;
    if (!button) return;
    // The comparison is exact: the button is hidden at a zoom of 1.0 and shown at any other value,
    // such as 1.5.
    bool shown = zoom != 1.0f;
    // Switches the button only when its state differs, so repeated zoom changes do not set it
    // active again and again.
    if (button->activeSelf() != shown) button->SetActive(shown);
}

void BattleScreenView::UpgradeAffordabilityChanged(bool somethingIsAffordable) {
    NamesHolder* names = NamesHolder::Instance();
    if (engine::TextField* label = names ? names->battleScreenUpgradesButtonTextMesh.Get() : nullptr)
        label->SetColor(somethingIsAffordable ? BattleData::kUpgradeAffordableColor
                                              : BattleData::kUpgradeNotAffordableColor);
}

}  // namespace game
