// Levels open by score: the table of what opens what, the unlock of a running battle, the check
// of the high scores on the menus, and what the score panel says about the next level.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/render/text_field.h"
#include "game/core/level_unlock_rules.h"
#include "game/ui/battle/messages.h"
#include "game/ui/battle/score_info_panel.h"
#include "game/ui/menu/level_unlocks.h"
#include "tests/game/ui/menu/menu_fixture.h"

namespace {

using menu_test::MenuFixture;

// Drives the level-opening rules through the real scene that the base fixture launches, by setting
// the profile's flags and scores and then reading back the flags, pending messages and panel
// texts. The tests go from direct calls on the rules, through a running battle and a menu switch,
// to the score panel. They share singletons within a launch, so each loop sets the flags again
// before every case. Level numbers here count from 0, while the messages shown to the player count
// from 1.
class LevelUnlocking : public MenuFixture {
protected:
    // Replaces the whole set of flags, so a level not listed becomes locked, level 0 included.
    // Each number must be below 5, as the indexing is unchecked.
    void Unlocked(std::vector<int> levels) {
        Profile().thisLevelIsUnlocked.assign(5, false);
        for (int level : levels) Profile().thisLevelIsUnlocked[static_cast<std::size_t>(level)] = true;
    }
    // Copies the texts in list order and removes nothing, so a test that compares the full list
    // has to clear the pending messages first.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const game::MessageData& m : game::Messages::Instance()->pendingMessageList)
            texts.push_back(m.messageText);
        return texts;
    }
};

TEST_F(LevelUnlocking, EachLevelOpensWithItsScoreOnItsLevel) {
    struct Unlock {
        int target, source, score;
    };
    const Unlock table[] = {{1, 0, 1200}, {2, 1, 1800}, {3, 2, 4000}, {4, 1, 1300}};
    for (const Unlock& u : table) {
        SCOPED_TRACE(u.target);
        Unlocked({0, 1, 2});
        if (u.target == 2) Unlocked({0, 1});
        // Target 1 needs this, since the list above opens it: the flags go from {0, 1, 2} to {0,
        // 2}. The other targets are already locked here.
        Profile().thisLevelIsUnlocked[static_cast<std::size_t>(u.target)] = false;
        // One point short comes first, because the next call leaves the level open. For target 1
        // this is 1199, then 1200, which proves that the threshold itself is enough.
        game::LevelUnlocks::Instance()->CheckIfThisScoreOnThisLevelUnlocksOtherLevels(u.score - 1, u.source);
        EXPECT_FALSE(game::level_unlocks::IsUnlocked(Profile(), u.target));
        game::LevelUnlocks::Instance()->CheckIfThisScoreOnThisLevelUnlocksOtherLevels(u.score, u.source);
        EXPECT_TRUE(game::level_unlocks::IsUnlocked(Profile(), u.target));
    }
}

TEST_F(LevelUnlocking, NextLevelToOpenAndWhetherALevelOpensAny) {
    struct Case {
        std::vector<int> unlocked;
        int level, next;
    };
    // 99 is the answer when the level has nothing left to open. Level 1 shows the order: level 2
    // first, then 4 once 2 is open, then 99 once both are.
    const Case cases[] = {
        {{0}, 0, 1},           {{0, 1}, 0, 99},   {{0, 1}, 1, 2}, {{0, 1, 2}, 1, 4},
        {{0, 1, 2, 4}, 1, 99}, {{0, 1, 2}, 2, 3}, {{0}, 3, 99},   {{0}, 4, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " with " << c.unlocked.size() << " open");
        Unlocked(c.unlocked);
        EXPECT_EQ(
            game::LevelUnlocks::Instance()->GetNextLockedLevelIDThatShouldBeUnlockedByThisLevel(c.level),
            c.next);
    }
    // The flags are still those of the last case, with only level 0 open, yet levels 1 and 2 must
    // answer true: the answer doesn't depend on what is open now.
    for (int level = 0; level < 5; ++level)
        EXPECT_EQ(game::LevelUnlocks::Instance()->CanOrCouldThisLevelUnlockOtherLevels(level), level <= 2)
            << level;
}

