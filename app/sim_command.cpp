#include "app/sim_command.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/event_lines.h"
#include "app/offscreen_view.h"
#include "app/play_again.h"
#include "app/replay_command.h"
#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/random.h"
#include "engine/render/demo/demo_scene.h"
#include "engine/render/screen.h"
#include "engine/storage.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/autopilot/autopilot.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/level/battle_runner.h"
#include "game/level/battle_state_json.h"
#include "game/level/stress_battle.h"
#include "game/persistence/battle_level_saver.h"
#include "game/persistence/battle_resume.h"
#include "game/replay/battle_checksum.h"
#include "game/scene/game_scene.h"
#include "game/ui/battle/player_orders.h"
#include "game/ui/menu/menu_orders.h"
#include "platform/null/null_platform.h"

namespace app {

namespace {

// Game time depends on this step and the time scale, not on the clock, so a run may go faster or
// slower than real time.
constexpr float kFrameSeconds = 1.0f / 60.0f;
// An orders file is a script written by hand or by a tool; anything this large is a mistake.
constexpr std::size_t kLargestOrdersFile = 16u << 20;

// Reads and parses a script of orders ('what' names it in the error line) into 'into'. 0 when
// it was read (or none was asked for), else the exit code after one line on err: 1 for a file
// that cannot be read, 2 for a line that cannot be parsed.
template <class Order, class Parse>
int ReadScript(const std::optional<std::string>& path, const char* what, Parse parse,
               std::vector<Order>& into, std::ostream& err) {
    if (!path) return 0;
    std::string error;
    std::optional<std::string> text = engine::Storage::ReadFile(*path, kLargestOrdersFile, &error);
    if (!text) {
        err << "sim: cannot read the " << what << " " << *path << ": " << error << '\n';
        return 1;
    }
    auto parsed = parse(*text, *path, error);
    if (!parsed) {
        err << "sim: " << error << '\n';
        return 2;
    }
    into = std::move(*parsed);
    return 0;
}

}  // namespace

int RunSim(const SimOptions& options, std::ostream& out, std::ostream& err) {
    if (options.replay) return RunReplay(options, out, err);
    if (options.screenshot && !OffscreenView::Available()) {
        err << "sim: this build cannot draw screenshots (built without SDL)\n";
        return 1;
    }
    std::vector<game::PlayerOrder> orders;
    std::vector<game::MenuOrder> menuOrders;
    if (int code = ReadScript(options.orders, "orders", game::ParsePlayerOrders, orders, err)) return code;
    if (int code = ReadScript(options.menuScript, "menu script", game::ParseMenuOrders, menuOrders, err))
        return code;
    platform::NullServices services;
    engine::Application::SetServices(&services);
    if (options.dataDir) engine::Storage::SetPersistentDataPath(*options.dataDir);
    if (options.seed) engine::Random::InitState(*options.seed);

    std::int64_t frames = options.frames;
    if (options.seconds) {
        // Game seconds at the chosen speed; at speed 0 game time stands still, so count frames.
        double perFrame = kFrameSeconds * (options.speed > 0 ? options.speed : 1.0f);
        frames = static_cast<std::int64_t>(std::ceil(*options.seconds / perFrame - 1e-9));
    }

    auto started = std::chrono::steady_clock::now();
    std::size_t objects = 0, components = 0;
    double gameTime = 0;
    int creationFrames = 0;
    int stressFrames = 0;
    // The stress battle is always built from a known state: seed 1 unless told otherwise.
    const std::optional<std::uint64_t> seed =
        options.stress ? options.seed.value_or(game::kStressSeed) : options.seed;
    std::optional<double> resumedAt;
    std::optional<int> battles;
    double battleSeconds = 0;
    bool failed = false;
    {
        // The game's screen is a phone's unless the camera itself is photographed at another
        // size; cameras size themselves from the screen when the scene starts.
        const bool map = options.ShowsMap();
        if (map) {
            engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        } else {
            engine::Screen::SetSize(options.ViewWidth(), options.ViewHeight());
        }
        std::unique_ptr<OffscreenView> view;
        if (options.screenshot)
            view = std::make_unique<OffscreenView>(options.ViewWidth(), options.ViewHeight());
        bool shot = false;
        auto takeShot = [&](engine::World& w) {
            std::string error;
            shot = true;
            if (!view->CaptureBattle(w, *options.screenshot, map, options.ViewWidth(), options.ViewHeight(),
                                     error)) {
                err << "sim: screenshot failed: " << error << '\n';
                failed = true;
            }
        };

        engine::World world;
        // Orders are taps: they take the same input path as a finger on the window.
        engine::InputSystem input(world);
        std::optional<EventLines> events;
        if (options.events) events.emplace();
        game::PlayerOrders player(std::move(orders), input);
        game::MenuOrders hands(std::move(menuOrders), input);
        std::optional<game::Autopilot> autopilot;
        if (options.autopilot)
            autopilot.emplace(game::AutopilotStyle{options.autopilotSkill, options.autopilotFighting});
        if (options.demo) {
            engine::demo::BuildDemoScene(world);
        } else if (options.stress) {
            game::StressBattle stress(world, game::kStressTurrets, *seed);
            stressFrames = stress.setUpFrames();
            if (!stress.ready()) {
                err << "sim: the stress battle did not become ready\n";
                failed = true;
            }
        } else {
            game::BuildGameScene(world);
        }
        if (options.level) {
            creationFrames =
                game::CreateLevelAndRunUntilReady(world, *options.level, options.difficulty, kFrameSeconds);
            if (creationFrames < 0) {
                err << "sim: the battle of level " << *options.level << " did not become ready\n";
                failed = true;
            }
        }
        if (options.resume) {
            if (std::string why = game::ResumeSavedBattle(*options.resume); !why.empty()) {
                err << "sim: cannot resume level " << *options.resume << ": " << why << '\n';
                failed = true;
            } else {
                resumedAt = game::BattleData::Instance()->timeSinceRoundStart;
            }
        }
        engine::Time::SetTimeScale(options.speed);
        game::BattleData* battle = game::BattleData::Instance();
        // A whole speed the speed buttons offer is the battle's chosen speed too, so that a
        // panel closed during the run gives the battle this speed back.
        if (options.HasBattle() && (options.speed == 1 || options.speed == 2 || options.speed == 3))
            battle->timeScale = options.speed;
        // The save is made between frames: after the first frame that brings battle time to T,
        // or before the first frame when it is there already. Battle time is a float summed
        // frame by frame, so "there" is within half a frame; a run of T seconds saved at T thus
        // saves the state it ends in.
        bool saveDone = false;
        auto saveWhenDue = [&] {
            if (!options.saveAt || saveDone ||
                battle->timeSinceRoundStart + kFrameSeconds / 2 < *options.saveAt)
                return;
            saveDone = true;
            game::BattleLevelSaver* saver = game::BattleLevelSaver::Instance();
            const std::string why = saver->WhyTheBattleCannotBeSaved();
            if (!saver->SaveCurretnLevelProgress()) {
                err << "sim: the battle was not saved at " << battle->timeSinceRoundStart
                    << " s: " << (why.empty() ? "the file could not be written (see the log)" : why) << '\n';
                failed = true;
            }
        };
        const bool playing = options.HasBattle() && !failed;
        const bool scripted = options.menuScript.has_value();
        game::NamesHolder* names = game::NamesHolder::ExistingInstance();
        // The events carry a checksum of the battle every 10 s, as a replay's file does.
        game::BattleChecksums checksums;
        std::optional<PlayAgain> again;
        if (playing && options.playAgain) again.emplace(input, options.speed);
        std::int64_t ran = 0;
        for (; ran < frames && !failed && !engine::Application::QuitRequested(); ++ran) {
            if (playing) {
                if (ran == 0) saveWhenDue();
                // The autopilot looks again once its last orders are carried out, and plays every
                // battle of the run; the orders of a file are the first battle's.
                if (autopilot && player.Finished())
                    for (game::PlayerOrder& order : autopilot->Decide(battle->timeSinceRoundStart))
                        player.Append(std::move(order));
                if (autopilot || !again || again->Battles() == 1)
                    player.CarryOutDueOrders(battle->timeSinceRoundStart);
            }
            if (scripted) hands.CarryOutDueOrders(static_cast<double>(ran) * kFrameSeconds);
            world.Frame(kFrameSeconds);
            if ((playing || scripted) && events) checksums.AfterFrame();
            if (playing) saveWhenDue();
            if (view && !shot && options.screenshotAt && world.time().time + 1e-9 >= *options.screenshotAt)
                takeShot(world);
            if (again) {
                if (std::string why = again->AfterFrame(); !why.empty()) {
                    err << "sim: " << why << '\n';
                    failed = true;
                    ++ran;
                    break;
                }
            }
            // A lost battle is over: the run ends on the frame that lost it, unless it is played
            // again. So does a battle the player left for the menus. A menu script goes on to
            // whatever its taps choose next.
            const bool battleLeft = names && names->battleScreen && !names->battleScreen->activeSelf();
            if (playing && ((battle->gameOver && !again) || battleLeft)) {
                ++ran;
                break;
            }
        }
        frames = ran;
        if (playing && !failed) {
            if (frames == 0) saveWhenDue();
            if (options.saveAt && !saveDone) {
                err << "sim: the run ended at " << battle->timeSinceRoundStart << " s of battle time, before "
                    << *options.saveAt
                    << " s: nothing was saved (battle time trails game time a little; run a "
                    << "frame or two longer)\n";
                failed = true;
            }
        }
        if (view && !shot && !failed) {
            if (options.screenshotAt && world.time().time + 1e-9 < *options.screenshotAt)
                err << "sim: the run ended before " << *options.screenshotAt
                    << " s; screenshot taken at the end\n";
            takeShot(world);
        }
        if (options.stateJson && !failed) {
            std::string error;
            if (!game::WriteBattleStateJson(*options.stateJson, seed, &error)) {
                err << "sim: cannot write the battle state: " << error << '\n';
                failed = true;
            }
        }
        if (events && !failed) {
            std::string error;
            if (!engine::Storage::WriteFileAtomic(*options.events, events->text, &error)) {
                err << "sim: cannot write the events: " << error << '\n';
                failed = true;
            }
        }
        engine::Time::SetTimeScale(1);
        objects = world.LiveObjectCount();
        components = world.LiveComponentCount();
        gameTime = world.time().time;
        if (again) {
            battles = again->Battles();
            battleSeconds = again->BattleSeconds();
        }
    }
    engine::Application::SetServices(nullptr);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();

    char line[320];
    std::snprintf(line, sizeof line,
                  "sim: %lld frames, %.2f s game time, %zu objects, %zu components, %.1f ms",
                  static_cast<long long>(frames), gameTime, objects, components, ms);
    out << line;
    if (options.level && creationFrames > 0)
        out << ", level " << *options.level << " difficulty " << options.difficulty << " ready after "
            << creationFrames << " frames";
    if (options.stress && stressFrames > 0)
        out << ", stress battle of " << game::kStressRobots << " robots, " << game::kStressBugs
            << " bugs and " << game::kStressTurrets << " turrets ready after " << stressFrames << " frames";
    if (options.resume && resumedAt) {
        std::snprintf(line, sizeof line, ", level %d resumed at %.2f s of battle time", *options.resume,
                      *resumedAt);
        out << line;
    }
    if (battles) {
        std::snprintf(line, sizeof line, ", %d battles, %.2f s battle time", *battles, battleSeconds);
        out << line;
    }
    out << '\n';
    return failed ? 1 : 0;
}

}  // namespace app
