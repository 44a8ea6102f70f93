#include "game/core/battle_data.h"

#include <algorithm>
#include <string>

#include "game/bases/base_script.h"
#include "game/core/base_data.h"
#include "game/core/bot_data.h"
#include "game/core/game_data.h"
#include "game/core/names_holder.h"
#include "game/core/registry_helpers.h"
#include "game/robots/main_robot_script.h"
#include "game/text/translation_data.h"
#include "game/ui/battle/camera_aspect_script.h"
#include "game/ui/menu/level_unlocks.h"

namespace game {
namespace {

void SetText(const engine::Ref<engine::TextField>& field, const std::string& text) {
    if (engine::TextField* f = field.Get()) f->SetText(text);
}

void Remove(ObjectList& list, engine::SceneObject* object) {
    engine::Ref<engine::SceneObject> ref(object);
    auto it = std::find(list.begin(), list.end(), ref);
    if (it != list.end()) list.erase(it);
}

BaseScript* MotherBaseOf(engine::SceneObject* robot) {
    if (!robot) return nullptr;
    auto* script = robot->GetComponent<MainRobotScript>();
    if (!script) return nullptr;
    engine::SceneObject* base = script->motherBase.Get();
    return base ? base->GetComponent<BaseScript>() : nullptr;
}

}  // namespace

void BattleData::SetZoom(float value) {
    zoom = std::clamp(value, 0.5f, 4.0f);
    if (CameraAspectScript* camera = CameraAspectScript::Instance()) camera->ChangeCameraZoom(zoom);
    NamesHolder* names = NamesHolder::Instance();
    if (!names) return;
    engine::SceneObject* button = names->battleScreenZoomButton.Get();
    if (!button) return;
    if (zoom == 1.0f) {
        if (button->activeSelf()) button->SetActive(false);
    } else if (!button->activeSelf()) {
        button->SetActive(true);
    }
}

void BattleData::SetBattleScore(int value) {
    if (value < 0) {
        battleScore = 0;
    } else {
        battleScore = value;
        if (LevelUnlocks* unlocks = LevelUnlocks::Instance())
            unlocks->CheckIfThisScoreOnThisLevelUnlocksOtherLevels(battleScore, currentLevelID);
    }
    ShowScore();
}

void BattleData::ShowScore() {
    std::string text = TranslationData::Translate("score") + ": " + std::to_string(battleScore);
    LevelUnlocks* unlocks = LevelUnlocks::Instance();
    int next = unlocks ? unlocks->GetNextLockedLevelIDThatShouldBeUnlockedByThisLevel(currentLevelID)
                       : LevelUnlocks::kNoLevelToUnlock;
    if (next != LevelUnlocks::kNoLevelToUnlock) {
        GameData* profile = GameData::Instance();
        // A failed lookup leaves the text without its target.
        if (profile && next >= 0 &&
            next < static_cast<int>(profile->scoreRequirementToUnlockThisLevel.size()))
            text += " / " + std::to_string(
                                profile->scoreRequirementToUnlockThisLevel[static_cast<std::size_t>(next)]);
    }
    if (NamesHolder* names = NamesHolder::Instance()) SetText(names->battleScreenTopPanelScoreTextMesh, text);
}

void BattleData::SetEnergy(int value) {
    if (value < 0) {
        energy = 0;
        return;
    }
    energy = value;
    if (NamesHolder* names = NamesHolder::Instance())
        SetText(names->battleScreenTopPanelEnergyTextMesh,
                TranslationData::Translate("energy") + ": " + std::to_string(energy));
    if (BaseScript* selected = selectedBaseScript.Get()) selected->RefreshBotProductionPanel();
}

void BattleData::SetOre(int value) {
    if (value < 0) {
        ore = 0;
    } else {
        // Every gain of ore adds to the score; spending never lowers it.
        if (value - ore >= 1) SetBattleScore(battleScore + (value - ore));
        ore = value;
        if (NamesHolder* names = NamesHolder::Instance()) {
            SetText(names->battleScreenTopPanelOreTextMesh,
                    TranslationData::Translate("ore") + ": " + std::to_string(ore));
            SetText(names->upgradePanelOreCountText, std::to_string(ore));
            SetText(names->upgradePanel2OreCountText, std::to_string(ore));
        }
    }
    SetCorrectBackgroundColorForUpgradeButton();
}

void BattleData::InitiateAndNullifyData() {
    SetZoom(1);
    battleIsActive = false;
    currentLevelID = 0;
    numberOfColumns = 0;
    numberOfRows = 0;
    sizeOfOneTileInGameUnits = 1;
    listOfAllAliveBots.clear();
    levelOfProductionSpeed = 0;
    levelOfThisBot = {};
    selectedBaseScript.Reset();
    baseList.clear();
    energySourcesList.clear();
    oreList.clear();
    enemiesList.clear();
    listOfContainers.clear();
    turretFoundationList.clear();
    coefficientForPingTime = 0;
    timeSinceRoundStart = 0;
    turretLevel = {};
    timeScale = 1;
    battleScore = 0;
    timeSinceLastBugAppearance = 0;
    fpsTimeCounter = 0;
    frameCounter = 0;
    FPS = 0;
}

void BattleData::AddToEnemiesList(engine::SceneObject* newEnemy) {
    enemiesList.emplace_back(newEnemy);
    MoveUnderHolder(newEnemy, &NamesHolder::battleScreenItemsBugsHolder);
}

void BattleData::RemoveFromEnemiesList(engine::SceneObject* enemy) { Remove(enemiesList, enemy); }

void BattleData::AddToEnergySourceList(engine::SceneObject* energySource) {
    energySourcesList.emplace_back(energySource);
    MoveUnderHolder(energySource, &NamesHolder::battleScreenItemsEnergySourcesHolder);
}

void BattleData::RemoveFromEnergySourceList(engine::SceneObject* energySource) {
    Remove(energySourcesList, energySource);
}

void BattleData::AddToOreList(engine::SceneObject* newOre) {
    oreList.emplace_back(newOre);
    MoveUnderHolder(newOre, &NamesHolder::battleScreenItemsOreHolder);
}

void BattleData::ShowRobotCount() {
    if (NamesHolder* names = NamesHolder::Instance())
        SetText(names->battleScreenTopPanelRobotsTextMesh,
                TranslationData::Translate("robots") + ": " + std::to_string(listOfAllAliveBots.size()));
}

void BattleData::AddThisBotToListOfAllAliveBots(engine::SceneObject* bot) {
    listOfAllAliveBots.emplace_back(bot);
    ShowRobotCount();
    if (BaseScript* mother = MotherBaseOf(bot)) mother->UpdateBotProductionNumbersOnTheBotProductionPanel();
    coefficientForPingTime = CalculatePingTimerCoefficient();
    MoveUnderHolder(bot, &NamesHolder::battleScreenItemsRobotsHolder);
}

void BattleData::RemoveFromRobotList(engine::SceneObject* robot) {
    if (BaseScript* mother = MotherBaseOf(robot)) mother->UpdateBotProductionNumbersOnTheBotProductionPanel();
    Remove(listOfAllAliveBots, robot);
    ShowRobotCount();
}

float BattleData::CalculatePingTimerCoefficient() const {
    return std::clamp(static_cast<float>(listOfAllAliveBots.size()) / 30.0f, 1.0f, 10.0f);
}

void BattleData::SetCorrectBackgroundColorForUpgradeButton() {
    NamesHolder* names = NamesHolder::Instance();
    if (!names) return;
    if (engine::TextField* label = names->battleScreenUpgradesButtonTextMesh.Get())
        label->SetColor(TrueIfHaveEnoughOreToUpgradeAtLeastOneThing() ? kUpgradeAffordableColor
                                                                      : kUpgradeNotAffordableColor);
}

bool BattleData::TrueIfHaveEnoughOreToUpgradeAtLeastOneThing() const {
    return TrueIfCanUpgradeBase() || TrueIfCanUpgradeAtLeastOneRobot();
}

bool BattleData::TrueIfCanUpgradeBase() const {
    return levelOfProductionSpeed >= 0 && levelOfProductionSpeed < BaseData::maxBaseLevel &&
           BaseData::upgradePriceInOre[static_cast<std::size_t>(levelOfProductionSpeed)] < ore;
}

bool BattleData::TrueIfCanUpgradeAtLeastOneRobot() const {
    for (std::size_t b = 0; b < 5; ++b) {
        int level = levelOfThisBot[b];
        if (level >= 0 && level < BotData::maxBotlevel[b] &&
            BotData::botUpgradePrice[b][static_cast<std::size_t>(level)] < ore)
            return true;
    }
    return false;
}

}  // namespace game
