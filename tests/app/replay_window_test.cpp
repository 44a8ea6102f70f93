// A battle played in the window (SDL's dummy video driver, no display) by synthetic SDL events,
// as a player's hands would make them: taps on the production panel, a mouse drag, a wheel turn,
// a two-finger pinch, the speed and pause keys, the focus going and coming back. Recorded by
// `play --record`, replayed headless by `sim --replay`: the state files are byte for byte the
// same; a replay cut in the middle plays to its cut and says so; a tap moved by one frame is
// reported parting from its recording at the right checksum.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "app/command_line.h"
#include "app/play_command.h"
#include "engine/component.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "game/core/game_data.h"
#include "game/core/names_holder.h"
#include "game/replay/replay_file.h"
#include "sim_run.h"

namespace {

constexpr int kFrames = 900;

// Where a control of the battle screen is now, in SDL's terms: a finger's place as a share of
// the window from its top left.
struct Place {
    float x = 0, y = 0;
};
Place PlaceOf(const engine::Ref<engine::SceneObject>& object) {
    const auto* area = object ? object->GetComponent<engine::TouchArea>() : nullptr;
    if (!area) return {};
    const engine::Vector3 centre = area->transform().TransformPoint({area->offset.x, area->offset.y, 0});
    const engine::Vector2 p = engine::Camera::MainView().WorldToScreenPoint(centre);
    return {p.x / static_cast<float>(engine::Screen::width()),
            1 - p.y / static_cast<float>(engine::Screen::height())};
}

void Finger(Uint32 type, SDL_FingerID finger, Place at) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = at.x;
    e.tfinger.y = at.y;
    SDL_PushEvent(&e);
}

void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

void Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

void Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

// Pushes the player's SDL events frame by frame from inside the window's world; each reaches the
// game in the frame after it was pushed, as a real event would.
class Hands : public engine::Component {
public:
    void Update() override {
        const int f = frame_++;
        const game::NamesHolder* names = game::NamesHolder::ExistingInstance();
        if (!names) return;
        auto tap = [&](int kind, int at) {
            if (f == at)
                Finger(SDL_FINGERDOWN, 1, PlaceOf(names->battleScreenBotProductionBackgroundSprite[kind]));
            if (f == at + 2)
                Finger(SDL_FINGERUP, 1, PlaceOf(names->battleScreenBotProductionBackgroundSprite[kind]));
        };
        auto key = [&](SDL_Keycode k, int at) {
            if (f == at || f == at + 2) Key(k, f == at);
        };
        tap(0, 60);
        tap(1, 70);
        if (f >= 100 && f <= 130) {
            const int x = 270 - 2 * (f - 100), y = 400 + 3 * (f - 100);
            Mouse(f == 100 ? SDL_MOUSEBUTTONDOWN : f == 130 ? SDL_MOUSEBUTTONUP : SDL_MOUSEMOTION, x, y);
        }
        if (f == 140) {
            SDL_Event e{};
            e.type = SDL_MOUSEWHEEL;
            e.wheel.preciseY = 1;
            e.wheel.y = 1;
            e.wheel.mouseX = 300;
            e.wheel.mouseY = 420;
            SDL_PushEvent(&e);
        }
        if (f >= 160 && f <= 190) {
            const float spread = 0.08f + 0.1f * static_cast<float>(f - 160) / 30;
            const Uint32 type = f == 160 ? SDL_FINGERDOWN : f == 190 ? SDL_FINGERUP : SDL_FINGERMOTION;
            Finger(type, 2, {0.5f - spread, 0.45f});
            Finger(type, 3, {0.5f + spread, 0.45f});
        }
        key(SDLK_3, 220);
        key(SDLK_SPACE, 300);
        key(SDLK_SPACE, 360);
        tap(0, 420);
        if (f == 500) Window(SDL_WINDOWEVENT_FOCUS_LOST);
        if (f == 530) Window(SDL_WINDOWEVENT_FOCUS_GAINED);
        key(SDLK_SPACE, 560);
        tap(1, 620);
    }

private:
    int frame_ = 0;
};

// The player's data folder of this test (SDL's per-user folder follows XDG_DATA_HOME), with a
// returning player's profile in it: the tutorial seen, so the pinch zooms.
class PlayersFolder : public app_test::PlayersHome {
public:
    PlayersFolder() : PlayersHome("replay_home") {
        engine::World world;
        game::GameData::Instance()->tutorialWasNotShownBefore = false;
        game::GameData::Instance()->SaveGameData1();
    }
};

