// The game from its launch in the window (SDL's dummy video driver, no display), played by
// synthetic SDL events as a player's fingers would make them: the main menu, a level-0 battle
// from its button, the quit to the menu, the resume from the level button; recorded from the
// launch and replayed headless to the same state. And a battle lost to its game-over screen, its
// score, and the way back to the menu.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/play_command.h"
#include "engine/component.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/core/battle_data.h"
#include "game/core/names_holder.h"
#include "game/ui/battle/quit_to_menu_panel.h"
#include "game/ui/battle/top_panel.h"
#include "game/ui/menu/menu_button.h"
#include "game/ui/menu/menu_manager.h"
#include "sim_run.h"

namespace {

using json = nlohmann::json;

// A finger's place on the window for a touch area, as a share of the window from its top left.
struct Place {
    float x = 0, y = 0;
};
Place PlaceOf(const engine::TouchArea* area) {
    if (!area) return {};
    const engine::Vector3 centre = area->transform().TransformPoint({area->offset.x, area->offset.y, 0});
    const engine::Vector2 p = engine::Camera::MainView().WorldToScreenPoint(centre);
    return {p.x / static_cast<float>(engine::Screen::width()),
            1 - p.y / static_cast<float>(engine::Screen::height())};
}

void Finger(Uint32 type, Place at) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 1;
    e.tfinger.x = at.x;
    e.tfinger.y = at.y;
    SDL_PushEvent(&e);
}

engine::TouchArea* AreaOf(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->GetComponent<engine::TouchArea>() : nullptr;
}

// The player's fingers: each step waits for its screen, then taps one control (down, and up two
// frames later), and the next step waits for what that tap brings.
class Fingers : public engine::Component {
public:
    struct Step {
        const char* waitsFor;                         // the screen (registry name) the step needs shown
        int framesOnIt;                               // frames to look at it first
        std::function<engine::TouchArea*()> control;  // what to tap; nullptr: act instead
        std::function<void()> act;
    };
    std::vector<Step> steps;
    std::size_t done = 0;

    void Update() override {
        const game::MenuManager* manager = game::MenuManager::ExistingInstance();
        if (!manager || done >= steps.size()) return;
        if (upAt_ >= 0) {
            if (--upAt_ < 0) {
                Finger(SDL_FINGERUP, place_);
                ++done;
                onScreen_ = 0;
            }
            return;
        }
        const Step& step = steps[done];
        if (manager->TransitionIsRunning() || manager->ActiveScreenName() != step.waitsFor) {
            onScreen_ = 0;
            return;
        }
        if (++onScreen_ < step.framesOnIt) return;
        if (step.act) {
            step.act();
            ++done;
            onScreen_ = 0;
            return;
        }
        engine::TouchArea* area = step.control();
        if (!area || !area->isActiveAndEnabled()) return;
        place_ = PlaceOf(area);
        Finger(SDL_FINGERDOWN, place_);
        upAt_ = 2;
    }

private:
    int onScreen_ = 0;
    int upAt_ = -1;
    Place place_;
};

game::NamesHolder& Names() { return *game::NamesHolder::Instance(); }
engine::TouchArea* LevelCard(int level) {
    return AreaOf(Names().levelButtonArray[static_cast<std::size_t>(level)]);
}
engine::TouchArea* ResumeOnCard(int level) {
    auto* button =
        Names().levelButtonArray[static_cast<std::size_t>(level)]->GetComponent<game::MenuButton>();
    return AreaOf(button->loadButton);
}
engine::TouchArea* QuitButton() {
    return Names().battleScreenTopMenuPanel->GetComponent<game::TopPanel>()->quitButton.Get();
}
engine::TouchArea* QuitOK() {
    return Names().battleScreenQuitToMenuPanel->GetComponent<game::QuitToMenuPanel>()->okButton.Get();
}
engine::TouchArea* Named(engine::SceneObject* under, const std::string& name) {
    if (!under) return nullptr;
    if (under->name() == name) return under->GetComponent<engine::TouchArea>();
    for (engine::SceneObject* child : under->transform().children())
        if (engine::TouchArea* found = Named(child, name)) return found;
    return nullptr;
}

struct WindowRun {
    int code = 0;
    std::string errors;
    json state;
    std::size_t stepsDone = 0, steps = 0;
};

