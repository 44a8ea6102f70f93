// The top panel's clock, speed buttons, pause and quit with their panels, the pause on focus
// loss, and the battle screen's keys, in a level 1 battle driven through the input system.
#include "game/ui/battle/top_panel.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/storage.h"
#include "engine/time.h"
#include "game/level/battle_end.h"
#include "game/level/battle_state_json.h"
#include "game/ui/battle/battle_button.h"
#include "game/ui/battle/game_speed_button.h"
#include "game/ui/battle/pause_panel.h"
#include "game/ui/battle/player_orders.h"
#include "game/ui/battle/quit_to_menu_panel.h"
#include "game/ui/battle/speed_buttons_group.h"
#include "game/ui/build_menu_fixture.h"

namespace {

// The text is minutes and seconds left of a 180 s wave, with the fraction cut off. At 55 s there
// are 125 s left, or "2:5"; at 179.5 s half a second is left and reads "0:0". At 180 s a new wave
// begins with "3:0", and 239 s is 59 s into it, leaving 121 s or "2:1".
TEST(TopPanelClock, CountsDownToTheNextWaveWithoutPadding) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{0, "3:0"}, {55, "2:5"}, {179.5f, "0:0"}, {180, "3:0"}, {239, "2:1"}, {359.99f, "0:0"}};
    for (const auto& c : cases)
        EXPECT_EQ(game::TopPanel::TimeBeforeNextWaveText(c.seconds), c.text) << c.seconds;
}

class TopPanelBattle : public game_test::BuildMenuFixture {
protected:
    // The input system needs the world that the base set-up makes. The events of starting the
    // battle are dropped, so the counts in the tests cover only what the tests do.
    void SetUp() override {
        BuildMenuFixture::SetUp();
        input = std::make_unique<engine::InputSystem>(*world);
        Frames(1);
        events.events.clear();
    }
    // A quit request belongs to the whole application and would carry over into the next test. The
    // input system was built on the world, so it goes before the base fixture's teardown.
    void TearDown() override {
        engine::Application::ClearQuitRequest();
        input.reset();
        BuildMenuFixture::TearDown();
    }
    game::TopPanel& Panel() { return *Names().battleScreenTopMenuPanel->GetComponent<game::TopPanel>(); }
    game::SpeedButtonsGroup& Speeds() { return *game::SpeedButtonsGroup::ExistingInstance(); }
    // A reference to nothing counts as not shown, and so does a panel that is active itself under
    // an inactive parent.
    bool Shown(const engine::Ref<engine::SceneObject>& panel) { return panel && panel->activeInHierarchy(); }
    bool PauseShown() { return Shown(Names().battleScreenPausePanel); }
    bool QuitShown() { return Shown(Names().battleScreenQuitToMenuPanel); }
    // Runs the orders until they are all carried out, then a frame more.
    std::vector<std::string> Orders(const std::string& text) {
        std::string error;
        auto orders = game::ParsePlayerOrders(text, "o.txt", error);
        EXPECT_TRUE(orders) << error;
        game::PlayerOrders player(std::move(*orders), *input);
        // Orders written for second 0 are due at once. The limit of 20 rounds keeps the test from
        // hanging on an order that never comes due, as could happen while the battle clock stands
        // still.
        for (int i = 0; i < 20 && !player.Finished(); ++i) {
            player.CarryOutDueOrders(Battle().timeSinceRoundStart);
            Frames(1);
        }
        // The result lists the reasons of refused orders, so empty means that none was refused. It
        // is read from the whole event log: refusals from an earlier call come back again unless
        // the log is cleared in between.
        std::vector<std::string> outcomes;
        for (const auto* e : events.OfType("orderRefused")) {
            const auto* reason = e->Find("reason");
            outcomes.push_back(reason ? std::get<std::string>(*reason) : "?");
        }
        return outcomes;
    }
    // Press and release each get a frame of their own, so the game sees the key go down and come
    // up as separate steps.
    void Key(engine::KeyCode key) {
        input->Push(engine::InputEvent::Key(key, true));
        Frames(1);
        input->Push(engine::InputEvent::Key(key, false));
        Frames(1);
    }
    std::string Selected() { return Speeds().selectionText->text(); }

