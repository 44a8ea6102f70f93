#pragma once
// The Mono peer (peer/NrbfPeer.cs) as the interop tests drive it, and the comparison of its dump
// with ours.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/nrbf/reader.h"
#include "tests/interop/run_command.h"

namespace interop_test {

// A path or word for the shell, quoted whole.
inline std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs the peer with the given arguments; what it printed in out, true on exit code 0.
inline bool RunPeer(const std::string& arguments, std::string* out = nullptr) {
    int status = 0;
    std::string text = test_support::RunCommand(
        std::string(TAVRENHOLD_MONO) + " " + TAVRENHOLD_NRBF_PEER + " " + arguments, status);
    if (status == -1) return false;
    if (out != nullptr) *out = std::move(text);
    return status == 0;
}

// Every field of the record in the file as Mono's BinaryFormatter reads it.
inline std::string MonoDump(const std::string& path) {
    std::string text;
    EXPECT_TRUE(RunPeer("dump " + Quoted(path), &text)) << text;
    return text;
}

inline std::vector<std::uint8_t> LoadBytes(const std::string& path) {
    auto bytes = nrbf::ReadFileCapped(path);
    EXPECT_TRUE(bytes.Ok()) << bytes.ErrorMessage();
    return bytes.Ok() ? bytes.Value() : std::vector<std::uint8_t>{};
}

inline void StoreBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Our text and Mono's are compared line by line so a failure names the first differing field.
inline void ExpectSameDump(const std::string& ours, const std::string& mono) {
    if (ours == mono) return;
    std::size_t line = 0, a = 0, b = 0;
    while (true) {
        const std::size_t ea = ours.find('\n', a), eb = mono.find('\n', b);
        const std::string la = ours.substr(a, ea - a), lb = mono.substr(b, eb - b);
        if (la != lb || ea == std::string::npos || eb == std::string::npos) {
            ADD_FAILURE() << "first difference at line " << line << ":\n  ours: " << la << "\n  mono: " << lb;
            return;
        }
        a = ea + 1;
        b = eb + 1;
        ++line;
    }
}

}  // namespace interop_test