TEST_F(LevelUnlocking, ABattleReachingTheScoreOpensTheLevelAtOnceOnceWithItsMessageAndSave) {
    Manager().chosenLevelID = 0;
    Manager().StartNewBattleOnTheChosenLevel();
    ThroughTheFade();
    // Twelve frames are 0.2 seconds, which lets the battle get built after the fade; the assertion
    // below stops the test if it was not.
    Frames(12);
    ASSERT_TRUE(Battle().battleIsActive);
    game::Messages::Instance()->pendingMessageList.clear();
    // With the old file gone, finding one after the score changes proves that the profile was
    // written again.
    std::filesystem::remove(game::GameData::PrimaryPath());
    Battle().SetBattleScore(1199);
    EXPECT_FALSE(game::level_unlocks::IsUnlocked(Profile(), 1));
    Battle().SetBattleScore(1200);
    EXPECT_TRUE(game::level_unlocks::IsUnlocked(Profile(), 1));
    EXPECT_EQ(Messages(), std::vector<std::string>{"New level unlocked (Level 2)"});
    EXPECT_TRUE(std::filesystem::exists(game::GameData::PrimaryPath()));
    // The score shown names no target now that level 0 opens nothing more.
    EXPECT_EQ(Names().battleScreenTopPanelScoreTextMesh->text(), "Score: 1200");
    // 5000 also passes the scores that open levels 2, 3 and 4, but those count on levels 1 and 2,
    // so a battle on level 0 adds no message.
    Battle().SetBattleScore(5000);
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(LevelUnlocking, TheMenusOpenLevelsByTheBestHighScoreOfAnyDifficultyEachWithItsMessage) {
    for (int difficulty : {0, 1, 2}) {
        SCOPED_TRACE(difficulty);
        // The pass before opened levels 2 and 4, so they are locked again for this difficulty.
        Unlocked({0, 1});
        game::Messages::Instance()->pendingMessageList.clear();
        // All three score lists are zeroed so that only the difficulty under test can open
        // anything.
        for (auto* scores : {&Profile().thisLevelHighScore, &Profile().achievementsIntArray1,
                             &Profile().achievementsIntArray2})
            scores->assign(5, 0);
        (*game::level_unlocks::HighScores(Profile(), difficulty))[1] = 1800;
        // The switch itself sets off the check, and without the fade its results can be read on
        // the next line.
        Manager().SwitchScreenToThis(Names().menuScreen2.Get(), false);
        // Level 1 opens both level 2 (1800) and level 4 (1300): two messages, by target.
        EXPECT_TRUE(game::level_unlocks::IsUnlocked(Profile(), 2));
        EXPECT_TRUE(game::level_unlocks::IsUnlocked(Profile(), 4));
        // Level 3 needs 4000 on level 2, where every score is still 0.
        EXPECT_FALSE(game::level_unlocks::IsUnlocked(Profile(), 3));
        EXPECT_EQ(Messages(),
                  (std::vector<std::string>{"New level unlocked (Level 3)", "New level unlocked (Level 5)"}));
    }
}

TEST_F(LevelUnlocking, TheScorePanelNamesTheNextTargetStopsTheBattleAndGivesItsSpeedBack) {
    Manager().chosenLevelID = 1;
    Unlocked({0, 1});
    Manager().StartNewBattleOnTheChosenLevel();
    ThroughTheFade();
    Frames(12);
    ASSERT_TRUE(Battle().battleIsActive);
    // A speed other than the normal 1 tells giving the old speed back apart from simply resetting
    // it.
    Battle().timeScale = 2;
    engine::Time::SetTimeScale(2);
    struct Case {
        std::vector<int> unlocked;
        int level;
        const char* text;  // nullptr: no next-level line
    };
    const Case cases[] = {
        {{0, 1}, 1, "Score to unlock the next level = 1800"},
        {{0, 1, 2}, 1, "Score to unlock the next level = 1300"},
        {{0, 1, 2, 4}, 1, "The next level is unlocked"},
        {{0}, 0, "Score to unlock the next level = 1200"},
        {{0, 1, 2, 3, 4}, 3, nullptr},
        {{0, 1, 2, 3, 4}, 4, nullptr},
    };
    engine::SceneObject* panel = Names().scoreInfopanel.Get();
    auto* info = panel->GetComponent<game::ScoreInfoPanel>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        Unlocked(c.unlocked);
        // One battle serves all the cases: only its level number and the flags change, so the
        // panel must work out its text each time it opens.
        Battle().currentLevelID = c.level;
        Press(Names().battleScreenTopMenuPanel.Get(), "ScoreQuestionMark");
        ASSERT_TRUE(panel->activeInHierarchy());
        EXPECT_EQ(engine::Time::timeScale(), 0);
        engine::SceneObject* next = info->nextLevelText.Get();
        // The line's own flag is checked, because levels 3 and 4 open nothing and must hide it
        // rather than show an old text.
        EXPECT_EQ(next->activeSelf(), c.text != nullptr);
        if (c.text) {
            EXPECT_EQ(next->GetComponent<engine::TextField>()->text(), c.text);
        }
        Press(panel, "OK");
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(engine::Time::timeScale(), 2);
    }
}

}  // namespace
