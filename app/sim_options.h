#pragma once
// Options of `tavrenhold sim`.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/autopilot/autopilot.h"

namespace app {

struct SimOptions {
    std::int64_t frames = 600;
    bool framesGiven = false;
    std::optional<double> seconds;  // overrides frames: seconds of game time at 1/60 s a frame
    std::optional<std::uint64_t> seed;
    float speed = 1;
    bool help = false;
    // Drawing: a PNG of the view at a moment of the run (SDL builds only).
    std::optional<std::string> screenshot;
    std::optional<double> screenshotAt;  // seconds of game time; the end of the run when unset
    // Pixel size of the view; unset means 540 x 960 for the camera, 1120 x 1120 for the map.
    std::optional<int> viewWidth;
    std::optional<int> viewHeight;
    // What a screenshot shows: the camera's view, or the whole map of a battle zoomed out.
    enum class ViewMode { AUTO, CAMERA, MAP };
    ViewMode viewMode = ViewMode::AUTO;
    bool demo = false;  // the renderer's demo scene instead of the game
    // A new battle of this level (0 to 4) at this difficulty (0 to 2), made before the run.
    std::optional<int> level;
    int difficulty = 0;
    // A saved battle of this level (0 to 4), read from its file in the data folder as the menus
    // read it and resumed before the run, instead of a new battle.
    std::optional<int> resume;
    // Save the running battle to its level's file when battle time reaches this many seconds.
    std::optional<double> saveAt;
    // The persistent data folder (profile and saved battles) instead of the player's own.
    std::optional<std::string> dataDir;
    // The battle state as JSON, written at the end of the run.
    std::optional<std::string> stateJson;
    // The player's orders to carry out, and the file the battle's events go to (JSON Lines).
    std::optional<std::string> orders;
    std::optional<std::string> events;
    // A replay to play back instead of a battle made here: the battle comes from the file.
    std::optional<std::string> replay;
    // A script of the player's hands from the launch on: the run starts on the menus, as the
    // game does, and the script's taps choose the screens and the battles.
    std::optional<std::string> menuScript;
    // The built-in player plays the battle, at this skill, fighting with this.
    bool autopilot = false;
    int autopilotSkill = game::AutopilotStyle::kHighestSkill;
    game::AutopilotFighting autopilotFighting = game::AutopilotFighting::ALL;
    // The stress battle the benchmarks measure (game/level/stress_battle.h) instead of a level.
    bool stress = false;
    // A lost battle is not the end of the run: its game-over screen's Play again is tapped and
    // the run goes on in the new battle of the same level and difficulty (app/play_again.h).
    bool playAgain = false;

    // A battle is played: a new one, a resumed one, a replayed one or the stress battle.
    bool HasBattle() const { return level.has_value() || resume.has_value() || replay.has_value() || stress; }
    // The run has a battle, or the menus that start one.
    bool HasGame() const { return HasBattle() || menuScript.has_value(); }

    int ViewWidth() const { return viewWidth.value_or(ShowsMap() ? 1120 : 540); }
    int ViewHeight() const { return viewHeight.value_or(ShowsMap() ? 1120 : 960); }
    // The map is the default picture of a battle made here; a replay shows what the player saw,
    // and everything else the camera.
    bool ShowsMap() const {
        return viewMode == ViewMode::MAP || (viewMode == ViewMode::AUTO && HasBattle() && !replay);
    }
};

// Parses the arguments after "sim". On bad usage returns nothing and sets error to one line.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);
void PrintSimHelp(std::ostream& out);

}  // namespace app
