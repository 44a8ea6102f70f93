#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

CliRun Call(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    int code = app::RunCommandLine(args, out, err);
    return {code, out.str(), err.str()};
}

int Lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

TEST(CommandLine, SimRunsTheFramesAndPrintsOneSummaryLine) {
    CliRun r = Call({"sim", "--frames", "120", "--seed", "5"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Lines(r.out), 1);
    EXPECT_NE(r.out.find("120 frames"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("2.00 s game time"), std::string::npos) << r.out;
}

TEST(CommandLine, SecondsAndSpeedSetTheFrameCount) {
    CliRun r = Call({"sim", "--seconds", "3", "--speed", "3"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("60 frames"), std::string::npos) << r.out;
}

TEST(CommandLine, HelpTextsExitZero) {
    for (auto args : {std::vector<std::string>{"--help"}, std::vector<std::string>{"sim", "--help"}}) {
        CliRun r = Call(args);
        EXPECT_EQ(r.code, 0);
        EXPECT_NE(r.out.find("usage: tavrenhold"), std::string::npos);
        EXPECT_TRUE(r.err.empty());
    }
}

TEST(CommandLine, BadUsageGivesOneLineAndExitCodeTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"fly"},
        {"sim", "--frames"},
        {"sim", "--frames", "-3"},
        {"sim", "--frames", "12x"},
        {"sim", "--seed", "abc"},
        {"sim", "--speed", "9"},
        {"sim", "--seconds", "nan"},
        {"sim", "--bogus", "1"},
    };
    for (const auto& args : cases) {
        CliRun r = Call(args);
        EXPECT_EQ(r.code, 2) << args.back();
        EXPECT_EQ(Lines(r.err), 1) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(Executable, ExitCodesReachTheShell) {
    auto status = [](const std::string& args) {
        std::string cmd = std::string(TAVRENHOLD_EXE) + " " + args + " >/dev/null 2>&1";
        int s = std::system(cmd.c_str());
        return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    };
    EXPECT_EQ(status("sim --frames 3"), 0);
    EXPECT_EQ(status("sim --frames"), 2);
    EXPECT_EQ(status("--help"), 0);
}

}  // namespace
