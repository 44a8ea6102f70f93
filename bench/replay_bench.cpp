// Replays of long battles: the file that half an hour of a level-0 battle played by hand leaves,
// and how fast it plays back headless, as `tavrenhold sim --replay` plays it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/input/touch_area.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "game/core/game_data.h"
#include "game/core/names_holder.h"
#include "game/replay/replay_file.h"
#include "game/replay/replay_player.h"
#include "game/replay/replay_recorder.h"
#include "game/replay/replay_start.h"

namespace {

constexpr int kFrames = 30 * 60 * 60;  // half an hour at 60 frames a second

// Frame lengths as a window measures them: around 1/60 s, never twice the same in a row.
float FrameLength(int frame) { return 1.0f / 60 + 0.0004f * static_cast<float>(frame % 5 - 2); }

engine::Vector2 ScreenPointOf(const engine::Ref<engine::SceneObject>& object) {
    const auto* area = object ? object->GetComponent<engine::TouchArea>() : nullptr;
    if (!area) return {};
    const engine::Vector3 centre = area->transform().TransformPoint({area->offset.x, area->offset.y, 0});
    return engine::Camera::MainView().WorldToScreenPoint(centre);
}

// A player's hands over the half hour: a tap on the production panel every 20 s (the kinds in
// turn), a drag of the map every 45 s (a finger moving for half a second), a pinch every five
// minutes; each finger's down and up in frames of their own, as a window delivers them.
void Hands(engine::InputSystem& input, int frame) {
    using engine::InputEvent;
    const game::NamesHolder* names = game::NamesHolder::ExistingInstance();
    if (!names) return;
    const int tapAt = frame % 1200, kind = frame / 1200 % 5;
    if (tapAt == 600 || tapAt == 603) {
        const engine::Vector2 p = ScreenPointOf(names->battleScreenBotProductionBackgroundSprite[kind]);
        input.Push(tapAt == 600 ? InputEvent::PointerDown(1, p) : InputEvent::PointerUp(1, p));
    }
    const int dragAt = frame % 2700;
    if (dragAt >= 1000 && dragAt <= 1030) {
        const float f = static_cast<float>(dragAt - 1000) / 30, dir = frame / 2700 % 2 ? 1.0f : -1.0f;
        const engine::Vector2 p{270 + 80 * f * dir, 500 - 60 * f * dir};
        input.Push(dragAt == 1000   ? InputEvent::PointerDown(2, p)
                   : dragAt == 1030 ? InputEvent::PointerUp(2, p)
                                    : InputEvent::PointerMove(2, p));
    }
    const int pinchAt = frame % 18000;
    if (pinchAt >= 9000 && pinchAt <= 9030) {
        const float spread = 60 + 40 * static_cast<float>(pinchAt - 9000) / 30;
        for (int finger = 0; finger < 2; ++finger) {
            const engine::Vector2 p{270 + (finger ? spread : -spread), 480};
            input.Push(pinchAt == 9000   ? InputEvent::PointerDown(3 + finger, p)
                       : pinchAt == 9030 ? InputEvent::PointerUp(3 + finger, p)
                                         : InputEvent::PointerMove(3 + finger, p));
        }
    }
}

std::string Folder() { return std::string(TAVRENHOLD_BINARY_DIR) + "/bench/replay_bench_data"; }

struct Recorded {
    std::string bytes;
    double recordSeconds = 0;
};

// Played once per run: a returning player's profile (pinches zoom), seed 1, half an hour.
const Recorded& ThirtyMinutes() {
    static const Recorded recorded = [] {
        engine::Debug::SetEchoToStderr(false);
        std::filesystem::remove_all(Folder());
        engine::Storage::SetPersistentDataPath(Folder());
        engine::Storage::SetDataPath(Folder() + "/data");
        {
            engine::World world;
            game::GameData::Instance()->tutorialWasNotShownBefore = false;
            game::GameData::Instance()->SaveGameData1();
        }
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        const std::string path = Folder() + "/thirty_minutes.replay";
        Recorded r;
        const auto start = std::chrono::steady_clock::now();
        {
            engine::World world;
            engine::InputSystem input(world);
            const game::ReplayHeader header = game::BeginRecordableBattle(world, 0, 0, 1);
            game::ReplayRecorder recorder(world, header, path);
            for (int frame = 0; frame < kFrames; ++frame) {
                Hands(input, frame);
                world.Frame(FrameLength(frame));
            }
            recorder.Finish();
        }
        r.recordSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::ifstream in(path, std::ios::binary);
        r.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return r;
    }();
    return recorded;
}

// The recording: its size, the events it holds, and the cost of recording beside the battle.
void BM_RecordThirtyMinutesOfALevel0Battle(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ThirtyMinutes().bytes.data());
    const Recorded& r = ThirtyMinutes();
    std::string error;
    const std::optional<game::Replay> replay = game::DecodeReplay(r.bytes, error);
    if (!replay) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::size_t events = 0;
    for (const game::ReplayFrame& frame : replay->frames) events += frame.events.size();
    state.counters["file_kB"] = static_cast<double>(r.bytes.size()) / 1024;
    state.counters["header_kB"] =
        static_cast<double>(game::ReplayEncoder().Header(replay->header).size()) / 1024;
    state.counters["frames"] = static_cast<double>(replay->frames.size());
    state.counters["input_events"] = static_cast<double>(events);
    state.counters["checksums"] = static_cast<double>(replay->checksums.size());
    state.counters["played_and_recorded_s"] = r.recordSeconds;
}
BENCHMARK(BM_RecordThirtyMinutesOfALevel0Battle)->Iterations(1)->Unit(benchmark::kMillisecond);

// The replay headless, from the file's bytes to the last frame, checksums compared; the counter
// is how many times faster than the half hour it took to play.
void BM_ReplayThirtyMinutesHeadless(benchmark::State& state) {
    const Recorded& recorded = ThirtyMinutes();
    std::size_t matched = 0;
    for (auto _ : state) {
        std::string error;
        const std::optional<game::Replay> replay = game::DecodeReplay(recorded.bytes, error);
        if (!replay) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine::Screen::SetSize(replay->header.screenWidth, replay->header.screenHeight);
        engine::World world;
        engine::InputSystem input(world);
        game::BeginReplayedBattle(world, replay->header);
        game::ReplayPlayer player(world, *replay);
        while (std::optional<float> seconds = player.NextFrame()) world.Frame(*seconds);
        if (!player.divergence().empty()) state.SkipWithError(player.divergence().c_str());
        matched = player.checksumsMatched();
    }
    state.counters["checksums_matched"] = static_cast<double>(matched);
    state.counters["times_real_time"] = benchmark::Counter(
        30.0 * 60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReplayThirtyMinutesHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