    std::unique_ptr<engine::InputSystem> input;
};

// 120 frames are 2 s of real time, which is 6 s on the battle clock at speed 3. The frame rate
// text must not be scaled along with it and stays at 60.
TEST_F(TopPanelBattle, AtSpeedThreeTheClockRunsThreeTimesAsFastAndTheFpsTextStaysReal) {
    EXPECT_TRUE(Orders("0 speed 3\n").empty());
    // Two values are kept apart: the battle's timeScale is the speed the player chose, while the
    // engine's is the speed now in force and falls to 0 during a pause.
    EXPECT_EQ(Battle().timeScale, 3);
    EXPECT_EQ(engine::Time::timeScale(), 3);
    EXPECT_EQ(Selected(), "x3");
    const float before = Battle().timeSinceRoundStart;
    Frames(120);
    EXPECT_NEAR(Battle().timeSinceRoundStart - before, 6.0f, 0.01f);
    EXPECT_EQ(Names().battleScreenTopPanelFPSTextMesh->text(), "FPS: 60");
}

TEST_F(TopPanelBattle, WhilePausedTheClockStandsStillAndPlayGivesTheChosenSpeedBack) {
    EXPECT_TRUE(Orders("0 speed 2\n0 pause\n").empty());
    EXPECT_TRUE(PauseShown());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Pausing also saves the level, and it does so once.
    ASSERT_EQ(events.OfType("levelSaved").size(), 1u);
    EXPECT_EQ(events.OfType("battlePaused").size(), 1u);
    // The highlight moves only when a speed is pressed: it still shows the chosen speed.
    EXPECT_EQ(Selected(), "x2");
    const std::string clock = Names().battleScreenTimeTextMesh->text();
    const float time = Battle().timeSinceRoundStart;
    // At the chosen speed 2 these frames would move the clock by 3 s if the pause did not hold it.
    Frames(90);
    EXPECT_EQ(Battle().timeSinceRoundStart, time);
    EXPECT_EQ(Names().battleScreenTimeTextMesh->text(), clock);
    // The speed buttons are under the panel: a finger cannot reach them.
    EXPECT_EQ(Orders("0 speed 3\n"), (std::vector<std::string>{"control covered"}));
    // Without this the "control covered" refusal from above would be returned again by the next
    // call.
    events.events.clear();
    EXPECT_TRUE(Orders("0 resume\n").empty());
    EXPECT_FALSE(PauseShown());
    EXPECT_EQ(engine::Time::timeScale(), 2);
    EXPECT_EQ(Orders("0 resume\n"), (std::vector<std::string>{"the pause panel is not shown"}));
}

TEST_F(TopPanelBattle, CancellingTheQuitResumesAtTheSpeedChosenBefore) {
    for (int speed : {1, 2, 3}) {
        SCOPED_TRACE(speed);
        // The array counts from zero, so speed 1 is at index 0.
        Speeds()
            .speedSpriteArray[static_cast<std::size_t>(speed - 1)]
            ->GetComponent<game::BattleButton>()
            ->Press();
        Panel().quitButton->gameObject().GetComponent<game::BattleButton>()->Press();
        EXPECT_TRUE(QuitShown());
        // Opening the quit panel already stops the battle, before anything is confirmed.
        EXPECT_EQ(engine::Time::timeScale(), 0);
        Frames(1);
        auto* quit = Names().battleScreenQuitToMenuPanel->GetComponent<game::QuitToMenuPanel>();
        quit->cancelButton->gameObject().GetComponent<game::BattleButton>()->Press();
        EXPECT_FALSE(QuitShown());
        // The speed comes from the choice kept by the battle, since the engine's own scale was 0
        // while the panel was open.
        EXPECT_EQ(engine::Time::timeScale(), static_cast<float>(speed));
    }
}

