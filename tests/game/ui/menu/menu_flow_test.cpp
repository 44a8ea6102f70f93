// The screen manager's flow: the first screen of a launch, switches with and without the fade,
// the settings saved where the next launch reads them, the level buttons, the game-over sequence
// and the clearing of a battle that was left.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/animation/animation.h"
#include "engine/application.h"
#include "engine/input/touch_area.h"
#include "engine/key_value_store.h"
#include "engine/storage.h"
#include "game/bases/base_script.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/object_search.h"
#include "game/core/prefabs_and_textures.h"
#include "game/fog/cloud_manager.h"
#include "game/level/battle_level_creator.h"
#include "game/robots/builder_script.h"
#include "game/robots/main_robot_script.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/battle/camera_aspect_script.h"
#include "game/ui/menu/menu_button.h"
#include "game/ui/menu/preferences_screen.h"
#include "tests/game/ui/menu/menu_fixture.h"

namespace {

using menu_test::MenuFixture;

class MenuFlow : public MenuFixture {
protected:
    // A level's button, pressed where the menus show it.
    void PressLevel(int level) {
        ASSERT_LT(static_cast<std::size_t>(level), Names().levelButtonArray.size());
        engine::SceneObject* button = Names().levelButtonArray[static_cast<std::size_t>(level)].Get();
        ASSERT_TRUE(button);
        button->GetComponent<game::BattleButton>()->Press();
    }
    game::MenuButton& LevelButton(int level) {
        return *Names().levelButtonArray[static_cast<std::size_t>(level)]->GetComponent<game::MenuButton>();
    }
    std::string TextOf(const engine::Ref<engine::SceneObject>& object) {
        return object ? object->GetComponent<engine::TextField>()->text() : "";
    }
    // The same read as one line: the card wraps its long lines inside its box.
    std::string LineOf(const engine::Ref<engine::SceneObject>& object) {
        std::string text = TextOf(object);
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    }
    // A new battle of level 0 from its button, on the battle screen and ready.
    void StartLevel0() {
        PressLevel(0);
        ThroughTheFade();
        for (int i = 0; i < 30 && !Battle().battleIsActive; ++i) Frames(1);
        ASSERT_TRUE(Battle().battleIsActive);
        ASSERT_EQ(Shown(), "battleScreen");
    }
    // Every base of the battle falls, as the last bug bite would do it.
    void LoseTheBattle() {
        for (const auto& entry : Battle().baseList)
            if (auto* base = entry ? entry->GetComponent<game::BaseScript>() : nullptr)
                if (base->baseIsBought) base->TryToTakeDamage(100000);
        Frames(1);
    }
};

TEST_F(MenuFlow, AFirstLaunchShowsTheMainMenuAtOnceAndTheNextOneTheLastMenuScreen) {
    EXPECT_EQ(Shown(), "mainMenuScreen");
    EXPECT_FALSE(Manager().TransitionIsRunning());
    EXPECT_TRUE(engine::KeyValueStore::HasKey(game::MenuManager::kLastMenuScreen));
    EXPECT_EQ(engine::KeyValueStore::GetInt(game::MenuManager::kLastMenuScreen), 0);
    // Only the screen shown and the message panel are on.
    EXPECT_FALSE(On(Names().battleScreen));
    EXPECT_FALSE(On(Names().menuScreen2));
    EXPECT_TRUE(Names().messagePanel->activeSelf());
    // Levels 1 to 3 stand on the main menu, 4 and 5 on the second screen.
    for (int level = 0; level < 5; ++level)
        EXPECT_EQ(On(Names().levelButtonArray[static_cast<std::size_t>(level)]), level < 3) << level;

    Press(Names().mainMenuScreen.Get(), "MoreLevels");
    EXPECT_EQ(Shown(), "menuScreen2");
    EXPECT_EQ(engine::KeyValueStore::GetInt(game::MenuManager::kLastMenuScreen), 1);
    Launch();
    EXPECT_EQ(Shown(), "menuScreen2");
    Press(Names().menuScreen2.Get(), "Back");
    EXPECT_EQ(Shown(), "mainMenuScreen");
    EXPECT_EQ(engine::KeyValueStore::GetInt(game::MenuManager::kLastMenuScreen), 0);
}

TEST_F(MenuFlow, TheMainMenuHintsAtThePlayMarkEveryFiveSecondsThenAtTheWayToLevelFour) {
    auto playing = [](const engine::Ref<engine::SceneObject>& object, const char* clip) {
        return object->GetComponent<engine::Animation>()->IsPlaying(clip);
    };
    Frames(290);  // not yet five seconds
    EXPECT_FALSE(playing(LevelButton(0).playButton, game::MenuButton::kPlayHintClip));
    Frames(16);
    EXPECT_TRUE(playing(LevelButton(0).playButton, game::MenuButton::kPlayHintClip));
    // The highest open one of the first three.
    Profile().thisLevelIsUnlocked[1] = Profile().thisLevelIsUnlocked[2] = true;
    Manager().SwitchScreenToThis(Names().mainMenuScreen.Get(), false);
    Frames(306);
    EXPECT_TRUE(playing(LevelButton(2).playButton, game::MenuButton::kPlayHintClip));
    Profile().thisLevelIsUnlocked[3] = true;
    Frames(306);
    EXPECT_TRUE(playing(Names().morelevelsTextHolder, "PlayPlay2"));
}

TEST_F(MenuFlow, TheFadeKeepsTheOldScreenUntilItsMiddleAndEverySwitchResetsZoomAndSpeed) {
    game::CameraAspectScript::Instance()->ChangeCameraZoom(2);
    engine::Time::SetTimeScale(0);
    Manager().SwitchScreenToThis(Names().creditsScreen.Get(), true);
    EXPECT_FLOAT_EQ(game::CameraAspectScript::Instance()->zoom(), 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(Manager().TransitionIsRunning());
    EXPECT_TRUE(On(Names().mainMenuScreen));
    EXPECT_FALSE(On(Names().creditsScreen));
    Frames(6);  // a tenth of a second: still dark on the way in
    EXPECT_TRUE(On(Names().mainMenuScreen));
    ThroughTheFade();
    EXPECT_FALSE(On(Names().mainMenuScreen));
    EXPECT_TRUE(On(Names().creditsScreen));
    // The black object stays on, clear, and takes no more taps.
    EXPECT_TRUE(Names().cameraBlackObjectForTransitions->activeSelf());
    Frames(30);
    EXPECT_FALSE(Names().cameraBlackObjectForTransitions->GetComponent<engine::TouchArea>()->enabled());
    EXPECT_EQ(Manager().ActiveScreenName(), "creditsScreen");
    // The version shows.
    EXPECT_EQ(TextOf(Names().creditsScreenGameVersionText), "v." + engine::Application::Version());
}

TEST_F(MenuFlow, SettingsChangedOnTheMenusReachThePrimaryProfileFileAndSurviveALaunch) {
    Manager().SwitchScreenToThis(Names().preferencesScreen.Get(), false);
    const bool sound = Profile().soundIsOn;
    std::filesystem::remove(game::GameData::PrimaryPath());
    // Twice the switch: the setting as it was, and saved each time.
    Press(Names().preferencesScreen.Get(), "Sound");
    EXPECT_EQ(Profile().soundIsOn, !sound);
    EXPECT_TRUE(std::filesystem::exists(game::GameData::PrimaryPath()));
    Press(Names().preferencesScreen.Get(), "Sound");
    EXPECT_EQ(Profile().soundIsOn, sound);
    Press(Names().preferencesScreen.Get(), "Music");
    Press(Names().preferencesScreen.Get(), "Easy");
    EXPECT_EQ(analytics->events.back(), "ClickOnEasyDifficulty");
    const bool music = Profile().musicIsOn;
    // The highlight stands behind the choice.
    const engine::Vector3 highlight =
        game::PreferencesScreen::Instance()->difficultyButtonBackground->transform().position();
    const engine::Vector3 easy = game::PreferencesScreen::Instance()->easyButton->transform().position();
    EXPECT_FLOAT_EQ(highlight.x, easy.x);
    // A quit without another save: the next launch has every choice, from the primary file.
    Launch();
    EXPECT_EQ(Profile().loadedFrom, 1);
    EXPECT_EQ(Profile().musicIsOn, music);
    EXPECT_EQ(Profile().generalInt2, 1);

    // And the difficulty chosen is the new battle's.
    PressLevel(0);
    ThroughTheFade();
    Frames(12);
    EXPECT_EQ(Battle().levelDifficulty, 1);
}

TEST_F(MenuFlow, ALanguageChosenShowsAtOnceOnTheScreenAndIsKept) {
    Manager().SwitchScreenToThis(Names().languagesScreen.Get(), false);
    engine::SceneObject* title = Find(Names().languagesScreen.Get(), "Title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->GetComponent<engine::TextField>()->text(), "Language");
    Press(Names().languagesScreen.Get(), "Language11");
    EXPECT_EQ(Profile().languageID, 11);
    EXPECT_EQ(title->GetComponent<engine::TextField>()->text(), "Язык");
    Launch();
    EXPECT_EQ(Profile().languageID, 11);
    EXPECT_EQ(TextOf(LevelButton(0).levelText), "Уровень 1");
}

TEST_F(MenuFlow, LevelButtonsShowLocksScoresAndTheResumeOfAReadableSaveOnly) {
    // A fresh profile: level 1 open and hinted, the others locked with what opens them.
    EXPECT_TRUE(On(LevelButton(0).playButton));
    EXPECT_FALSE(On(LevelButton(0).lockSign));
    EXPECT_TRUE(LevelButton(0).holderForAnimation->GetComponent<engine::Animation>()->IsPlaying("Button1"));
    EXPECT_EQ(TextOf(LevelButton(0).highScoreText), "Easy: 0 | Medium: 0 | Hard: 0");
    const char* requirement[5] = {"", "To unlock: score 1200 on level 1", "To unlock: score 1800 on level 2",
                                  "To unlock: score 4000 on level 3", "To unlock: score 1300 on level 2"};
    for (int level = 1; level < 5; ++level) {
        SCOPED_TRACE(level);
        EXPECT_FALSE(LevelButton(level).playButton->activeSelf());
        EXPECT_TRUE(LevelButton(level).lockSign->activeSelf());
        EXPECT_EQ(LineOf(LevelButton(level).unlockReaurementText), requirement[level]);
    }
    // A locked level only shakes its lock, but becomes the chosen one.
    PressLevel(3);
    EXPECT_EQ(Manager().chosenLevelID, 3);
    EXPECT_EQ(Shown(), "mainMenuScreen");
    EXPECT_TRUE(
        LevelButton(3).lockSign->GetComponent<engine::Animation>()->IsPlaying(game::MenuButton::kLockClip));

    // The flag of a saved battle with no readable file offers nothing.
    auto& flags = Profile().hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel;
    flags[0] = true;
    engine::Storage::WriteFileAtomic(engine::Storage::PersistentDataPath() + "/levelProgress0.dat",
                                     "not a save");
    Manager().SwitchScreenToThis(Names().mainMenuScreen.Get(), false);
    EXPECT_FALSE(flags[0]);
    EXPECT_FALSE(LevelButton(0).loadButton->activeSelf());
    // The scores line lists easy, medium and hard in that order.
    Profile().achievementsIntArray1[0] = 11;
    Profile().thisLevelHighScore[0] = 22;
    Profile().achievementsIntArray2[0] = 33;
    Manager().SwitchScreenToThis(Names().mainMenuScreen.Get(), false);
    EXPECT_EQ(LineOf(LevelButton(0).highScoreText), "Easy: 11 | Medium: 22 | Hard: 33");
}

TEST_F(MenuFlow, AFirstBattleComesWithTheTutorialAndASavedOneIsOfferedAndResumedWithout) {
    StartLevel0();
    game::TutorialManager* tutorial = game::TutorialManager::Instance();
    EXPECT_EQ(tutorial->number, 1);
    EXPECT_TRUE(tutorial->shownPanel());
    Frames(150);
    // Saved by the quit button, left for the menus.
    Press(Names().battleScreenTopMenuPanel.Get(), "QuitButton");
    Press(Names().battleScreenQuitToMenuPanel.Get(), "OK");
    EXPECT_EQ(Shown(), "mainMenuScreen");
    // The tutorial not finished goes with the battle.
    EXPECT_FALSE(tutorial->shownPanel());
    ASSERT_TRUE(LevelButton(0).loadButton->activeSelf());

    // The level's button asks; resuming never starts the tutorial, though its flag is still set.
    PressLevel(0);
    ThroughTheFade();
    EXPECT_EQ(Shown(), "LoadGameOrStartNewGameScreen");
    Press(Names().LoadGameOrStartNewGameScreen.Get(), "Resume");
    ThroughTheFade();
    EXPECT_EQ(Shown(), "battleScreen");
    EXPECT_TRUE(Battle().battleIsActive);
    EXPECT_TRUE(Profile().tutorialWasNotShownBefore);
    EXPECT_FALSE(tutorial->shownPanel());
    EXPECT_GT(Battle().timeSinceRoundStart, 2.0f);
}

TEST_F(MenuFlow, GameOverScoresTheBattleOnItsDifficultyAndTheMenuClearsTheFieldAMomentLater) {
    struct Case {
        int difficulty;
        int stored;  // the high score on file before
        int score;
        const char* best;  // the previous-high-score line
        int kept;          // the high score on file after
    };
    const Case cases[] = {
        {0, 500, 500, "Best score: 500", 500},
        {1, 499, 500, "New high score!", 500},
        {2, 900, 500, "Best score: 900", 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Launch();
        Profile().generalInt2 = c.difficulty;
        std::vector<int>& scores = c.difficulty == 0   ? Profile().thisLevelHighScore
                                   : c.difficulty == 1 ? Profile().achievementsIntArray1
                                                       : Profile().achievementsIntArray2;
        scores[0] = c.stored;
        StartLevel0();
        Profile().hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel[0] = true;
        Battle().SetBattleScore(c.score);
        std::filesystem::remove(game::GameData::PrimaryPath());
        LoseTheBattle();
        ASSERT_TRUE(On(Names().gameOverScreen));
        EXPECT_EQ(Manager().OpenPanelName(), "gameOverScreen");
        EXPECT_EQ(TextOf(Names().gameOverScoreText), "Score: " + std::to_string(c.score));
        EXPECT_EQ(TextOf(Names().gameOverPreviousHighScoreText), c.best);
        EXPECT_EQ(scores[0], c.kept);
        // A lost battle cannot be resumed, and the profile went to its file.
        EXPECT_FALSE(Profile().hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel[0]);
        EXPECT_TRUE(std::filesystem::exists(game::GameData::PrimaryPath()));
        // The battlefield stands still: no behaviour is left on its robots and bugs.
        EXPECT_EQ(world->FindObjectOfType<game::MainRobotScript>(), nullptr);
        EXPECT_EQ(world->FindObjectOfType<game::MainBugScript>(), nullptr);
    }
    const char* difficultyLine = "Difficulty: Hard";
    EXPECT_EQ(TextOf(Names().gameOverDifficultyText), difficultyLine);

    // Back to the menu: the field is there until a tenth of a second of game time has passed.
    Frames(60);
    engine::Debug::Clear();
    Press(Names().gameOverScreen.Get(), "BackToMenu");
    EXPECT_EQ(Shown(), "mainMenuScreen");
    EXPECT_FALSE(Battle().baseList.empty());
    Frames(10);
    EXPECT_TRUE(Battle().baseList.empty());
    EXPECT_EQ(Names().battleScreenItemsBasesHolder->transform().childCount(), 0);
    // And no battle manager is called up again after the clearing.
    Frames(600);
    EXPECT_EQ(game::CloudManager::ExistingInstance(), nullptr);
    EXPECT_EQ(engine::Debug::Count("already destroyed"), 0u);
}

TEST_F(MenuFlow, TheBiteThatFellsTheLastBaseEndsTheBattleQuietly) {
    StartLevel0();
    game::BaseScript* last = nullptr;
    for (const auto& entry : Battle().baseList)
        if (auto* base = entry ? entry->GetComponent<game::BaseScript>() : nullptr)
            if (base->baseIsBought) last = base;
    ASSERT_TRUE(last);
    last->baseCurrentHP = 1;
    // A bug beside it, which goes for it and bites.
    const engine::Vector3 at = last->transform().position();
    engine::SceneObject* bug = world->Instantiate(
        *game::PrefabsAndTextures::Instance()->GetBugPrefabWithThisID(10), {at.x + 2, at.y, at.z});
    bug->GetComponent<game::MainBugScript>()->Initiate();
    Battle().AddToEnemiesList(bug);
    engine::Debug::Clear();
    for (int i = 0; i < 1200 && !On(Names().gameOverScreen); ++i) Frames(1);
    ASSERT_TRUE(On(Names().gameOverScreen));
    Frames(2);
    // Its behaviour went with the battle; nothing of it runs on.
    EXPECT_EQ(engine::Debug::Count("couldn't be started"), 0u);
}

TEST_F(MenuFlow, ARobotAtWorkWhenTheBattleIsLostDoesNoMoreOfIt) {
    StartLevel0();
    game::BaseScript& home = *Battle().baseList[0]->GetComponent<game::BaseScript>();
    game::BaseScript& raised = *Battle().baseList[1]->GetComponent<game::BaseScript>();
    // A builder raising the second base, one step from done, that step due in the coming frame.
    raised.baseIsBought = true;
    raised.baseIsBuilt = false;
    raised.baseCurrentHP = raised.baseMaxHp - 1;
    home.PlaceRobotOfThisType(4);
    auto* builder = Battle().GetListOfRobotObjects().back()->GetComponent<game::BuilderScript>();
    ASSERT_TRUE(builder);
    Frames(1);
    builder->targetBase = &raised.gameObject();
    builder->thisBuilderState = game::BuilderScript::BuilderState::BUILDING_OR_REPAIRING_BASE;
    builder->StartRoutine(builder->TryToGiveTargetBaseHealingPointsAfterDelayCoroutine(0));
    events.events.clear();
    // The only built base falls between two frames: the battle is lost.
    home.TryToTakeDamage(100000);
    ASSERT_TRUE(On(Names().gameOverScreen));
    Frames(2);
    // The battlefield froze with the game over: the step did not run on the removed behaviour
    // (the bases' own behaviour is gone too, so the events tell).
    EXPECT_TRUE(events.OfType("baseBuilt").empty());
}

TEST_F(MenuFlow, PlayingAgainStartsAFreshBattleOnTheSameLevelEvenAfterAResumedOne) {
    StartLevel0();
    Frames(200);
    Press(Names().battleScreenTopMenuPanel.Get(), "QuitButton");
    Press(Names().battleScreenQuitToMenuPanel.Get(), "OK");
    PressLevel(0);
    ThroughTheFade();
    Press(Names().LoadGameOrStartNewGameScreen.Get(), "Resume");
    ThroughTheFade();
    ASSERT_GT(Battle().timeSinceRoundStart, 3.0f);
    LoseTheBattle();
    ASSERT_TRUE(On(Names().gameOverScreen));
    Press(Names().gameOverScreen.Get(), "PlayAgain");
    ThroughTheFade();
    for (int i = 0; i < 30 && !Battle().battleIsActive; ++i) Frames(1);
    EXPECT_EQ(Shown(), "battleScreen");
    EXPECT_FALSE(On(Names().gameOverScreen));
    EXPECT_TRUE(Battle().battleIsActive);
    EXPECT_EQ(Battle().currentLevelID, 0);
    EXPECT_LT(Battle().timeSinceRoundStart, 1.0f);
}

TEST_F(MenuFlow, LeavingABattleBeforeItIsBuiltOrResumingOneAtOnceLosesNothing) {
    // Left within the creation's tenth of a second: no battle is built behind the menu.
    PressLevel(0);
    Manager().LeaveBattleForTheMenu();
    Frames(30);
    EXPECT_EQ(Shown(), "mainMenuScreen");
    EXPECT_FALSE(Battle().battleIsActive);
    EXPECT_TRUE(Battle().baseList.empty());
    EXPECT_TRUE(events.OfType("baseSelected").empty()) << "a battle was built behind the menu";

    // A battle resumed at once from its button while the one left waits to be cleared is not
    // cleared by that wait.
    StartLevel0();
    Frames(120);
    Press(Names().battleScreenTopMenuPanel.Get(), "QuitButton");
    Press(Names().battleScreenQuitToMenuPanel.Get(), "OK");
    ASSERT_TRUE(LevelButton(0).loadButton->activeSelf());
    LevelButton(0).loadButton->GetComponent<game::BattleButton>()->Press();
    ThroughTheFade();
    Frames(30);
    EXPECT_EQ(Shown(), "battleScreen");
    EXPECT_TRUE(Battle().battleIsActive);
    EXPECT_FALSE(Battle().baseList.empty());
}

}  // namespace