WindowRun Play(app::PlayOptions options, const std::function<void(Fingers&)>& plan) {
    const std::string stateFile = app_test::Temp("menu_window_state.json");
    options.stateJson = stateFile;
    std::ostringstream err;
    Fingers* fingers = nullptr;
    WindowRun run;
    run.code = app::RunPlay(options, err, [&](engine::World& world) {
        fingers = world.CreateObject("TestFingers")->AddComponent<Fingers>();
        plan(*fingers);
        run.steps = fingers->steps.size();
    });
    // The fingers went with the world: what they did is in the state and the events.
    run.errors = err.str();
    const std::string text = app_test::Read(stateFile);
    if (!text.empty()) run.state = json::parse(text);
    std::remove(stateFile.c_str());
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    return run;
}

TEST(MenuWindow, FromTheLaunchIntoABattleOutToTheMenuAndBackByItsResumeAndTheReplayAgrees) {
    app_test::PlayersHome home("menu_window_home");
    const std::string replayFile = app_test::Temp("menu_window.replay");
    app::PlayOptions options;
    options.seed = 4242;
    options.frames = 1500;
    options.record = replayFile;
    int stepsDone = 0;
    WindowRun run = Play(options, [&](Fingers& f) {
        f.steps = {
            {"mainMenuScreen", 20, [] { return LevelCard(0); }, {}},
            // The first battle's tutorial stands over it; the battle runs on beneath.
            {"battleScreen", 240, QuitButton, {}},
            {"battleScreen", 5, QuitOK, {}},
            {"mainMenuScreen", 20, [] { return ResumeOnCard(0); }, {}},
            {"battleScreen", 30, {}, [&stepsDone] { stepsDone = 4; }},
        };
    });
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(stepsDone, 4) << "the fingers did not get through";
    EXPECT_EQ(run.state["screen"]["shown"], "battleScreen");
    // The resumed battle goes on from where it was left (4 s in at speed 1), not from its start.
    EXPECT_GT(run.state["time"].get<double>(), 4.5);
    EXPECT_EQ(run.state["level"], 0);
    // The tutorial was shown but not finished: the next new battle brings it again.
    EXPECT_EQ(run.state["profile"]["tutorialToShow"], true);

    // The whole session replays headless to the same state file.
    const std::string replayed = app_test::Temp("menu_window_replayed.json");
    app_test::CliRun replay = app_test::Call({"sim", "--replay", replayFile, "--state-json", replayed});
    EXPECT_EQ(replay.code, 0) << replay.err;
    EXPECT_NE(replay.out.find("of a session from the menus"), std::string::npos) << replay.out;
    EXPECT_EQ(json::parse(app_test::Read(replayed)), run.state);
    std::remove(replayed.c_str());
    std::remove(replayFile.c_str());
}

TEST(MenuWindow, ALostBattleShowsItsScoreOnTheGameOverScreenAndGoesBackToTheMenu) {
    app_test::PlayersHome home("menu_window_home");
    app::PlayOptions options;
    options.seed = 7;
    options.frames = 900;
    options.noRecord = true;
    std::string gameOverScore, gameOverBest;
    WindowRun run = Play(options, [&](Fingers& f) {
        f.steps = {
            {"mainMenuScreen", 10, [] { return LevelCard(0); }, {}},
            // The last base falls, as the bugs' bites would bring it down.
            {"battleScreen",
             120,
             {},
             [] {
                 game::BattleData::Instance()->AddOre(321);
                 for (const auto& entry : game::BattleData::Instance()->baseList)
                     if (auto* base = entry ? entry->GetComponent<game::BaseScript>() : nullptr)
                         if (base->baseIsBought) base->TryToTakeDamage(1000000);
             }},
            {"battleScreen",
             30,
             {},
             [&] {
                 gameOverScore = Names().gameOverScoreText->GetComponent<engine::TextField>()->text();
                 gameOverBest =
                     Names().gameOverPreviousHighScoreText->GetComponent<engine::TextField>()->text();
             }},
            {"battleScreen", 5, [] { return Named(Names().gameOverScreen.Get(), "BackToMenu"); }, {}},
            {"mainMenuScreen", 30, {}, [] {}},
        };
    });
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(gameOverScore, "Score: 321");
    EXPECT_EQ(gameOverBest, "New high score!");
    EXPECT_EQ(run.state["screen"]["shown"], "mainMenuScreen");
    EXPECT_EQ(run.state["screen"]["panel"], "");
    EXPECT_EQ(run.state["profile"]["highScores"]["medium"][0], 321);
    // The battlefield was cleared behind the menu.
    EXPECT_TRUE(run.state["bases"].empty());
    // And the profile on file has the score for the next launch.
    EXPECT_TRUE(std::filesystem::exists(home.Saves() + "/gameSave.dat"));
}

}  // namespace
