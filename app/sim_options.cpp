/*
 * Turns the words of a sim command line into a SimOptions, or into one error line and no value.
 * Two tables drive the parse: one maps an option to a handler that checks and stores its value,
 * the other maps a flag to a setter. The loop walks the words once and notes which value-taking
 * options it met. Checks on combinations run only after the loop, so the order in which complete
 * options are typed does not decide whether they go together. The first check that fails supplies
 * the message.
 */
#include "app/sim_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "game/autopilot/autopilot.h"

namespace app {
namespace {

// Accepts the text only when the whole of it is one number in range for T. from_chars skips no
// leading blanks and takes no plus sign, so " 5" and "+5" are refused, and so is empty text. On
// trailing characters out has already been written, so callers must go by the result and not by
// out.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // For an int, "12x" stops at the x and "1e3" at the e: both convert without an error, and only
    // the test on ptr refuses them.
    return ec == std::errc() && ptr == end;
}

bool ParseDouble(const std::string& text, double& out) {
    if (!ParseNumber(text, out)) return false;
    // from_chars reads "inf" and "nan" as numbers. A NaN would slip through the range tests of the
    // handlers, since every comparison with it is false, so it has to be stopped here.
    return std::isfinite(out);
}

}  // namespace

// The defaults, ranges and stress battle counts in this text are plain literals. A changed limit
// in a handler, such as the highest level, has to be changed here by hand as well.
void PrintSimHelp(std::ostream& out) {
    out << "usage: tavrenhold sim [options]\n"
           "Runs the game headless as fast as the machine allows, at a fixed 1/60 s a frame,\n"
           "and prints a one-line summary.\n"
           "\n"
           "  --frames N      frames to run (default 600)\n"
           "  --seconds T     run T seconds of game time instead of a number of frames\n"
           "  --seed S        seed of the random generator, for replayable runs\n"
           "  --speed X       game speed (time scale), 0 to 3 (default 1)\n"
           "  --level L       start a new battle of level L (0 to 4) before the run\n"
           "  --difficulty D  its difficulty: 0 medium, 1 easy, 2 hard (default 0)\n"
           "  --resume L      resume the saved battle of level L (0 to 4) from the data folder\n"
           "                  instead of starting a new one\n"
           "  --save-at T     save the battle to its level's file at T seconds of battle time\n"
           "  --data-dir D    use D as the data folder (profile and saved battles) instead of\n"
           "                  the player's own\n"
           "  --state-json F  write the battle state as JSON to F at the end of the run\n"
           "  --orders F      carry out the player's orders of F (lines SECONDS VERB ARGS, see\n"
           "                  docs/sim.md) as taps on the battle's controls\n"
           "  --events F      write what happens in the battle to F, one JSON object a line\n"
           "  --autopilot     let the built-in player play the battle, through the same taps\n"
           "  --autopilot-skill N  its skill, 0 (a beginner) to 3 (default 3)\n"
           "  --autopilot-fighting K  what it fights with: all (default), fighters, defenders\n"
           "                  or cannons\n"
           "  --menu-script F start on the menus, as the game does, and carry out the player's\n"
           "                  hands of F from the launch on (lines SECONDS VERB ARGS: menu verbs\n"
           "                  such as tap-button NAME, choose-level L, back, and the battle's)\n"
           "  --replay F      play back the replay F (a battle recorded in a window) instead of a\n"
           "                  battle made here, all its frames unless --frames says fewer; exits 1\n"
           "                  when it parts from its recording or was cut off\n"
           "  --play-again    when the battle is lost, tap Play again on the game-over screen and\n"
           "                  go on in a new battle of the same level and difficulty (the orders\n"
           "                  apply to the first battle); the summary then counts the battles\n"
           "  --screenshot F  write a PNG of the view to F (drawn offscreen, no display needed)\n"
           "  --screenshot-at T  take it at T seconds of game time (default: at the end)\n"
           "  --view V        what the screenshot shows: camera, map (the whole map of a battle,\n"
           "                  the default with --level), or a size WxH in pixels (default 540x960,\n"
           "                  1120x1120 for the map); may be given twice\n"
           "  --stress        the stress battle of the benchmarks instead of a level: 400 robots,\n"
           "                  300 bugs and 25 turrets firing (seed 1 unless --seed says)\n"
           "  --demo          the renderer's demo scene instead of the game\n"
           "  --help          this text\n";
}

