// The side screens' links, the rate panel's asking once, and the first battle's tutorial.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/application.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/menu/credits_panel.h"
#include "game/ui/menu/link_targets.h"
#include "game/ui/menu/rate_game_panel.h"
#include "tests/game/ui/menu/menu_fixture.h"

namespace {

using menu_test::MenuFixture;

// Keeps the links the game asks to open.
class LinkRecorder final : public engine::PlatformServices {
public:
    // Reports success for every link, so the caller carries on as if the link had opened while no
    // browser starts.
    bool OpenURL(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

// Letters, digits and the marks - . _ ~ pass through; other bytes become % and two hex digits. Ü
// is two bytes in UTF-8 and so gives two escapes. The version goes through the same encoding: a
// bare & in "1.0 beta&2" would end the subject and begin another mail field.
TEST(SupportMail, TheWholeSubjectIsPercentEncodedVersionIncluded) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    const Case cases[] = {
        {"Bug report", "Bug%20report"},
        {"v.1.2-rc~3_x", "v.1.2-rc~3_x"},
        {"a&b=c?d#e/f+g", "a%26b%3Dc%3Fd%23e%2Ff%2Bg"},
        {"Ü", "%C3%9C"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::PercentEncode(c.text), c.encoded) << c.text;
    EXPECT_EQ(game::SupportMailLink("help@example.org", "1.0 beta&2"),
              "mailto:help@example.org?subject=Bug%20report%20for%20Tavrenhold%20v.1.0%20beta%262");
}

class SideScreens : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        engine::Application::SetServices(&links);
    }
    // The services pointer leads to a member of this fixture, so it is taken back before the
    // fixture goes; otherwise the next test would call into a destroyed recorder.
    void TearDown() override {
        engine::Application::SetServices(nullptr);
        MenuFixture::TearDown();
    }
    LinkRecorder links;
};

TEST_F(SideScreens, ALinkWithoutATargetHasNoButtonAndOneWithATargetOpensIt) {
    // This build has no targets: the credits show no link buttons.
    EXPECT_FALSE(Find(Names().creditsScreen.Get(), "Mail"));
    EXPECT_FALSE(Find(Names().creditsScreen.Get(), "PrivacyPolicy"));
    EXPECT_FALSE(Names().rateGamePanel);
    EXPECT_FALSE(Find(Names().mainMenuScreen.Get(), "OtherGames"));

    game::LinkTargets targets;
    targets.supportMail = "help@example.org";
    targets.privacyPolicy = "https://example.org/privacy";
    // A second credits screen goes into the same holder as the one without links. The presses
    // below search under the returned object, so they cannot land on the first screen.
    engine::SceneObject* credits =
        game::BuildCreditsScreen(*world, Names().menuScreensHolder.Get(), Names(), targets);
    Press(credits, "Mail");
    Press(credits, "PrivacyPolicy");
    ASSERT_EQ(links.opened.size(), 2u);
    EXPECT_EQ(links.opened[0], game::SupportMailLink("help@example.org", engine::Application::Version()));
    EXPECT_EQ(links.opened[1], "https://example.org/privacy");
}

// The first four rows each break one condition and keep the others: exactly 120 s is not yet
// enough, level two is locked, the answer is already given, or another screen is shown. The loop
// itself never hides the panel, so the asking row stands last and leaves it open for the Yes
// press.
TEST_F(SideScreens, TheRatePanelAsksOnTheMainMenuAfterTwoMinutesWithLevelTwoOpenAndOnceOnly) {
    engine::SceneObject* panel = game::BuildRateGamePanel(*world, Names().menuScreensHolder.Get(), Names(),
                                                          "https://example.org/store");
    struct Case {
        float seconds;
        bool levelTwoOpen, answered;
        const char* screen;
        bool asked;
    };
    const Case cases[] = {
        {120.0f, true, false, "main", false}, {120.5f, false, false, "main", false},
        {120.5f, true, true, "main", false},  {120.5f, true, false, "second", false},
        {120.5f, true, false, "main", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s " << c.screen);
        Manager().secondsTheGameIsTurnedOn = c.seconds;
        // The array counts levels from zero, so index 1 is level two.
        Profile().thisLevelIsUnlocked[1] = c.levelTwoOpen;
        Profile().generalBool1 = c.answered;
        Manager().SwitchScreenToThis(
            std::string(c.screen) == "main" ? Names().mainMenuScreen.Get() : Names().menuScreen2.Get(),
            false);
        EXPECT_EQ(panel->activeSelf(), c.asked);
    }
    // Yes opens the store, and the answer is on file at once.
    std::filesystem::remove(game::GameData::PrimaryPath());
    // With the primary file removed just before, a true flag after the relaunch points to a save
    // made by this press and not by an earlier step.
    Press(panel, "Yes");
    EXPECT_EQ(links.opened, std::vector<std::string>{"https://example.org/store"});
    EXPECT_FALSE(panel->activeSelf());
    Launch();
    EXPECT_TRUE(Profile().generalBool1);
}

TEST_F(SideScreens, SixOkPressesShowTheSixPanelsAndEndTheTutorialForGood) {
    Manager().chosenLevelID = 0;
    Manager().StartNewBattleOnTheChosenLevel();
    ThroughTheFade();
    game::TutorialManager* tutorial = game::TutorialManager::Instance();
    std::vector<int> shown;
    for (int press = 0; press < 6; ++press) {
        ASSERT_TRUE(tutorial->shownPanel()) << "press " << press;
        // The number is noted before the press, because OK moves the tutorial on to the next
        // panel.
        shown.push_back(tutorial->number);
        Frames(120);  // its OK button comes after a delay
        engine::SceneObject* ok = Find(tutorial->shownPanel(), "OK");
        ASSERT_TRUE(ok && ok->activeInHierarchy());
        ok->GetComponent<game::BattleButton>()->Press();
        Frames(1);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(tutorial->shownPanel());
    // The flag lives in the profile and not in the battle, so the second battle below starts
    // without panels.
    EXPECT_FALSE(Profile().tutorialWasNotShownBefore);
    // The next battle has none.
    Manager().LeaveBattleForTheMenu();
    // Leaving clears the battlefield a moment later, so some frames pass before the next battle
    // starts.
    Frames(10);
    Manager().StartNewBattleOnTheChosenLevel();
    ThroughTheFade();
    EXPECT_FALSE(tutorial->shownPanel());
}

}  // namespace
