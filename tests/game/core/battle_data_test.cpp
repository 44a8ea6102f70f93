/*
 * Drives the battle's shared counters, upgrade check, zoom and object lists through their public
 * calls, against a battle scene made by the real scene builder. Each test starts from a fixture of
 * its own: a scratch profile, a world, then the scene, after which the battle data and the holder
 * of on-screen items are looked up. Most tests check a change twice, once in the stored value and
 * once in the label, button or parent object that should follow it. The expected numbers therefore
 * fix clamping, saturation and rounding-free thresholds as well as the text the player sees.
 */
#include "game/core/battle_data.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/world.h"
#include "game/core/names_holder.h"
#include "game/robots/main_robot_script.h"
#include "game/scene/game_scene.h"
#include "tests/scratch_profile.h"

namespace {

class BattleDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::BuildGameScene(world, game::FirstScreen::BATTLE);
        battle = game::BattleData::Instance();
        names = game::NamesHolder::Instance();
    }
    std::string Text(const engine::Ref<engine::TextField>& field) { return field->text(); }
    // Robots accumulate over calls within one test, and each goes through the battle's own add
    // call, so the count label and ping coefficient are updated as in play.
    void AddRobots(int n) {
        for (int i = 0; i < n; ++i) {
            engine::SceneObject* bot = world.CreateObject("bot");
            bot->AddComponent<game::MainRobotScript>();
            battle->AddThisBotToListOfAllAliveBots(bot);
        }
    }

    // A fresh profile, where level 1 is still locked, whatever the player's saves hold.
    test_support::ScratchProfile profile{"battle_data_profile"};
    // Declared after the profile, so it is constructed later and destroyed earlier: the scene
    // lives wholly within the scratch profile's lifetime.
    engine::World world;
    // Both pointers are borrowed and stay null until SetUp has built the scene; the fixture never
    // deletes them.
    game::BattleData* battle = nullptr;
    game::NamesHolder* names = nullptr;
};

TEST_F(BattleDataTest, OreGainsRaiseTheScoreAndSpendingNeverLowersIt) {
    struct Step {
        int ore;
        int expectedScore;
    };
    // The last step is a single ore, what a level-0 miner brings.
    const Step steps[] = {{10, 10}, {25, 25}, {5, 25}, {5, 25}, {-3, 25}, {4, 29}, {5, 30}};
    // The score grows by the rise over the ore held before: 10 to 25 adds 15, and dropping to 5
    // adds nothing. The -3 is stored as 0, so the following 4 adds 4 and gives 29; counting from
    // -3 would add 7 and give 32.
    for (const Step& step : steps) {
        battle->SetOre(step.ore);
        EXPECT_EQ(battle->BattleScore(), step.expectedScore) << "ore " << step.ore;
        EXPECT_EQ(battle->Ore(), step.ore < 0 ? 0 : step.ore);
    }
    EXPECT_EQ(Text(names->battleScreenTopPanelOreTextMesh), "Ore: 5");
    EXPECT_EQ(Text(names->upgradePanelOreCountText), "5");
    EXPECT_EQ(Text(names->upgradePanel2OreCountText), "5");
    EXPECT_EQ(Text(names->battleScreenTopPanelScoreTextMesh), "Score: 30 / 1200");
}

TEST_F(BattleDataTest, NegativeValuesAreStoredAndShownAsZero) {
    // A positive value goes in first, so the zero read afterwards has to come from the negative
    // call and not from the starting state.
    battle->SetEnergy(40);
    battle->SetEnergy(-5);
    EXPECT_EQ(battle->Energy(), 0);
    EXPECT_EQ(Text(names->battleScreenTopPanelEnergyTextMesh), "Energy: 0");
    battle->SetOre(9);
    battle->SetOre(-2);
    EXPECT_EQ(battle->Ore(), 0);
    EXPECT_EQ(Text(names->battleScreenTopPanelOreTextMesh), "Ore: 0");
    EXPECT_EQ(Text(names->upgradePanelOreCountText), "0");
    // Setting the score directly may lower it, unlike a change of ore, which can only raise it or
    // leave it alone.
    battle->SetBattleScore(12);
    battle->SetBattleScore(-1);
    EXPECT_EQ(battle->BattleScore(), 0);
    // Level 1 is still locked: its target shows beside the score.
    EXPECT_EQ(Text(names->battleScreenTopPanelScoreTextMesh), "Score: 0 / 1200");
}

TEST_F(BattleDataTest, GainsSaturateInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // A large saved score: an ore gain must not wrap it negative.
    battle->SetBattleScore(kMax - 3);
    battle->SetOre(10);
    EXPECT_EQ(battle->BattleScore(), kMax);
    battle->SetEnergy(kMax - 1);
    battle->AddEnergy(5);
    EXPECT_EQ(battle->Energy(), kMax);
    // Ore already stands at 10, so this sum overflows too, while the score is at its ceiling and
    // must stay there.
    battle->AddOre(kMax);
    EXPECT_EQ(battle->Ore(), kMax);
    EXPECT_EQ(battle->BattleScore(), kMax);
    battle->AddEnergy(-kMax);
    EXPECT_EQ(battle->Energy(), 0);
}

