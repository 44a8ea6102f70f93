/*
 * Plays a recorded battle or session without a window and reports how faithfully it ran. It reads
 * the file, sets up services and a save folder, then lets the player supply each frame's length
 * while the world advances by it. Afterwards it writes the picture, state and events that were
 * asked for and prints a summary, even when the replay diverged. Problems after the start only set
 * failed, so one of them does not cost the other outputs.
 */
#include "app/replay_command.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/event_lines.h"
#include "app/offscreen_view.h"
#include "app/replay_source.h"
#include "app/scratch_data_folder.h"
#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "game/core/battle_data.h"
#include "game/level/battle_runner.h"
#include "game/level/battle_state_json.h"
#include "game/replay/replay_player.h"
#include "game/replay/replay_start.h"
#include "platform/null/null_platform.h"

namespace app {

int RunReplay(const SimOptions& options, std::ostream& out, std::ostream& err) {
    const std::string& file = *options.replay;
    // Tested before the file is read, so that a picture which cannot be drawn is refused before a
    // long replay is played.
    if (options.screenshot && !OffscreenView::Available()) {
        err << "sim: this build cannot draw screenshots (built without SDL)\n";
        return 1;
    }
    std::string error;
    std::optional<game::Replay> replay = ReadReplayFile(file, error);
    if (!replay) {
        err << "sim: cannot replay " << file << ": " << error << '\n';
        return 1;
    }
    if (std::string note = VersionNote(file, *replay); !note.empty()) err << "sim: " << note << '\n';

    platform::NullServices services;
    // The application keeps a pointer to a local object, so every return from here on must first
    // set it back to null.
    engine::Application::SetServices(&services);
    // The replay's pauses save the battle and the profile as the window did; unless a folder is
    // named, those saves go to one of the run's own and never over the player's.
    std::optional<ScratchDataFolder> scratch;
    if (options.dataDir) {
        engine::Storage::SetPersistentDataPath(*options.dataDir);
    } else {
        scratch.emplace();
        if (scratch->path().empty()) {
            err << "sim: " << scratch->error() << '\n';
            engine::Application::SetServices(nullptr);
            return 1;
        }
        scratch->Install();
    }
    // A quit request left by an earlier run in this process would otherwise end the loop before
    // its first frame.
    engine::Application::ClearQuitRequest();

    const auto started = std::chrono::steady_clock::now();
    // These carry the results out of the block. The world, player and view end with it, before the
    // services are taken away.
    bool failed = false;
    std::size_t played = 0, matched = 0;
    double gameTime = 0, battleTime = 0;
    {
        // The screen the player had, and the picture of the camera is of its size; only the
        // whole map can be drawn at another.
        engine::Screen::SetSize(replay->header.screenWidth, replay->header.screenHeight);
        const bool map = options.ShowsMap();
        const int viewWidth = map ? options.ViewWidth() : replay->header.screenWidth;
        const int viewHeight = map ? options.ViewHeight() : replay->header.screenHeight;
        std::unique_ptr<OffscreenView> view;
        if (options.screenshot) view = std::make_unique<OffscreenView>(viewWidth, viewHeight);
        bool shot = false;
        auto takeShot = [&](engine::World& w) {
            // Set even if the capture then fails, so it is tried once and not again on every later
            // frame.
            shot = true;
            std::string why;
            if (!view->CaptureBattle(w, *options.screenshot, map, viewWidth, viewHeight, why)) {
                err << "sim: screenshot failed: " << why << '\n';
                failed = true;
            }
        };

        engine::World world;
        engine::InputSystem input(world);
        std::optional<EventLines> events;
        // Listening starts before the battle is begun, so that events from its creation can be
        // caught too.
        if (options.events) events.emplace();
        game::BeginReplayedBattle(world, replay->header);
        game::ReplayPlayer player(world, *replay);
        // SIZE_MAX stands for no limit. With --frames 100, a replay of 250 frames stops after 100;
        // with 0 none is played.
        const std::size_t limit = options.framesGiven ? static_cast<std::size_t>(options.frames) : SIZE_MAX;
        while (player.framesPlayed() < limit && !engine::Application::QuitRequested()) {
            std::optional<float> seconds = player.NextFrame();
            if (!seconds) break;
            world.Frame(*seconds);
            // The small tolerance absorbs rounding in the clock: for a picture at 5 s, a time of
            // 4.9999999995 already counts.
            if (view && !shot && options.screenshotAt && world.time().time + 1e-9 >= *options.screenshotAt)
                takeShot(world);
        }
        played = player.framesPlayed();
        matched = player.checksumsMatched();
        const game::BattleData* battle = game::BattleData::ExistingInstance();
        battleTime = battle ? static_cast<double>(battle->timeSinceRoundStart) : 0.0;
        // Divergence is reported in preference to a cut-off recording, so one message explains the
        // failure.
        if (!player.divergence().empty()) {
            err << "sim: " << player.divergence() << '\n';
            failed = true;
        } else if (player.AllPlayed() && !replay->complete) {
            err << "sim: " << CutNote(file, *replay, battleTime) << '\n';
            failed = true;
        }
        // What a replay shows is worth keeping whatever became of it: the outputs are written
        // for a replay that parted or was cut off too.
        if (view && !shot) {
            // The note is only for a time that was asked for and not reached; with no time given,
            // the end is the regular moment for the picture.
            if (options.screenshotAt && world.time().time + 1e-9 < *options.screenshotAt)
                err << "sim: the replay ended before " << *options.screenshotAt
                    << " s; screenshot taken at the end\n";
            takeShot(world);
        }
        // Without a battle, as when a session never left the menus, no state file is written and
        // this is no failure.
        if (options.stateJson && battle) {
            if (!game::WriteBattleStateJson(*options.stateJson, replay->header.seed, &error)) {
                err << "sim: cannot write the battle state: " << error << '\n';
                failed = true;
            }
        }
        if (events && !engine::Storage::WriteFileAtomic(*options.events, events->text, &error)) {
            err << "sim: cannot write the events: " << error << '\n';
            failed = true;
        }
        gameTime = world.time().time;
    }
    engine::Application::SetServices(nullptr);
    // Covers setup, playback and writing the outputs, but not reading the replay file, which came
    // before the clock started.
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    char what[64];
    // A session that starts on the menus has no single level or difficulty to name.
    if (replay->header.level == game::ReplayHeader::kStartsOnTheMenus)
        std::snprintf(what, sizeof what, "a session from the menus");
    else
        std::snprintf(what, sizeof what, "level %d difficulty %d", replay->header.level,
                      replay->header.difficulty);
    char line[320];
    std::snprintf(
        line, sizeof line,
        "sim: replayed %zu of %zu frames of %s, %.2f s game time, %.2f s battle time, %zu checksums "
        "matched, %.1f ms\n",
        played, replay->frames.size(), what, gameTime, battleTime, matched, ms);
    out << line;
    return failed ? 1 : 0;
}

}  // namespace app