TEST_F(TopPanelBattle, ConfirmingTheQuitLeavesTheBattleAtSpeedOneWithItsSave) {
    const std::vector<std::string> refused = Orders("0 speed 3\n0 quit\n");
    // The message is built only when the check fails, which is when the list has a first element
    // to read.
    EXPECT_TRUE(refused.empty()) << refused.front();
    // The menus take over: the game goes on, on the main menu.
    EXPECT_FALSE(engine::Application::QuitRequested());
    EXPECT_TRUE(Names().mainMenuScreen->activeSelf());
    EXPECT_FALSE(Names().battleScreen->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // The quit saves the level once, although the speed order and the change of screen come along
    // with it.
    EXPECT_EQ(events.OfType("levelSaved").size(), 1u);
    // Leaving writes the profile's primary file; its spares wait for a pause.
    const std::string folder = engine::Storage::PersistentDataPath();
    EXPECT_TRUE(std::filesystem::exists(folder + "/gameSave.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/spareGameSave.dat"));
    // The battlefield is cleared 0.1 s of game time later; the battle's save stays.
    ASSERT_FALSE(Battle().baseList.empty());
    // The field must still be full here, which shows that the clearing is delayed and not part of
    // the quit itself.
    EXPECT_FALSE(Names().battleScreenItemsBasesHolder->transform().children().empty());
    // Six frames of 1/60 s make up the 0.1 s, since leaving has put the speed back to 1.
    Frames(6);
    EXPECT_TRUE(Battle().baseList.empty());
    EXPECT_TRUE(Names().battleScreenItemsBasesHolder->transform().children().empty());
    EXPECT_TRUE(Names().battleScreenItemsBugsHolder->transform().children().empty());
    // The number in the file name is the level's index from zero, the same level that the pause
    // panel calls "Level 2".
    EXPECT_TRUE(std::filesystem::exists(folder + "/levelProgress1.dat"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/gameSave.dat"));
}

TEST_F(TopPanelBattle, LosingTheFocusPausesARunningBattleOnly) {
    input->Push(engine::InputEvent::Focus(false));
    Frames(1);
    EXPECT_TRUE(PauseShown());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    ASSERT_EQ(events.OfType("battlePaused").size(), 1u);
    // The event names what caused the pause, which tells a lost focus from a key press.
    EXPECT_EQ(std::get<std::string>(*events.OfType("battlePaused")[0]->Find("by")), "focus");
    EXPECT_EQ(events.OfType("levelSaved").size(), 1u);
    // Gaining it back does nothing: the player resumes.
    input->Push(engine::InputEvent::Focus(true));
    Frames(1);
    EXPECT_TRUE(PauseShown());

    // A lost battle is over: nothing to pause or save.
    Names().battleScreenPausePanel->SetActive(false);
    // The pause is undone by hand here, so the battle is running when it is lost, and a pause
    // found later can come only from the second loss of focus.
    engine::Time::SetTimeScale(1);
    game::EndLostBattleOnce();
    events.events.clear();
    input->Push(engine::InputEvent::Focus(false));
    Frames(1);
    EXPECT_FALSE(PauseShown());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(events.OfType("levelSaved").empty());
}

// Two panels are open at once, and closing the pause panel must not start the battle under the
// other one. Only when the last of them closes does the chosen speed 2 return.
TEST_F(TopPanelBattle, APauseOverAnotherPanelLeavesTheBattleStoppedUntilThatOneCloses) {
    Speeds().pressSpeedX2Button();
    TurretMenu().gameObject().SetActive(true);
    // The menu was switched on directly and not through its own opening, so the test stops the
    // time itself.
    engine::Time::SetTimeScale(0);
    input->Push(engine::InputEvent::Focus(false));
    Frames(1);
    ASSERT_TRUE(PauseShown());
    Names().battleScreenPausePanel->GetComponent<game::PausePanel>()->PausePlayButtonPressed();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Pressing play does not count as a resume while another panel still holds the battle.
    EXPECT_TRUE(events.OfType("battleResumed").empty());
    TurretMenu().CancelButtonClicked();
    EXPECT_EQ(engine::Time::timeScale(), 2);
}

TEST_F(TopPanelBattle, KeysPressTheControlsAFingerCouldReach) {
    using engine::KeyCode;
    Key(KeyCode::ALPHA3);
    EXPECT_EQ(engine::Time::timeScale(), 3);
    EXPECT_EQ(Selected(), "x3");
    // Escape with no panel pauses; while paused the speed keys do nothing; Space resumes.
    Key(KeyCode::ESCAPE);
    EXPECT_TRUE(PauseShown());
    Key(KeyCode::ALPHA1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The key must also leave the chosen speed alone: had it stored 1, the resume below would come
    // back at the wrong speed.
    EXPECT_EQ(Battle().timeScale, 3);
    Key(KeyCode::SPACE);
    EXPECT_FALSE(PauseShown());
    EXPECT_EQ(engine::Time::timeScale(), 3);
    // Space pauses, the back key presses play.
    Key(KeyCode::SPACE);
    EXPECT_TRUE(PauseShown());
    Key(KeyCode::BACK);
    EXPECT_FALSE(PauseShown());
    EXPECT_EQ(engine::Time::timeScale(), 3);
    // Escape on an open build menu is its cancel, not a pause.
    TurretMenu().gameObject().SetActive(true);
    engine::Time::SetTimeScale(0);
    Key(KeyCode::ALPHA2);
    // The open menu blocks the speed keys just as the pause does, so the choice is still 3. The
    // same key works once the menu is closed.
    EXPECT_EQ(Battle().timeScale, 3);
    Key(KeyCode::ESCAPE);
    EXPECT_FALSE(TurretMenu().gameObject().activeSelf());
    EXPECT_FALSE(PauseShown());
    EXPECT_EQ(engine::Time::timeScale(), 3);
    Key(KeyCode::ALPHA2);
    EXPECT_EQ(engine::Time::timeScale(), 2);
    // The first entry is the pause made with Escape near the top of this test.
    EXPECT_EQ(std::get<std::string>(*events.OfType("battlePaused")[0]->Find("by")), "key");
}

// The state gives the chosen speed even while the battle is paused, so it reads 2 and not 0.
TEST_F(TopPanelBattle, TheStateFileTellsTheSpeedThePauseAndTheShownPanels) {
    EXPECT_NE(game::BattleStateJson(1).find(R"("speed":1,"paused":false,"panels":[])"), std::string::npos);
    Orders("0 speed 2\n0 pause\n");
    EXPECT_NE(game::BattleStateJson(1).find(R"("speed":2,"paused":true,"panels":["PausePanel"])"),
              std::string::npos);
    TurretMenu().gameObject().SetActive(true);
    // The menu was opened after the pause and yet stands first, so the list does not run from the
    // oldest panel to the newest.
    EXPECT_NE(game::BattleStateJson(1).find(R"("panels":["ChooseWhatTurretToBuildPanel","PausePanel"])"),
              std::string::npos);
}

// This button stands outside the group of speed buttons. It changes both the chosen and the
// running speed, but the highlight belongs to the group and stays at "x1".
TEST_F(TopPanelBattle, ASpeedButtonOfItsOwnSetsTheSpeedButLeavesTheHighlight) {
    auto* button = world->CreateObject("SpeedTwo")->AddComponent<game::GameSpeedButton>();
    button->speed = 2;
    button->SpeedButtonPress();
    EXPECT_EQ(Battle().timeScale, 2);
    EXPECT_EQ(engine::Time::timeScale(), 2);
    EXPECT_EQ(Selected(), "x1");
}

// Levels are stored from zero and shown from one. Difficulty 0 is Medium and 1 is Easy, so the
// numbers do not rise with the difficulty; a number without a name leaves the text empty after the
// colon.
TEST_F(TopPanelBattle, ThePausePanelNamesTheLevelFromOneAndTheDifficulty) {
    EXPECT_EQ(game::PausePanel::LevelText(0), "Level 1");
    EXPECT_EQ(game::PausePanel::LevelText(4), "Level 5");
    const struct {
        int difficulty;
        const char* text;
    } cases[] = {
        {0, "Difficulty: Medium"}, {1, "Difficulty: Easy"}, {2, "Difficulty: Hard"}, {3, "Difficulty: "}};
    for (const auto& c : cases) EXPECT_EQ(game::PausePanel::DifficultyText(c.difficulty), c.text);
    // Set before the click, because the panel's texts are read right after it with no frame in
    // between.
    Battle().levelDifficulty = 2;
    Panel().ClickPauseButton();
    auto* pause = Names().battleScreenPausePanel->GetComponent<game::PausePanel>();
    EXPECT_EQ(pause->levelText->text(), "Level 2");
    EXPECT_EQ(pause->difficultyText->text(), "Difficulty: Hard");
}

}  // namespace
