#include <gtest/gtest.h>

#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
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
        {"sim", "--level", "5"},
        {"sim", "--level", "0", "--difficulty", "3"},
        {"sim", "--demo", "--level", "0"},
        {"sim", "--view", "map"},
        {"sim", "--view", "10x10"},
        {"sim", "--state-json", "--seed"},
        {"save"},
        {"save", "dump"},
        {"play", "--level", "9"},
        {"play", "--difficulty", "-1"},
        {"play", "--bogus"},
    };
    for (const auto& args : cases) {
        CliRun r = Call(args);
        EXPECT_EQ(r.code, 2) << args.back();
        EXPECT_EQ(Lines(r.err), 1) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string TempFile(const std::string& name) {
    return testing::TempDir() + "/cli_" + std::to_string(::getpid()) + "_" + name;
}

TEST(CommandLine, ALevelRunWritesTheBattleStateAndTheSameSeedGivesTheSameBattle) {
    auto state = [](const std::string& seed, const std::string& file) {
        CliRun r = Call({"sim", "--level", "2", "--difficulty", "1", "--seed", seed, "--seconds", "0",
                         "--state-json", file});
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.out.find("level 2 difficulty 1 ready after"), std::string::npos) << r.out;
        return ReadFile(file);
    };
    std::string a = state("41", TempFile("a.json")), again = state("41", TempFile("b.json")),
                other = state("42", TempFile("c.json"));
    for (const char* key :
         {"\"level\":2", "\"difficulty\":1", "\"seed\":41", "\"map\":{\"columns\":112,\"rows\":112",
          "\"bases\":[", "\"turretFoundations\":[", "\"trapFoundations\":[", "\"plants\":[", "\"bugs\":[",
          "\"robots\":[", "\"containers\":["})
        EXPECT_NE(a.find(key), std::string::npos) << key;
    EXPECT_EQ(a, again);
    EXPECT_NE(a.substr(a.find("\"map\"")), other.substr(other.find("\"map\"")));
}

TEST(CommandLine, StateFileThatCannotBeWrittenFailsWithOneLine) {
    CliRun r =
        Call({"sim", "--level", "0", "--seconds", "0", "--state-json", TempFile("missing_dir/x/state.json")});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(Lines(r.err), 1) << r.err;
}

TEST(CommandLine, ScreenshotsOfTheMapAndOfTheCameraHaveTheirSizes) {
    struct Case {
        std::vector<std::string> args;
        std::uint32_t width, height;
    };
    const Case cases[] = {
        {{"sim", "--level", "0", "--seconds", "0"}, 1120, 1120},
        {{"sim", "--level", "0", "--seconds", "0", "--view", "camera"}, 540, 960},
        {{"sim", "--level", "0", "--seconds", "0", "--view", "map", "--view", "300x200"}, 300, 200},
        {{"sim", "--demo", "--frames", "2", "--view", "64x64"}, 64, 64},
    };
    for (const Case& c : cases) {
        std::string file = TempFile("shot.png");
        std::remove(file.c_str());
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--screenshot", file});
        CliRun r = Call(args);
        ASSERT_EQ(r.code, 0) << r.err;
        std::string png = ReadFile(file);
        ASSERT_GE(png.size(), 24u);
        ASSERT_EQ(png.substr(1, 3), "PNG");
        auto be32 = [&](std::size_t at) {
            return (std::uint32_t(static_cast<unsigned char>(png[at])) << 24) |
                   (std::uint32_t(static_cast<unsigned char>(png[at + 1])) << 16) |
                   (std::uint32_t(static_cast<unsigned char>(png[at + 2])) << 8) |
                   std::uint32_t(static_cast<unsigned char>(png[at + 3]));
        };
        EXPECT_EQ(be32(16), c.width);
        EXPECT_EQ(be32(20), c.height);
    }
}

TEST(CommandLine, SaveCheckAndDumpAreReachable) {
    CliRun missing = Call({"save", "check", TempFile("no_such_save.dat")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(Lines(missing.err), 1) << missing.err;
    CliRun help = Call({"save", "--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_FALSE(help.out.empty());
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

// A real X11 window, run as by hand: the sanitizer build's leak check at exit passes over what
// system libraries leave behind (with the suppressions built in, none from the environment) and
// still fails on anything else.
TEST(Executable, PlayInAnX11WindowEndsWithoutALeakReport) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is missing (Debian package xvfb, in scripts/packages-test.txt)";
    const std::string cmd =
        "env -u LSAN_OPTIONS SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a " +
        std::string(TAVRENHOLD_EXE) + " play --frames 60 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int s = pclose(pipe);
    ASSERT_NE(output.find("window: x11"), std::string::npos) << output;
    EXPECT_EQ(output.find("LeakSanitizer"), std::string::npos) << output;
    EXPECT_TRUE(WIFEXITED(s) && WEXITSTATUS(s) == 0) << output;
}

}  // namespace
