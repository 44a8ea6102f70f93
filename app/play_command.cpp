/*
 * Turns the arguments of play into options and runs the window for one of four modes: a replay,
 * the stress battle, the demo scene, or a battle or session played by hand. Each mode passes
 * RunWindow a callback that builds the world, and the modes with a battle add one that finishes
 * their work before the window closes. The callbacks share locals of the calling function by
 * reference, so those locals must outlive RunWindow. Its nonzero code wins over failures noted
 * along the way, which otherwise give 1.
 */
#include "app/play_command.h"

#include <algorithm>
#include <ctime>
#include <memory>

#include "app/replay_source.h"
#include "app/scratch_data_folder.h"
#include "app/sim_options.h"
#include "engine/log.h"
#include "engine/render/demo/demo_scene.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "game/core/battle_data.h"
#include "game/level/battle_state_json.h"
#include "game/level/stress_battle.h"
#include "game/replay/replay_folder.h"
#include "game/replay/replay_player.h"
#include "game/replay/replay_recorder.h"
#include "game/replay/replay_start.h"

#if TAVRENHOLD_HAVE_SDL
#include "platform/sdl/sdl_window.h"
#endif

namespace app {

void PrintPlayHelp(std::ostream& out) {
    out << "usage: tavrenhold play [options]\n"
           "The game in a window (F11: fullscreen), opening on the menus. Exits with 3 when no\n"
           "window can be opened. What is played here is recorded as a replay beside the level\n"
           "saves (the newest ten are kept); tavrenhold sim --replay FILE plays one back headless.\n"
           "\n"
           "  --level L       open a new battle of level L (0 to 4) at once instead of the menus\n"
           "  --difficulty D  its difficulty: 0 medium, 1 easy, 2 hard (default 0)\n"
           "  --seed S        seed of the random generator (default: a fresh one)\n"
           "  --record F      record the battle's replay to F instead\n"
           "  --no-record     record no replay\n"
           "  --replay F      show the replay F instead of a battle played by hand\n"
           "  --state-json F  write the battle state as JSON to F when the window closes\n"
           "  --stress        the stress battle of the benchmarks: 400 robots, 300 bugs and 25\n"
           "                  turrets firing (seed 1 unless --seed says), recorded nowhere\n"
           "  --demo          the renderer's demo scene instead of the game\n"
           "  --frames N      close after N frames\n"
           "  --frame-stats   on closing, print the median, 90th and 99th percentile frame time and\n"
           "                  the draw calls per frame\n"
           "  --help          this text\n";
}

// Play's own options are read in the loop, the numeric ones are collected for sim's parser, and
// combinations are judged last, when everything given is known. --help returns at once, so a bad
// option before it is still reported but one after it is not.
std::optional<PlayOptions> ParsePlayOptions(const std::vector<std::string>& args, bool& help,
                                            std::string& error) {
    PlayOptions o;
    help = false;
    // Numbers follow sim's rules, so both commands take the same values.
    std::vector<std::string> simArgs;
    // These record that an option was typed, which its value cannot tell: --difficulty 0 equals
    // the default, yet must still be refused beside --replay.
    bool levelGiven = false, difficultyGiven = false, seedGiven = false;
    // Takes the index by reference so that the loop skips the value. After the step forward the
    // option's name is at i - 1, which the second message uses.
    auto path = [&](std::size_t& i, std::optional<std::string>& into) {
        if (i + 1 >= args.size()) {
            error = "play: " + args[i] + " needs a value";
            return false;
        }
        const std::string& v = args[++i];
        // Refusing a leading dash catches a forgotten value: '--record --demo' is an error rather
        // than a recording to a file named --demo.
        if (v.empty() || v.front() == '-') {
            error = "play: bad value '" + v + "' for " + args[i - 1];
            return false;
        }
        into = v;
        return true;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            help = true;
            return o;
        }
        if (a == "--demo") {
            o.demo = true;
        } else if (a == "--stress") {
            o.stress = true;
        } else if (a == "--frame-stats") {
            o.frameStats = true;
        } else if (a == "--no-record") {
            o.noRecord = true;
        } else if (a == "--record") {
            if (!path(i, o.record)) return std::nullopt;
        } else if (a == "--replay") {
            if (!path(i, o.replay)) return std::nullopt;
        } else if (a == "--state-json") {
            if (!path(i, o.stateJson)) return std::nullopt;
        } else if (a == "--frames" || a == "--level" || a == "--difficulty" || a == "--seed") {
            levelGiven |= a == "--level";
            difficultyGiven |= a == "--difficulty";
            seedGiven |= a == "--seed";
            // sim's parser says which option lacks its value.
            simArgs.push_back(a);
            // The value goes along whatever it looks like, so that sim's parser judges it and this
            // loop does not mistake it for an option.
            if (i + 1 < args.size()) simArgs.push_back(args[++i]);
        } else {
            error = "play: unknown option '" + a + "' (see tavrenhold play --help)";
            return std::nullopt;
        }
    }
    std::string simError;
    auto parsed = ParseSimOptions(simArgs, simError);
    if (!parsed) {
        // Swaps the prefix before the first colon, so 'sim: text' becomes 'play: text'. The
        // message must contain a colon, because substr throws when find returns npos.
        error = "play" + simError.substr(simError.find(':'));
        return std::nullopt;
    }
    // Copied only when typed, so that sim's value for an absent --frames cannot replace the -1
    // that means run until closed.
    if (std::find(simArgs.begin(), simArgs.end(), "--frames") != simArgs.end()) o.frames = parsed->frames;
    if (levelGiven) o.level = parsed->level.value_or(0);
    o.difficulty = parsed->difficulty;
    o.seed = parsed->seed;
    // Later tests overwrite earlier ones, so one message comes out however many apply: '--demo
    // --stress --seed 3' meets the --demo rule first but reports the --stress one.
    const char* conflict = nullptr;
    if (o.record && o.noRecord) conflict = "--record and --no-record do not go together";
    if (o.demo && (o.record || o.replay || o.stateJson || levelGiven || difficultyGiven || seedGiven))
        conflict = "--demo shows no battle: it takes none of the battle's options";
    // Replay and demo are left out here because the rules around this one refuse --difficulty for
    // them with a fitting message.
    if (difficultyGiven && !levelGiven && !o.replay && !o.demo)
        conflict = "--difficulty needs --level (on the menus the settings choose it)";
    if (o.replay && (o.record || o.noRecord || levelGiven || difficultyGiven || seedGiven))
        conflict =
            "--replay takes the battle from its file and records nothing: --level, --difficulty, "
            "--seed, --record and --no-record do not go with it";
    // --seed is missing from this list on purpose of use: PlayStress() accepts one in place of its
    // fixed default.
    if (o.stress && (o.demo || o.record || o.replay || levelGiven || difficultyGiven))
        conflict =
            "--stress is a battle of its own, recorded nowhere: --level, --difficulty, --demo, --record "
            "and --replay do not go with it";
    if (conflict) {
        error = std::string("play: ") + conflict;
        return std::nullopt;
    }
    return o;
}

