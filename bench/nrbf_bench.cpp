// The save serialiser on a busy level save (bench/level_save_file.h): writing and reading in this
// process, part by part, and against Mono's BinaryFormatter with each side in a fresh process of
// its own, warmed up and timed the same way.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/level_save_file.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/record_mapping.h"
#include "engine/nrbf/writer.h"
#include "game/core/save_library.h"
#include "game/persistence/level_save_format.h"
#include "game/persistence/level_save_traits.h"
#include "tests/interop/run_command.h"

namespace {

namespace fs = std::filesystem;
using game::persistence::SerializedLevelData;

const std::vector<std::uint8_t>& SaveBytes() {
    static const std::vector<std::uint8_t> bytes = nrbf::ReadFileCapped(bench::BusyLevelSaveFile()).Value();
    return bytes;
}

const SerializedLevelData& SaveRecord() {
    static const SerializedLevelData record = game::persistence::ReadLevelSave(SaveBytes()).Value();
    return record;
}

void CountBytes(benchmark::State& state) {
    state.counters["bytes"] = static_cast<double>(SaveBytes().size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SaveBytes().size()));
}

// Record -> bytes.
void BM_WriteLevelSave(benchmark::State& state) {
    for (auto _ : state) {
        auto out = game::persistence::WriteLevelSave(SaveRecord());
        benchmark::DoNotOptimize(out.data());
    }
    CountBytes(state);
}
BENCHMARK(BM_WriteLevelSave)->Unit(benchmark::kMillisecond);

// Bytes -> record.
void BM_ReadLevelSave(benchmark::State& state) {
    for (auto _ : state) {
        auto level = game::persistence::ReadLevelSave(SaveBytes());
        if (!level) state.SkipWithError(level.ErrorMessage().c_str());
        benchmark::DoNotOptimize(level);
    }
    CountBytes(state);
}
BENCHMARK(BM_ReadLevelSave)->Unit(benchmark::kMillisecond);

// The four halves of the two above: record -> graph -> bytes, bytes -> graph -> record.
void BM_BuildLevelGraph(benchmark::State& state) {
    for (auto _ : state) {
        nrbf::Graph graph =
            nrbf::GraphBuilder(std::string(game::persistence::kSaveLibraryName)).Finish(SaveRecord());
        benchmark::DoNotOptimize(graph.objects.data());
    }
    CountBytes(state);
}
BENCHMARK(BM_BuildLevelGraph)->Unit(benchmark::kMillisecond);

void BM_WriteGraph(benchmark::State& state) {
    const nrbf::Graph graph =
        nrbf::GraphBuilder(std::string(game::persistence::kSaveLibraryName)).Finish(SaveRecord());
    for (auto _ : state) {
        auto out = nrbf::Write(graph);
        benchmark::DoNotOptimize(out.data());
    }
    CountBytes(state);
}
BENCHMARK(BM_WriteGraph)->Unit(benchmark::kMillisecond);

void BM_ReadGraph(benchmark::State& state) {
    for (auto _ : state) {
        auto graph = nrbf::Read(SaveBytes());
        if (!graph) state.SkipWithError(graph.ErrorMessage().c_str());
        benchmark::DoNotOptimize(graph);
    }
    CountBytes(state);
}
BENCHMARK(BM_ReadGraph)->Unit(benchmark::kMillisecond);

void BM_DecodeLevelGraph(benchmark::State& state) {
    const nrbf::Graph graph = nrbf::Read(SaveBytes()).Value();
    for (auto _ : state) {
        auto level = game::persistence::DecodeLevelSave(graph);
        if (!level) state.SkipWithError(level.ErrorMessage().c_str());
        benchmark::DoNotOptimize(level);
    }
    CountBytes(state);
}
BENCHMARK(BM_DecodeLevelGraph)->Unit(benchmark::kMillisecond);

double Field(const std::string& text, const std::string& name) {
    const std::size_t at = text.find(name + "=");
    return at == std::string::npos ? -1.0 : std::atof(text.c_str() + at + name.size() + 1);
}

struct Timing {
    double readMs = 0;
    double writeMs = 0;
    double bytes = 0;
    double sameBytes = 0;
};

// Runs one side's timing command in a process of its own; false (and the output in report) when
// it failed or printed no figures.
bool RunTiming(const std::string& command, Timing& timing, std::string& report) {
    int status = 0;
    report = test_support::RunCommand(command, status);
    timing = {Field(report, "read_ms"), Field(report, "write_ms"), Field(report, "bytes"),
              Field(report, "same_bytes")};
    return status == 0 && timing.readMs > 0 && timing.writeMs > 0;
}

// Our tool (bench/nrbf_timing.cpp) and the interop peer's bench mode (tests/interop/peer), each
// in a fresh process: kWarmup untimed rounds, then kRounds timed reads (bytes -> record) and
// kRounds timed writes (record -> bytes) of the same file; medians per round. The peer is
// compiled here if needed.
void BM_MonoBinaryFormatterRatio(benchmark::State& state) {
    constexpr int kWarmup = 10;
    constexpr int kRounds = 40;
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
    const std::string file = bench::BusyLevelSaveFile().string();
    // Appended piece by piece: GCC 12 misreads the chained operator+ here as an overlapping copy.
    std::string rounds = " ";
    rounds += std::to_string(kWarmup);
    rounds += ' ';
    rounds += std::to_string(kRounds);
    Timing ours, mono;
    for (auto _ : state) {
        std::string report;
        if (!RunTiming(std::string(TAVRENHOLD_NRBF_TIMING) + " " + file + rounds, ours, report) ||
            ours.sameBytes != 1) {
            state.SkipWithError(("our timing tool failed: " + report).c_str());
            break;
        }
        if (!RunTiming("mono " + peer.string() + " bench " + file + rounds, mono, report)) {
            state.SkipWithError(("the Mono peer failed: " + report).c_str());
            break;
        }
    }
    state.counters["our_read_ms"] = ours.readMs;
    state.counters["our_write_ms"] = ours.writeMs;
    state.counters["our_write_read_ms"] = ours.readMs + ours.writeMs;
    state.counters["mono_read_ms"] = mono.readMs;
    state.counters["mono_write_ms"] = mono.writeMs;
    state.counters["mono_write_read_ms"] = mono.readMs + mono.writeMs;
    state.counters["bytes"] = ours.bytes;
    // 1 when Mono wrote the file's bytes back exactly, as ours must.
    state.counters["mono_same_bytes"] = mono.sameBytes;
    state.counters["read_mono_over_ours"] = ours.readMs > 0 ? mono.readMs / ours.readMs : 0;
    state.counters["write_mono_over_ours"] = ours.writeMs > 0 ? mono.writeMs / ours.writeMs : 0;
    const double ourTotal = ours.readMs + ours.writeMs;
    state.counters["write_read_mono_over_ours"] = ourTotal > 0 ? (mono.readMs + mono.writeMs) / ourTotal : 0;
}
BENCHMARK(BM_MonoBinaryFormatterRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
