/*
 * Holds the running battle's figures and object lists and keeps the screen in step with them.
 * Changes go through setters that first bring the value into range, store it, and then tell the
 * battle view if there is one. Ore drives the longest chain: a gain raises the score, the score
 * may open levels, and the new amount decides whether the upgrade button shows as affordable.
 * Objects added to a list are also moved under the matching holder in the scene, while removal
 * only takes them off the list.
 */
#include "game/core/battle_data.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "game/core/base_data.h"
#include "game/core/battle_view.h"
#include "game/core/bot_data.h"
#include "game/core/names_holder.h"
#include "game/core/registry_helpers.h"
#include "game/core/screen_flow.h"

namespace game {
namespace {

// Takes out the first match only, and an object that is not listed is ignored, so removing twice
// does no harm.
void Remove(ObjectList& list, engine::SceneObject* object) {
    engine::Ref<engine::SceneObject> ref(object);
    auto it = std::find(list.begin(), list.end(), ref);
    if (it != list.end()) list.erase(it);
}

// Null when there is no names holder or no battle view; callers test for it, so the data can
// change without a screen.
BattleView* View() {
    NamesHolder* names = NamesHolder::Instance();
    return names ? names->battleView.Get() : nullptr;
}

}  // namespace

void BattleData::SetZoom(float value) {
    // A pinch over no distance must not poison the camera and every hit test with NaN.
    if (std::isnan(value)) value = zoom;
    // std::clamp would let NaN through, because both of its comparisons are false, so the
    // replacement above has to come first.
    zoom = std::clamp(value, 0.5f, 4.0f);
    if (BattleView* view = View()) view->ZoomChanged(zoom);
}

void BattleData::SetBattleScore(int value) {
    // A negative score is stored as 0 and skips the level check below.
    battleScore = value < 0 ? 0 : value;
    // Levels the score opens first, so that the score shown names the next one still to open.
    if (value >= 0)
        if (ScreenFlow* flow = CurrentScreenFlow()) flow->BattleScoreReached(battleScore, currentLevelID);
    if (BattleView* view = View()) view->ScoreChanged(battleScore);
}

void BattleData::SetEnergy(int value) {
    energy = value < 0 ? 0 : value;
    if (BattleView* view = View()) view->EnergyChanged(energy);
}

void BattleData::SetOre(int value) {
    // Done before the gain is measured, so the difference is taken from the amount that will
    // really be stored.
    if (value < 0) value = 0;
    // Every gain of ore adds to the score; spending never lowers it.
    if (value - ore >= 1) SetBattleScore(SaturatingAdd(battleScore, value - ore));
    // Comes last, because the gain above needs the old amount: going from 50 to 80 adds 30 to the
    // score, going from 80 to 60 adds nothing.
    SetOreWithoutGain(value);
}

// For amounts that must not count as earned. The button is refreshed here, so both ways of setting
// ore keep it right.
void BattleData::SetOreWithoutGain(int value) {
    ore = value < 0 ? 0 : value;
    if (BattleView* view = View()) view->OreChanged(ore);
    SetCorrectBackgroundColorForUpgradeButton();
}

int BattleData::SaturatingAdd(int a, int b) {
    // Added in 64 bits, where two ints cannot overflow; 2147483647 + 5 then stays at 2147483647.
    long long sum = static_cast<long long>(a) + static_cast<long long>(b);
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Clearing the lists drops the references only; the scene objects are not destroyed here. Apart
// from the zoom, the fields are written directly, so the view hears nothing of their new values.
void BattleData::InitiateAndNullifyData() {
    SetZoom(1);
    battleIsActive = false;
    gameOver.reset();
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
    lastRobotID = 0;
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
    if (BattleView* view = View()) view->RobotCountChanged(static_cast<int>(listOfAllAliveBots.size()));
}

void BattleData::AddThisBotToListOfAllAliveBots(engine::SceneObject* bot) {
    listOfAllAliveBots.emplace_back(bot);
    ShowRobotCount();
    if (BattleView* view = View()) view->RobotListChanged(bot);
    // Computed after the robot is listed, so it counts the newcomer. Removing a robot leaves the
    // coefficient unchanged until the next one is added.
    coefficientForPingTime = CalculatePingTimerCoefficient();
    MoveUnderHolder(bot, &NamesHolder::battleScreenItemsRobotsHolder);
}

void BattleData::RemoveFromRobotList(engine::SceneObject* robot) {
    // Out of the list first, so that its mother base's panel no longer counts the robot.
    Remove(listOfAllAliveBots, robot);
    if (BattleView* view = View()) view->RobotListChanged(robot);
    ShowRobotCount();
}

float BattleData::CalculatePingTimerCoefficient() const {
    // Up to 30 robots give 1, 90 give 3, and from 300 on it stays at 10.
    return std::clamp(static_cast<float>(listOfAllAliveBots.size()) / 30.0f, 1.0f, 10.0f);
}

// The answer depends on upgrade levels as well as ore, so code that raises a level without setting
// ore must call this itself.
void BattleData::SetCorrectBackgroundColorForUpgradeButton() {
    if (BattleView* view = View())
        view->UpgradeAffordabilityChanged(TrueIfHaveEnoughOreToUpgradeAtLeastOneThing());
}

bool BattleData::TrueIfHaveEnoughOreToUpgradeAtLeastOneThing() const {
    return TrueIfCanUpgradeBase() || TrueIfCanUpgradeAtLeastOneRobot();
}

bool BattleData::TrueIfCanUpgradeBase() const {
    // The level is checked before it is used as an index, since the table has no price for the top
    // level. The ore must exceed the price: at level 0, 21 passes and 20 does not.
    return levelOfProductionSpeed >= 0 && levelOfProductionSpeed < BaseData::maxBaseLevel &&
           BaseData::upgradePriceInOre[static_cast<std::size_t>(levelOfProductionSpeed)] < ore;
}

bool BattleData::TrueIfCanUpgradeAtLeastOneRobot() const {
    // One robot kind that can be upgraded is enough. As with the bases, a kind at its top level is
    // skipped before its price is looked up.
    for (std::size_t b = 0; b < 5; ++b) {
        int level = levelOfThisBot[b];
        if (level >= 0 && level < BotData::maxBotlevel[b] &&
            BotData::botUpgradePrice[b][static_cast<std::size_t>(level)] < ore)
            return true;
    }
    return false;
}

}  // namespace game
