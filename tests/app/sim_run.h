#pragma once
// Running `tavrenhold sim` from a test as the command line does, and reading what it wrote.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "engine/storage.h"

namespace app_test {

// A file name of this test process's own in the test folder.
inline std::string Temp(const std::string& name) {
    return testing::TempDir() + "/sim_" + std::to_string(::getpid()) + "_" + name;
}

inline std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// FNV-1a, 64 bits: small, stable across compilers and platforms.
inline std::uint64_t Fnv1a64(const std::string& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

inline std::string Hex(std::uint64_t v) {
    char hex[24];
    std::snprintf(hex, sizeof hex, "0x%016llx", static_cast<unsigned long long>(v));
    return hex;
}

inline int Count(const std::string& text, const std::string& needle) {
    int n = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

// What a command line run in-process said, and how it ended.
struct CliRun {
    int code = -1;
    std::string out;
    std::string err;
};

inline CliRun Call(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = app::RunCommandLine(args, out, err);
    return {code, out.str(), err.str()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The lines of a text, without their ends.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What a run of sim wrote, and how it ended.
struct SimRun {
    int code = -1;
    std::string out, err, state, events;
};

// Runs sim with the arguments and the state and events files named by 'tag'.
inline SimRun RunSimWithFiles(std::vector<std::string> arguments, const std::string& tag) {
    std::string state = Temp(tag + "_state.json"), events = Temp(tag + "_events.jsonl");
    arguments.insert(arguments.begin(), "sim");
    arguments.insert(arguments.end(), {"--state-json", state, "--events", events});
    std::ostringstream out, err;
    SimRun run;
    run.code = app::RunCommandLine(arguments, out, err);
    run.out = out.str();
    run.err = err.str();
    run.state = Read(state);
    run.events = Read(events);
    return run;
}

// A player's data folder of the test's own (SDL's per-user folder follows XDG_DATA_HOME) for as
// long as the object lives: a first launch's, with no profile in it yet. The game's folders and
// XDG_DATA_HOME are given back when it goes.
class PlayersHome {
public:
    explicit PlayersHome(const std::string& name) : home_(Temp(name)) {
        std::filesystem::remove_all(home_);
        std::filesystem::create_directories(home_ + "/Tavrenhold");
        if (const char* was = std::getenv("XDG_DATA_HOME")) previous_ = was;
        ::setenv("XDG_DATA_HOME", home_.c_str(), 1);
        engine::Storage::SetPersistentDataPath(Saves());
        engine::Storage::SetDataPath(Saves() + "/data");
    }
    ~PlayersHome() {
        engine::Storage::RestorePaths(before_);
        if (previous_)
            ::setenv("XDG_DATA_HOME", previous_->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
    }
    PlayersHome(const PlayersHome&) = delete;
    PlayersHome& operator=(const PlayersHome&) = delete;
    std::string Saves() const { return home_ + "/Tavrenhold"; }

private:
    engine::Storage::Paths before_ = engine::Storage::PathsAsSet();
    std::string home_;
    std::optional<std::string> previous_;
};

}  // namespace app_test
