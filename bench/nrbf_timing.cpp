// Our half of the BinaryFormatter comparison, run by nrbf_bench in a process of its own so that
// neither side profits from a heap or caches warmed by other work. It does what the Mono peer's
// bench mode does (tests/interop/peer/NrbfPeer.cs), round for round:
//
//   nrbf_timing FILE WARMUP ROUNDS
//
// reads FILE once, runs WARMUP untimed rounds of read and write, then times ROUNDS reads
// (bytes -> level record) and ROUNDS writes (record -> bytes), each round on its own, and prints
//   read_ms=.. write_ms=.. read_mean_ms=.. write_mean_ms=.. bytes=.. same_bytes=0|1
// with the medians first. Exit code 0 on success, 1 when the file does not read, 2 on bad usage.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "engine/nrbf/reader.h"
#include "game/persistence/level_save_format.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Milliseconds of one call of f, the destruction of what it made included (the peer's garbage
// is collected within its timed rounds too).
template <class F>
double TimeMs(F&& f) {
    const auto start = Clock::now();
    f();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || std::atoi(argv[2]) < 0 || std::atoi(argv[3]) < 1) {
        std::fprintf(stderr, "usage: nrbf_timing FILE WARMUP ROUNDS\n");
        return 2;
    }
    const int warmup = std::atoi(argv[2]);
    const int rounds = std::atoi(argv[3]);
    auto file = nrbf::ReadFileCapped(argv[1]);
    if (!file) {
        std::fprintf(stderr, "nrbf_timing: %s\n", file.ErrorMessage().c_str());
        return 1;
    }
    const std::vector<std::uint8_t>& bytes = file.Value();
    auto first = game::persistence::ReadLevelSave(bytes);
    if (!first) {
        std::fprintf(stderr, "nrbf_timing: %s\n", first.ErrorMessage().c_str());
        return 1;
    }
    const game::persistence::SerializedLevelData record = std::move(first).Value();

    for (int i = 0; i < warmup; ++i) {
        auto level = game::persistence::ReadLevelSave(bytes);
        auto out = game::persistence::WriteLevelSave(level.Value());
        benchmark::DoNotOptimize(out.data());
    }
    std::vector<double> readMs, writeMs;
    for (int i = 0; i < rounds; ++i) {
        readMs.push_back(TimeMs([&] {
            auto level = game::persistence::ReadLevelSave(bytes);
            benchmark::DoNotOptimize(level);
        }));
    }
    for (int i = 0; i < rounds; ++i) {
        writeMs.push_back(TimeMs([&] {
            auto out = game::persistence::WriteLevelSave(record);
            benchmark::DoNotOptimize(out.data());
        }));
    }
    const std::vector<std::uint8_t> written = game::persistence::WriteLevelSave(record);
    std::printf("read_ms=%.4f write_ms=%.4f read_mean_ms=%.4f write_mean_ms=%.4f bytes=%zu same_bytes=%d\n",
                Median(readMs), Median(writeMs), Mean(readMs), Mean(writeMs), written.size(),
                written == bytes ? 1 : 0);
    return 0;
}