// Returns the options only when each word was understood and the combination can run. A repeated
// option overwrites its earlier value, so the last one counts.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error) {
    SimOptions o;
    bool difficultyGiven = false;
    // Names of the value-taking options met, in typed order and with repeats. The checks below
    // need it where a field holding its default cannot tell whether the option was typed. Flags
    // are not entered here.
    std::vector<std::string> given;
    // Each option takes one value; the handler says whether it was acceptable.
    using Handler = std::function<bool(const std::string&)>;
    // Handlers write straight into o through the captured reference, and one that refuses may have
    // written already: --frames 200000000 is stored before its range test fails. That does no harm
    // because a refusal makes the whole parse return nothing.
    const std::map<std::string, Handler> withValue = {
        {"--frames",
         [&](const std::string& v) {
             return ParseNumber(v, o.frames) && o.frames >= 0 && o.frames <= 100'000'000;
         }},
        {"--seconds",
         [&](const std::string& v) {
             double s = 0;
             // At speed 1 the upper bound comes to about 60 million frames, within the 100 million
             // that --frames allows.
             if (!ParseDouble(v, s) || s < 0 || s > 1e6) return false;
             // Kept apart from the frame count because the conversion depends on the speed, which
             // may come later on the line. RunSim lets seconds replace the frame count when both
             // are given.
             o.seconds = s;
             return true;
         }},
        {"--seed",
         [&](const std::string& v) {
             std::uint64_t s = 0;
             // The target is unsigned, so a seed with a minus sign is refused and does not wrap
             // round to a huge one.
             if (!ParseNumber(v, s)) return false;
             o.seed = s;
             return true;
         }},
        {"--speed",
         [&](const std::string& v) {
             double s = 0;
             // Tested as a double before it is narrowed: 3.00000001 is refused here, while as a
             // float it would have rounded to 3 and passed.
             if (!ParseDouble(v, s) || s < 0 || s > 3) return false;
             o.speed = static_cast<float>(s);
             return true;
         }},
        {"--level",
         [&](const std::string& v) {
             int l = 0;
             if (!ParseNumber(v, l) || l < 0 || l > 4) return false;
             o.level = l;
             return true;
         }},
        {"--difficulty",
         [&](const std::string& v) {
             return ParseNumber(v, o.difficulty) && o.difficulty >= 0 && o.difficulty <= 2;
         }},
        {"--resume",
         [&](const std::string& v) {
             int l = 0;
             if (!ParseNumber(v, l) || l < 0 || l > 4) return false;
             o.resume = l;
             return true;
         }},
        {"--save-at",
         [&](const std::string& v) {
             double s = 0;
             if (!ParseDouble(v, s) || s < 0 || s > 1e6) return false;
             o.saveAt = s;
             return true;
         }},
        {"--data-dir",
         [&](const std::string& v) {
             // A leading dash means the path was left out and the next option was taken for it, as
             // in "--data-dir --demo". The other options that take a path keep the same rule; a
             // file whose name does start with a dash can be given as ./-name.
             if (v.empty() || v.front() == '-') return false;
             o.dataDir = v;
             return true;
         }},
        {"--state-json",
         [&](const std::string& v) {
             if (v.empty() || v.front() == '-') return false;
             o.stateJson = v;
             return true;
         }},
        {"--orders",
         [&](const std::string& v) {
             if (v.empty() || v.front() == '-') return false;
             o.orders = v;
             return true;
         }},
        {"--menu-script",
         [&](const std::string& v) {
             if (v.empty() || v.front() == '-') return false;
             o.menuScript = v;
             return true;
         }},
        {"--events",
         [&](const std::string& v) {
             if (v.empty() || v.front() == '-') return false;
             o.events = v;
             return true;
         }},
        {"--replay",
         [&](const std::string& v) {
             if (v.empty() || v.front() == '-') return false;
             o.replay = v;
             return true;
         }},
        {"--screenshot",
         [&](const std::string& v) {
             if (v.empty() || v.front() == '-') return false;
             o.screenshot = v;
             return true;
         }},
        {"--screenshot-at",
         [&](const std::string& v) {
             double s = 0;
             if (!ParseDouble(v, s) || s < 0 || s > 1e6) return false;
             o.screenshotAt = s;
             return true;
         }},
        {"--autopilot-skill",
         [&](const std::string& v) {
             // The range is tested on the field itself, after the store; the bounds belong to the
             // autopilot, so a new skill level there needs no change here.
             return ParseNumber(v, o.autopilotSkill) &&
                    o.autopilotSkill >= game::AutopilotStyle::kLowestSkill &&
                    o.autopilotSkill <= game::AutopilotStyle::kHighestSkill;
         }},
        {"--autopilot-fighting",
         [&](const std::string& v) { return game::ParseAutopilotFighting(v, o.autopilotFighting); }},
        {"--view",
         [&](const std::string& v) {
             // The mode and the size go to separate fields, so "--view map --view 800x600" keeps
             // both, in either order.
             if (v == "camera" || v == "map") {
                 o.viewMode = v == "camera" ? SimOptions::ViewMode::CAMERA : SimOptions::ViewMode::MAP;
                 return true;
             }
             // Splits at the first x: 540x960 gives 540 and 960. In 540x960x2 the second part is
             // "960x2", which ParseNumber refuses, as it does the empty part in "x960".
             auto x = v.find('x');
             if (x == std::string::npos) return false;
             int w = 0, h = 0;
             if (!ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h)) return false;
             if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
             // Stored only once both sides have passed, so width and height are set as a pair.
             o.viewWidth = w;
             o.viewHeight = h;
             return true;
         }},
    };
    // Options without a value.
    const std::map<std::string, std::function<void()>> flags = {
        {"--help", [&] { o.help = true; }},
        {"-h", [&] { o.help = true; }},
        {"--demo", [&] { o.demo = true; }},
        {"--autopilot", [&] { o.autopilot = true; }},
        {"--stress", [&] { o.stress = true; }},
        {"--play-again", [&] { o.playAgain = true; }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (auto flag = flags.find(a); flag != flags.end()) {
            // A flag takes no value and leaves the next word to be read as an option. --help too
            // only sets its field: the rest of the line is still parsed and checked.
            flag->second();
            continue;
        }
        auto it = withValue.find(a);
        if (it == withValue.end()) {
            error = "sim: unknown option '" + a + "' (see tavrenhold sim --help)";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = "sim: " + a + " needs a value";
            return std::nullopt;
        }
        // Steps over the value so that the loop does not read it as an option. Whatever word comes
        // next is taken: "--level --demo" fails as a bad value for --level.
        const std::string& value = args[++i];
        // 0 is both the default and a valid choice, so the field alone cannot show that a
        // difficulty was asked for.
        if (a == "--difficulty") difficultyGiven = true;
        // Tells a typed 600 from the default 600; a replay plays all its frames unless a number
        // was asked for.
        if (a == "--frames") o.framesGiven = true;
        given.push_back(a);
        if (!it->second(value)) {
            error = "sim: bad value '" + value + "' for " + a;
            return std::nullopt;
        }
    }
    if (o.stress) {
        // The stress battle is made one way only; no other battle, script or save goes with it.
        for (const char* other : {"--level", "--resume", "--difficulty", "--replay", "--menu-script",
                                  "--orders", "--events", "--save-at"}) {
            // The search follows the list above and not the command line, so with several clashing
            // options the message names the one listed first.
            if (std::find(given.begin(), given.end(), other) == given.end()) continue;
            error = std::string("sim: ") + other + " does not go with --stress";
            return std::nullopt;
        }
        // A flag leaves no entry in given, so it is tested through its own field.
        if (o.demo) {
            error = "sim: --demo and --stress do not go together";
            return std::nullopt;
        }
    }
    // --frames is not among the refused options, since it only ends the playback sooner; --seconds
    // is.
    if (o.replay) {
        // The file holds the battle's start and every frame; nothing may change either.
        for (const char* other : {"--level", "--resume", "--difficulty", "--seed", "--speed", "--seconds",
                                  "--orders", "--save-at"}) {
            if (std::find(given.begin(), given.end(), other) == given.end()) continue;
            error = std::string("sim: ") + other +
                    " does not go with --replay (the battle comes from the replay)";
            return std::nullopt;
        }
        if (o.demo) {
            error = "sim: --demo and --replay do not go together";
            return std::nullopt;
        }
    }
    // --seed, --speed and --events may go with a menu script. --autopilot passes here but is
    // refused further down, because it needs a level or a resumed battle and both are ruled out by
    // this list.
    if (o.menuScript) {
        // The menus choose the battle; nothing may choose it beside them.
        for (const char* other :
             {"--level", "--resume", "--difficulty", "--orders", "--save-at", "--replay", "--demo"}) {
            if (std::find(given.begin(), given.end(), other) == given.end()) continue;
            error = std::string("sim: ") + other +
                    " does not go with --menu-script (the script's taps choose the battle)";
            return std::nullopt;
        }
    }
    if (o.demo && o.HasBattle()) {
        // With both --level and --resume typed, the message names --level.
        error = std::string("sim: --demo and ") + (o.level ? "--level" : "--resume") + " do not go together";
        return std::nullopt;
    }
    // RunSim handles the two in separate steps, a new battle first and then the saved one, so it
    // relies on getting at most one.
    if (o.level && o.resume) {
        error = "sim: --level and --resume do not go together";
        return std::nullopt;
    }
    // Only the creation of a new level reads the difficulty, so with --resume it would have no
    // effect. The typed mark is used because the field holds a value either way.
    if (o.resume && difficultyGiven) {
        error = "sim: --difficulty does not go with --resume (the saved battle keeps its own)";
        return std::nullopt;
    }
    // The save is timed by the battle's own clock, so without a battle the moment would never
    // come.
    if (o.saveAt && !o.HasBattle()) {
        error = "sim: --save-at needs --level or --resume";
        return std::nullopt;
    }
    if (o.demo && o.stateJson) {
        error = "sim: --state-json needs the game, not --demo";
        return std::nullopt;
    }
    if (o.orders && !o.HasBattle()) {
        error = "sim: --orders needs --level or --resume (a --menu-script carries battle orders itself)";
        return std::nullopt;
    }
    // RunSim reads the skill and the fighting style only when it makes an autopilot; without this
    // check they would be dropped in silence.
    for (const char* part : {"--autopilot-skill", "--autopilot-fighting"})
        if (!o.autopilot && std::find(given.begin(), given.end(), part) != given.end()) {
            error = std::string("sim: ") + part + " needs --autopilot";
            return std::nullopt;
        }
    if (o.autopilot && !(o.level || o.resume)) {
        error = "sim: --autopilot needs --level or --resume";
        return std::nullopt;
    }
    // Both would feed the same queue of player orders, the script at the start and the autopilot
    // as the battle goes on.
    if (o.autopilot && o.orders) {
        error = "sim: --autopilot and --orders do not go together (the autopilot gives the orders)";
        return std::nullopt;
    }
    if (o.events && !o.HasGame()) {
        error = "sim: --events needs --level, --resume or --menu-script";
        return std::nullopt;
    }
    if (o.playAgain && !o.level && !o.resume) {
        error = "sim: --play-again needs --level or --resume";
        return std::nullopt;
    }
    // Reached only for a map asked for by name or set as the mode's value; a bare size leaves the
    // mode alone.
    if (o.viewMode == SimOptions::ViewMode::MAP && !o.HasBattle()) {
        error = "sim: --view map needs --level or --resume";
        return std::nullopt;
    }
    // The time is read only where a view exists to be photographed, and RunSim makes one only for
    // --screenshot. The other way round is fine: a screenshot without a time is taken at the end.
    if (o.screenshotAt && !o.screenshot) {
        error = "sim: --screenshot-at needs --screenshot";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