#if TAVRENHOLD_HAVE_SDL

namespace {

// The window as the options ask for it.
platform::sdl::WindowOptions Window(const PlayOptions& options) {
    platform::sdl::WindowOptions window;
    window.maxFrames = options.frames;
    window.printFrameStats = options.frameStats;
    return window;
}

// Having no path counts as success. Callers run it from beforeClose, while there is still a world
// whose battle can be written.
bool WriteState(const std::optional<std::string>& path, std::uint64_t seed, std::ostream& err) {
    if (!path) return true;
    std::string error;
    if (game::WriteBattleStateJson(*path, seed, &error)) return true;
    err << "play: cannot write the battle state: " << error << '\n';
    return false;
}

// Plays by hand, on the given level or from the menus. The recorder is made in the build callback,
// once the header exists, and finished in beforeClose, so it is owned out here where both can
// reach it.
int PlayBattle(const PlayOptions& options, std::ostream& err,
               const std::function<void(engine::World&)>& alsoBuild) {
    // Chosen once up front, so that the battle, the replay's header and the state file all carry
    // the same seed.
    const std::uint64_t seed = options.seed ? *options.seed : game::FreshSeed();
    std::unique_ptr<game::ReplayRecorder> recorder;
    bool failed = false;
    platform::sdl::WindowOptions window = Window(options);
    window.beforeClose = [&](engine::World&) {
        // The replay's end first; the state file is of the battle as the replay ends.
        if (recorder) recorder->Finish();
        // The recorder was given the world, so it is let go while that world still exists.
        recorder.reset();
        failed = !WriteState(options.stateJson, seed, err);
    };
    const int code = platform::sdl::RunWindow(
        window,
        [&](engine::World& world) {
            const game::ReplayHeader header =
                options.level ? game::BeginRecordableBattle(world, *options.level, options.difficulty, seed)
                              : game::BeginRecordableSession(world, seed);
            if (!options.noRecord) {
                const std::string folder = engine::Storage::PersistentDataPath();
                // The level comes from the header, not the options, because a session opened on
                // the menus has no options.level.
                const std::string path = options.record
                                             ? *options.record
                                             : game::NewReplayPath(folder, header.level, std::time(nullptr));
                recorder = std::make_unique<game::ReplayRecorder>(world, header, path);
                // A recorder that could not start recording does not stop the game; only the log
                // line is left out.
                if (recorder->Recording()) engine::Debug::Log("replay: recording to " + path);
                // Old replays are cleared only when the new one went into that same folder; a file
                // chosen with --record leaves the folder alone.
                if (!options.record) game::RemoveOldReplays(folder);
            }
            if (alsoBuild) alsoBuild(world);
        },
        err);
    // Does nothing when beforeClose has already released the recorder; it covers a window that
    // ended without calling it.
    recorder.reset();
    // The window's own code goes first, so a 3 for no window is not turned into a 1.
    if (code != 0) return code;
    return failed ? 1 : 0;
}

// Plays a recording in a window: the file is read and the save folder made before anything opens,
// then the player sets the length of each frame. Divergence from the recording or an unwritten
// state file makes the result 1.
int ShowReplay(const PlayOptions& options, std::ostream& err,
               const std::function<void(engine::World&)>& alsoBuild) {
    std::string error;
    std::optional<game::Replay> replay = ReadReplayFile(*options.replay, error);
    if (!replay) {
        err << "play: cannot replay " << *options.replay << ": " << error << '\n';
        return 1;
    }
    if (std::string note = VersionNote(*options.replay, *replay); !note.empty())
        err << "play: " << note << '\n';
    // The replay's pauses save as the game does; those saves go to a folder of their own.
    ScratchDataFolder scratch;
    if (scratch.path().empty()) {
        err << "play: " << scratch.error() << '\n';
        return 1;
    }
    std::unique_ptr<game::ReplayPlayer> player;
    bool failed = false;
    platform::sdl::WindowOptions window = Window(options);
    // The window opens at the recorded screen's size, just as RunReplay() sets the screen for a
    // headless playback.
    window.width = replay->header.screenWidth;
    window.height = replay->header.screenHeight;
    window.title = "Tavrenhold: replay of " + *options.replay;
    // Replaces the window's frame time with the recorded one. No player yet, or no frame left,
    // gives false and leaves seconds untouched.
    window.driveFrames = [&](engine::World&, float& seconds) {
        std::optional<float> next = player ? player->NextFrame() : std::nullopt;
        if (next) seconds = *next;
        return next.has_value();
    };
    window.beforeClose = [&](engine::World&) {
        if (player && !player->divergence().empty()) {
            err << "play: " << player->divergence() << '\n';
            // Parting from the recording is a failure, whereas a recording that was cut off only
            // gets a note here; RunReplay() counts both as failures.
            failed = true;
        } else if (player && player->AllPlayed() && !replay->complete) {
            const game::BattleData* battle = game::BattleData::ExistingInstance();
            err << "play: "
                << CutNote(*options.replay, *replay,
                           battle ? static_cast<double>(battle->timeSinceRoundStart) : 0.0)
                << '\n';
        }
        player.reset();
        // The |= keeps a divergence noted above even if the state file is written well; a plain
        // assignment would forget it.
        failed |= !WriteState(options.stateJson, replay->header.seed, err);
    };
    const int code = platform::sdl::RunWindow(
        window,
        [&](engine::World& world) {
            // Installed before the battle begins, so that no save of the replay can reach the
            // player's folder. The player comes after the battle it is to drive.
            scratch.Install();
            game::BeginReplayedBattle(world, replay->header);
            player = std::make_unique<game::ReplayPlayer>(world, *replay);
            if (alsoBuild) alsoBuild(world);
        },
        err);
    player.reset();
    if (code != 0) return code;
    return failed ? 1 : 0;
}

// The stress battle in a window. Nothing is recorded: a replay could not rebuild it. Its pauses
// save as the game does, into a folder of their own: it must never become the player's level 0.
int PlayStress(const PlayOptions& options, std::ostream& err,
               const std::function<void(engine::World&)>& alsoBuild) {
    const std::uint64_t seed = options.seed.value_or(game::kStressSeed);
    ScratchDataFolder scratch;
    if (scratch.path().empty()) {
        err << "play: " << scratch.error() << '\n';
        return 1;
    }
    // ready is set while the world is built and read after the window has closed. It starts false,
    // so the window's code is checked first: without a window the battle may never have been
    // tried.
    bool ready = false, failed = false;
    platform::sdl::WindowOptions window = Window(options);
    window.title = "Tavrenhold: stress battle";
    window.beforeClose = [&](engine::World&) { failed = !WriteState(options.stateJson, seed, err); };
    const int code = platform::sdl::RunWindow(
        window,
        [&](engine::World& world) {
            scratch.Install();
            // Only readiness is kept from this temporary; the battle itself goes on in the world.
            ready = game::StressBattle(world, game::kStressTurrets, seed).ready();
            if (alsoBuild) alsoBuild(world);
        },
        err);
    if (code != 0) return code;
    if (!ready) {
        err << "play: the stress battle did not become ready\n";
        return 1;
    }
    return failed ? 1 : 0;
}

}  // namespace

#endif

// The parser refuses most mixtures of these modes, so the order matters mainly for options filled
// in by code: replay goes before stress, and stress before demo.
int RunPlay(const PlayOptions& options, std::ostream& err,
            const std::function<void(engine::World&)>& alsoBuild) {
#if TAVRENHOLD_HAVE_SDL
    if (options.replay) return ShowReplay(options, err, alsoBuild);
    if (options.stress) return PlayStress(options, err, alsoBuild);
    if (!options.demo) return PlayBattle(options, err, alsoBuild);
    // The demo has no battle to record or write out, so it needs no beforeClose and its result is
    // the window's code alone.
    platform::sdl::WindowOptions window = Window(options);
    return platform::sdl::RunWindow(
        window,
        [&](engine::World& world) {
            engine::demo::BuildDemoScene(world);
            if (alsoBuild) alsoBuild(world);
        },
        err);
#else
    (void)options;
    (void)alsoBuild;
    err << "tavrenhold: no window could be opened (this build has no window backend; use 'tavrenhold sim')\n";
    return 3;
#endif
}

}  // namespace app