TEST_F(BattleDataTest, UpgradeButtonIsAmberOnlyWhenSomethingCostsStrictlyLessThanTheOreHeld) {
    struct Case {
        int ore;
        int productionLevel;
        int botLevel;
        bool affordable;
    };
    // Cheapest robot upgrade at level 3 is 300 (builder); production-speed upgrade at level 1 is 200.
    const Case cases[] = {
        {100, 0, 3, true},                        // production speed 20 < 100
        {200, 1, 3, false},                       // 200 is not below 200; robots cost 300 or more
        {201, 1, 3, true},  {5000, 2, 4, false},  // everything at its highest level
        {11, 2, 0, true},                         // loader 10 < 11
        {10, 2, 0, false},
    };
    for (const Case& c : cases) {
        // The levels are plain assignments, so the ore is set last: both levels are in place when
        // the button's colour is read. The same level is given to every robot kind, which leaves
        // the cheapest one to decide.
        battle->levelOfProductionSpeed = c.productionLevel;
        battle->levelOfThisBot.fill(c.botLevel);
        battle->SetOre(c.ore);
        EXPECT_EQ(battle->TrueIfHaveEnoughOreToUpgradeAtLeastOneThing(), c.affordable) << "ore " << c.ore;
        EXPECT_EQ(names->battleScreenUpgradesButtonTextMesh->color(),
                  c.affordable ? game::BattleData::kUpgradeAffordableColor
                               : game::BattleData::kUpgradeNotAffordableColor);
    }
}

TEST_F(BattleDataTest, PingCoefficientFollowsRobotAdditionsOnly) {
    AddRobots(30);
    EXPECT_FLOAT_EQ(battle->coefficientForPingTime, 1.0f);
    AddRobots(1);
    EXPECT_FLOAT_EQ(battle->coefficientForPingTime, 31.0f / 30.0f);
    EXPECT_EQ(Text(names->battleScreenTopPanelRobotsTextMesh), "Robots: 31");
    // Removal updates the label but not the coefficient, which stays at 31/30 with 30 robots left.
    battle->RemoveFromRobotList(battle->GetListOfRobotObjects().front().Get());
    EXPECT_FLOAT_EQ(battle->coefficientForPingTime, 31.0f / 30.0f);
    EXPECT_EQ(Text(names->battleScreenTopPanelRobotsTextMesh), "Robots: 30");
    // This makes 400 robots; 400/30 would be about 13.3, so the expected 10 is the coefficient's
    // upper limit.
    AddRobots(370);
    EXPECT_FLOAT_EQ(battle->coefficientForPingTime, 10.0f);
    // Robots end up under the robots holder.
    EXPECT_EQ(battle->GetListOfRobotObjects().back()->transform().parent(),
              names->battleScreenItemsRobotsHolder.Get());
}

TEST_F(BattleDataTest, ZoomIsClampedAndTheResetButtonShowsWhenNotOne) {
    battle->SetZoom(0.2f);
    EXPECT_FLOAT_EQ(battle->Zoom(), 0.5f);
    EXPECT_TRUE(names->battleScreenZoomButton->activeSelf());
    battle->SetZoom(9);
    EXPECT_FLOAT_EQ(battle->Zoom(), 4.0f);
    // NaN compares false with both bounds, so a plain clamp could let it through; the previous
    // zoom of 4 must survive instead.
    battle->SetZoom(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(battle->Zoom(), 4.0f);
    battle->SetZoom(1);
    EXPECT_FALSE(names->battleScreenZoomButton->activeSelf());
}

TEST_F(BattleDataTest, ResetKeepsEnergyOreDifficultyAndTrapFoundations) {
    battle->SetEnergy(70);
    battle->SetOre(33);
    battle->levelDifficulty = 2;
    battle->trapFoundationList.emplace_back(world.CreateObject("trap"));
    battle->baseList.emplace_back(world.CreateObject("base"));
    battle->timeScale = 3;
    battle->turretLevel[2] = 4;
    // Setting the ore to 33 has also raised the score, so the zero score below is the work of the
    // reset, while the ore itself is kept.
    battle->InitiateAndNullifyData();
    EXPECT_EQ(battle->Energy(), 70);
    EXPECT_EQ(battle->Ore(), 33);
    EXPECT_EQ(battle->BattleScore(), 0);
    EXPECT_EQ(battle->levelDifficulty, 2);
    EXPECT_EQ(battle->trapFoundationList.size(), 1u);
    EXPECT_TRUE(battle->baseList.empty());
    EXPECT_FLOAT_EQ(battle->timeScale, 1);
    EXPECT_EQ(battle->turretLevel[2], 0);
}

TEST_F(BattleDataTest, ListAdditionsMoveObjectsUnderTheirHoldersAndRemovalsSkipStaleEntries) {
    engine::SceneObject* bug = world.CreateObject("bug");
    engine::SceneObject* plant = world.CreateObject("plant");
    engine::SceneObject* ore = world.CreateObject("ore");
    battle->AddToEnemiesList(bug);
    battle->AddToEnergySourceList(plant);
    battle->AddToOreList(ore);
    EXPECT_EQ(bug->transform().parent(), names->battleScreenItemsBugsHolder.Get());
    EXPECT_EQ(plant->transform().parent(), names->battleScreenItemsEnergySourcesHolder.Get());
    EXPECT_EQ(ore->transform().parent(), names->battleScreenItemsOreHolder.Get());
    world.Destroy(bug);
    // Destroying takes effect at the flush. The list still has its entry for the bug afterwards,
    // but that reference tests false, so code walking the list must check each entry before using
    // it.
    world.FlushDestroyed();
    EXPECT_FALSE(battle->GetEnemiesList().front());
    battle->RemoveFromEnergySourceList(plant);
    EXPECT_TRUE(battle->GetEnergySourceList().empty());
}

}  // namespace