class ReplayOfAWindowBattle : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new PlayersFolder;
        replayFile = app_test::Temp("window.replay");
        stateFile = app_test::Temp("window_state.json");
        app::PlayOptions options;
        options.level = 0;
        options.seed = 2027;
        options.frames = kFrames;
        options.record = replayFile;
        options.stateJson = stateFile;
        std::ostringstream err;
        code = app::RunPlay(options, err, [](engine::World& world) {
            world.CreateObject("TestHands")->AddComponent<Hands>();
        });
        errors = err.str();
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }
    static void TearDownTestSuite() {
        std::remove(replayFile.c_str());
        std::remove(stateFile.c_str());
        delete folder;
        folder = nullptr;
    }
    void SetUp() override { ASSERT_EQ(code, 0) << errors; }

    static game::Replay Decoded(const std::string& bytes) {
        std::string error;
        std::optional<game::Replay> replay = game::DecodeReplay(bytes, error);
        EXPECT_TRUE(replay) << error;
        return replay ? *replay : game::Replay{};
    }

    static PlayersFolder* folder;
    static std::string replayFile, stateFile, errors;
    static int code;
};
PlayersFolder* ReplayOfAWindowBattle::folder = nullptr;
std::string ReplayOfAWindowBattle::replayFile, ReplayOfAWindowBattle::stateFile,
    ReplayOfAWindowBattle::errors;
int ReplayOfAWindowBattle::code = 0;

TEST_F(ReplayOfAWindowBattle, ReplayedHeadlessItEndsInTheWindowsStateByteForByte) {
    const game::Replay replay = Decoded(app_test::Read(replayFile));
    EXPECT_TRUE(replay.complete);
    EXPECT_EQ(replay.frames.size(), static_cast<std::size_t>(kFrames));
    EXPECT_GE(replay.checksums.size(), 2u);
    const std::string replayed = app_test::Temp("replayed_state.json");
    app_test::CliRun run = app_test::Call({"sim", "--replay", replayFile, "--state-json", replayed});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string window = app_test::Read(stateFile), headless = app_test::Read(replayed);
    EXPECT_FALSE(window.empty());
    EXPECT_TRUE(window == headless) << "the window's state and the replay's differ";
    // The hands reached the game: robots made, the view moved and zoomed, speed 3 chosen.
    EXPECT_NE(window.find("\"robotsAlive\":4"), std::string::npos)
        << window.substr(window.find("\"robotsAlive\""), 20);
    EXPECT_NE(window.find("\"speed\":3"), std::string::npos);
    EXPECT_EQ(window.find("\"camera\":{\"x\":0,\"y\":0,\"zoom\":1}"), std::string::npos);
    std::remove(replayed.c_str());
}

TEST_F(ReplayOfAWindowBattle, CutInTheMiddleItPlaysToTheCutSaysSoAndMatchesTheWholeReplayThere) {
    const std::string bytes = app_test::Read(replayFile);
    const std::string cut = app_test::Temp("cut.replay"), cutState = app_test::Temp("cut_state.json"),
                      wholeState = app_test::Temp("whole_state.json");
    app_test::WriteBytes(cut, bytes.substr(0, bytes.size() / 2));
    app_test::CliRun run = app_test::Call({"sim", "--replay", cut, "--state-json", cutState});
    EXPECT_EQ(run.code, 1);
    std::smatch frames;
    ASSERT_TRUE(std::regex_search(run.err, frames, std::regex("was cut off after ([0-9]+) frames")))
        << run.err;
    EXPECT_NE(run.err.find("replayed up to the cut"), std::string::npos);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    const int n = std::stoi(frames[1]);
    EXPECT_GT(n, 100);
    EXPECT_LT(n, kFrames);
    app_test::CliRun whole = app_test::Call(
        {"sim", "--replay", replayFile, "--frames", std::to_string(n), "--state-json", wholeState});
    EXPECT_EQ(whole.code, 0) << whole.err;
    EXPECT_TRUE(app_test::Read(cutState) == app_test::Read(wholeState));
    for (const std::string& f : {cut, cutState, wholeState}) std::remove(f.c_str());
}

TEST_F(ReplayOfAWindowBattle, ATapMovedByOneFrameIsReportedPartingAtTheNextChecksum) {
    game::Replay changed = Decoded(app_test::Read(replayFile));
    // The finger lifted off the production panel after the first checksum comes a frame later.
    std::size_t at = changed.checksums.at(0).frames;
    while (at + 1 < changed.frames.size() &&
           !(changed.frames[at].events.size() == 1 &&
             changed.frames[at].events[0].type == engine::InputEvent::Type::POINTER_UP &&
             !changed.frames[at].events[0].isMouse && changed.frames[at + 1].events.empty()))
        ++at;
    ASSERT_LT(at + 1, changed.frames.size());
    std::swap(changed.frames[at].events, changed.frames[at + 1].events);
    const game::ReplayChecksum* expected = nullptr;
    for (const game::ReplayChecksum& c : changed.checksums)
        if (!expected && c.frames > at) expected = &c;
    ASSERT_NE(expected, nullptr);
    const std::string moved = app_test::Temp("moved.replay");
    app_test::WriteBytes(moved, game::EncodeReplay(changed));
    app_test::CliRun run = app_test::Call({"sim", "--replay", moved});
    EXPECT_EQ(run.code, 1);
    char where[96];
    std::snprintf(where, sizeof where,
                  "parts from its recording at %.2f s of battle time (frame %zu): ", expected->battleTime,
                  expected->frames);
    EXPECT_NE(run.err.find(where), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("the state differs in "), std::string::npos) << run.err;
    std::remove(moved.c_str());
}

}  // namespace
