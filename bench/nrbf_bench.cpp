// The save serialiser on a full level record (112 x 112 grids, 3 bases, 100 plants, 45 ore
// deposits, 200 robots, 300 bugs, 50 dead bugs, 4 containers, 25 trap foundations): writing and
// reading, and the same record through Mono's BinaryFormatter in the same run, as a ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/persistence/level_save_format.h"
#include "tests/game/persistence/sample_records.h"
#include "tests/interop/run_command.h"

namespace {

namespace fs = std::filesystem;
using game::persistence::ReadLevelSave;
using game::persistence::SerializedLevelData;
using game::persistence::WriteLevelSave;

const SerializedLevelData& FullLevel() {
    static const SerializedLevelData level = test_support::SampleLevel(1);
    return level;
}

void BM_WriteLevelSave(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto out = WriteLevelSave(FullLevel());
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteLevelSave)->Unit(benchmark::kMillisecond);

void BM_ReadLevelSave(benchmark::State& state) {
    const auto bytes = WriteLevelSave(FullLevel());
    for (auto _ : state) {
        auto level = ReadLevelSave(bytes);
        if (!level) state.SkipWithError(level.ErrorMessage().c_str());
        benchmark::DoNotOptimize(level);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadLevelSave)->Unit(benchmark::kMillisecond);

double Field(const std::string& text, const std::string& name) {
    const std::size_t at = text.find(name + "=");
    return at == std::string::npos ? -1.0 : std::atof(text.c_str() + at + name.size() + 1);
}

// Mean milliseconds of `runs` calls of f.
template <class F>
double MeanMs(int runs, F&& f) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / runs;
}

// Compiles the interop peer (tests/interop/peer) if needed, lets it time BinaryFormatter on the
// bytes we write, and times our reader and writer on the same bytes right after.
void BM_MonoBinaryFormatterRatio(benchmark::State& state) {
    const fs::path dir = fs::path(TAVRENHOLD_BINARY_DIR) / "bench" / "nrbf_peer";
    const fs::path peer = dir / "Tavrenhold.exe";
    const fs::path sources = fs::path(TAVRENHOLD_SOURCE_DIR) / "tests" / "interop" / "peer";
    int status = 0;
    fs::create_directories(dir);
    const std::string compile = "mcs -nologo -langversion:7 -out:" + peer.string() + " " +
                                (sources / "Records.cs").string() + " " + (sources / "NrbfPeer.cs").string();
    const std::string compileLog = test_support::RunCommand(compile, status);
    if (status != 0) {
        state.SkipWithError(
            ("cannot compile the Mono peer (Debian packages mono-mcs, mono-runtime): " + compileLog).c_str());
        for (auto _ : state) {
        }
        return;
    }
    const auto bytes = WriteLevelSave(FullLevel());
    const fs::path file = dir / "full_level.dat";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    constexpr int kRuns = 40;
    double monoRead = 0, monoWrite = 0, monoBytes = 0, ourRead = 0, ourWrite = 0;
    for (auto _ : state) {
        const std::string report = test_support::RunCommand(
            "mono " + peer.string() + " bench " + file.string() + " " + std::to_string(kRuns), status);
        monoRead = Field(report, "read_ms");
        monoWrite = Field(report, "write_ms");
        monoBytes = Field(report, "bytes");
        if (status != 0 || monoRead < 0) {
            state.SkipWithError(("the Mono peer failed: " + report).c_str());
            break;
        }
        // Warmed up like the peer, which runs three untimed rounds first.
        MeanMs(3, [&] { benchmark::DoNotOptimize(WriteLevelSave(ReadLevelSave(bytes).Value())); });
        ourRead = MeanMs(kRuns, [&] { benchmark::DoNotOptimize(ReadLevelSave(bytes)); });
        ourWrite = MeanMs(kRuns, [&] { benchmark::DoNotOptimize(WriteLevelSave(FullLevel())); });
    }
    state.counters["mono_read_ms"] = monoRead;
    state.counters["mono_write_ms"] = monoWrite;
    state.counters["mono_bytes"] = monoBytes;
    state.counters["our_read_ms"] = ourRead;
    state.counters["our_write_ms"] = ourWrite;
    state.counters["our_bytes"] = static_cast<double>(bytes.size());
    state.counters["read_mono_over_ours"] = ourRead > 0 ? monoRead / ourRead : 0;
    state.counters["write_mono_over_ours"] = ourWrite > 0 ? monoWrite / ourWrite : 0;
}
BENCHMARK(BM_MonoBinaryFormatterRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
