#pragma once
// Runs a shell command for the interop tests and the save benchmark, which both drive the Mono peer.
#include <cstdio>
#include <string>

namespace test_support {

// What the command printed on stdout and stderr together; status is pclose's, or -1 when the
// command could not be started.
inline std::string RunCommand(const std::string& command, int& status) {
    std::string text;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        status = -1;
        return text;
    }
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    status = pclose(pipe);
    return text;
}

}  // namespace test_support
