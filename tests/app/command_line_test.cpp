/*
 * Feeds argument lists to the command line and checks the exit code, what goes to standard output
 * and what goes to standard error. The CommandLine tests go through Call and read its CliRun,
 * while the Executable tests start the built program through a shell, because signals, file
 * limits, pipes and exit statuses need a real process. In these tests code 2 means that usage or
 * the text of an orders file is refused, and code 1 that a file cannot be read or written. Tests
 * that produce files put them under paths with the process id and read them back with ReadFile.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "sim_run.h"

namespace {

using app_test::Call;
using app_test::CliRun;

// Counts newline characters, so a last line without one is not counted. A check for one line
// therefore also demands that the message ends with a newline.
int Lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

TEST(CommandLine, SimRunsTheFramesAndPrintsOneSummaryLine) {
    CliRun r = Call({"sim", "--frames", "120", "--seed", "5"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Lines(r.out), 1);
    EXPECT_NE(r.out.find("120 frames"), std::string::npos) << r.out;
    // The clock runs at 60 frames per second of game time at normal speed: 120 / 60 = 2.00 s.
    EXPECT_NE(r.out.find("2.00 s game time"), std::string::npos) << r.out;
}

TEST(CommandLine, SecondsAndSpeedSetTheFrameCount) {
    // The seconds are game time, not running time: 3 s at speed 3 pass in 1 s of frames, which is
    // 60. Were speed ignored, the count would be 180.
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
    // The files named here are not created by the test. An orders file that cannot be read gives
    // code 1 in the orders test below, so code 2 for the row with orders but no level shows that
    // the combination is refused, not that o.txt is absent.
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
        {"sim", "--orders", "o.txt"},
        {"sim", "--events", "e.jsonl", "--frames", "1"},
        {"sim", "--resume", "5"},
        {"sim", "--resume", "0", "--level", "0"},
        {"sim", "--resume", "0", "--difficulty", "1"},
        {"sim", "--demo", "--resume", "0"},
        {"sim", "--save-at", "10", "--frames", "1"},
        {"sim", "--level", "0", "--save-at", "-1"},
        {"sim", "--data-dir", "--level"},
        {"sim", "--autopilot", "--frames", "1"},
        {"sim", "--level", "0", "--autopilot-skill", "1"},
        {"sim", "--level", "0", "--autopilot", "--autopilot-skill", "4"},
        {"sim", "--level", "0", "--autopilot", "--autopilot-fighting", "wasps"},
        {"sim", "--level", "0", "--autopilot", "--orders", "o.txt"},
        {"sim", "--frames", "1", "--play-again"},
        {"sim", "--menu-script", "m.txt", "--play-again"},
        {"sim", "--replay", "r.replay", "--play-again"},
        {"save"},
        {"save", "dump"},
        {"play", "--level", "9"},
        {"play", "--difficulty", "-1"},
        {"play", "--bogus"},
        {"play", "--frames"},
        {"play", "--level"},
        {"sim", "--replay", "r.replay", "--level", "0"},
        {"sim", "--replay", "r.replay", "--seed", "1"},
        {"sim", "--replay", "r.replay", "--speed", "2"},
        {"sim", "--replay", "r.replay", "--orders", "o.txt"},
        {"sim", "--replay", "r.replay", "--demo"},
        {"sim", "--replay"},
        {"play", "--record", "r.replay", "--no-record"},
        {"play", "--replay", "r.replay", "--record", "s.replay"},
        {"play", "--replay", "r.replay", "--level", "1"},
        {"play", "--demo", "--record", "r.replay"},
        {"play", "--record"},
        {"play", "--replay"},
        {"play", "--state-json"},
    };
    for (const auto& args : cases) {
        CliRun r = Call(args);
        // The label is just the last argument, and several rows share one, such as "0" or "1"; the
        // error text in the next check helps to tell them apart.
        EXPECT_EQ(r.code, 2) << args.back();
        EXPECT_EQ(Lines(r.err), 1) << r.err;
        EXPECT_TRUE(r.out.empty());
        // An option without its value says so, whichever command it is given to.
        if (args.size() == 2 && args[1].rfind("--", 0) == 0 && args[1] != "--bogus") {
            // Only rows of a command and one option get here. "--bogus" is left out because it is
            // unknown as an option, so a lacking value is not its fault.
            EXPECT_NE(r.err.find(args[1] + " needs a value"), std::string::npos) << r.err;
        }
    }
}

// Reads in binary so that pictures come back byte for byte. A file that cannot be opened gives an
// empty string and no error, so callers have to check the contents or size before they trust a
// comparison.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The process id keeps test processes that run at the same time from sharing a file. Within one
// process the same name gives the same path again, so a file from an earlier use may still be
// there.
std::string TempFile(const std::string& name) {
    return testing::TempDir() + "/cli_" + std::to_string(::getpid()) + "_" + name;
}

TEST(CommandLine, ALevelRunWritesTheBattleStateAndTheSameSeedGivesTheSameBattle) {
    // Zero seconds makes the state that of the freshly created level, so the comparisons below
    // concern level creation and not the course of a battle.
    auto state = [](const std::string& seed, const std::string& file) {
        CliRun r = Call({"sim", "--level", "2", "--difficulty", "1", "--seed", seed, "--seconds", "0",
                         "--state-json", file});
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.out.find("level 2 difficulty 1 ready after"), std::string::npos) << r.out;
        return ReadFile(file);
    };
    std::string a = state("41", TempFile("a.json")), again = state("41", TempFile("b.json")),
                other = state("42", TempFile("c.json"));
    // These keys also guard the equality below: two files that were never written would both read
    // as empty and compare equal.
    for (const char* key :
         {"\"level\":2", "\"difficulty\":1", "\"seed\":41", "\"map\":{\"columns\":112,\"rows\":112",
          "\"bases\":[", "\"turretFoundations\":[", "\"trapFoundations\":[", "\"plants\":[", "\"bugs\":[",
          "\"robots\":[", "\"containers\":["})
        EXPECT_NE(a.find(key), std::string::npos) << key;
    EXPECT_EQ(a, again);
    // Compared from the map onwards, so that a seed printed ahead of it cannot by itself make the
    // two differ. If either text has no map, substr throws std::out_of_range and the test fails
    // that way.
    EXPECT_NE(a.substr(a.find("\"map\"")), other.substr(other.find("\"map\"")));
}

TEST(CommandLine, StateFileThatCannotBeWrittenFailsWithOneLine) {
    // The parent folders do not exist. The arguments themselves are valid, hence code 1 and not 2.
    CliRun r =
        Call({"sim", "--level", "0", "--seconds", "0", "--state-json", TempFile("missing_dir/x/state.json")});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(Lines(r.err), 1) << r.err;
}

TEST(CommandLine, OrdersThatCannotBeReadOrParsedStopTheRunWithOneLine) {
    std::string bad = TempFile("bad_orders.txt");
    std::ofstream(bad) << "1 produce 0\n2 fly 3\n";
    // Text that was read but makes no sense gives 2; a file that cannot be read gives 1. The
    // folder row matters because on Linux a folder can be opened for reading and fails only at the
    // read, so checking the open alone would take it for an empty orders file.
    const struct {
        std::string orders;
        int code;
        std::string says;
    } cases[] = {
        {bad, 2, bad + ":2: unknown verb 'fly'"},
        {TempFile("no_such_orders.txt"), 1, "cannot read the orders"},
        {testing::TempDir(), 1, "cannot read the orders"},
    };
    for (const auto& c : cases) {
        CliRun r = Call({"sim", "--level", "0", "--seconds", "1", "--orders", c.orders});
        EXPECT_EQ(r.code, c.code) << c.orders;
        EXPECT_EQ(Lines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST(CommandLine, ScreenshotsOfTheMapAndOfTheCameraHaveTheirSizes) {
    struct Case {
        std::vector<std::string> args;
        std::uint32_t width, height;
    };
    // The rows cover the default picture, the camera's own size, a view option given twice to
    // combine a kind with a size, and a size alone in the demo.
    const Case cases[] = {
        {{"sim", "--level", "0", "--seconds", "0"}, 1120, 1120},
        {{"sim", "--level", "0", "--seconds", "0", "--view", "camera"}, 540, 960},
        {{"sim", "--level", "0", "--seconds", "0", "--view", "map", "--view", "300x200"}, 300, 200},
        {{"sim", "--demo", "--frames", "2", "--view", "64x64"}, 64, 64},
    };
    for (const Case& c : cases) {
        std::string file = TempFile("shot.png");
        // All rows share one path; without this, a run that wrote nothing could pass on the
        // picture of the row before.
        std::remove(file.c_str());
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--screenshot", file});
        CliRun r = Call(args);
        ASSERT_EQ(r.code, 0) << r.err;
        std::string png = ReadFile(file);
        // A PNG starts with 8 signature bytes, then the length and type of the header chunk at 8
        // and 12, the width at 16 and the height at 20. Reading both numbers needs 24 bytes.
        ASSERT_GE(png.size(), 24u);
        ASSERT_EQ(png.substr(1, 3), "PNG");
        // PNG stores numbers with the highest byte first: 960 is 00 00 03 C0, or 3 * 256 + 192.
        // The cast to unsigned char comes first because a signed char would turn C0 into -64 and
        // fill the upper bits with ones.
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

// What may stand at the path of an output file. A failure exits 1 with one line and leaves what
// stood there as it was; a link is followed to the file it names and stays a link.
TEST(Executable, OutputFilesNeverReplaceWhatIsNotAFileAndFailAloud) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(testing::TempDir()) / ("cli_outputs_" + std::to_string(::getpid()));
    // One kind of output path: make creates it and returns it, and reason is text the error line
    // must contain when code is not 0.
    struct Case {
        const char* what;
        std::function<fs::path()> make;
        int code;
        const char* reason;
        // File size limit of the run in blocks, as a full disk would stop the write; 0 for none.
        int sizeLimit = 0;
    };
    auto previous = [&] {
        std::ofstream(dir / "out") << "previous";
        return dir / "out";
    };
    // The make functions run inside the loop, after the folder has been emptied, so each option
    // meets a freshly made target. They capture dir by reference and rely on it existing by then.
    const std::vector<Case> cases = {
        {"a full disk", previous, 1, "File too large", 1},
        {"a device", [] { return fs::path("/dev/full"); }, 1, "not a regular file"},
        {"a FIFO",
         [&] {
             ::mkfifo((dir / "fifo").c_str(), 0644);
             return dir / "fifo";
         },
         1, "not a regular file"},
        {"a folder",
         [&] {
             fs::create_directories(dir / "folder");
             return dir / "folder";
         },
         1, "it is a folder"},
        {"a link loop",
         [&] {
             // A symbolic link may name something that does not exist yet, so the loop can be
             // closed by the second link. Relative targets are resolved from the folder of the
             // link.
             fs::create_symlink("loop-b", dir / "loop-a");
             fs::create_symlink("loop-a", dir / "loop-b");
             return dir / "loop-a";
         },
         1, "too many levels of symbolic links"},
        {"a link to a file",
         [&] {
             previous();
             fs::create_symlink("out", dir / "link");
             return dir / "link";
         },
         0, ""},
    };
    // Follows links, so for a link to a file this is the text of that file. Devices, FIFOs,
    // folders and link loops give an empty string: the error_code overload does not throw on a
    // loop, and a FIFO is never opened, which could block.
    auto contents = [](const fs::path& p) {
        std::error_code ec;
        return fs::is_regular_file(p, ec) ? ReadFile(p.string()) : "";
    };
    for (const char* option : {"--state-json", "--screenshot"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(option) + " to " + c.what);
            fs::remove_all(dir);
            fs::create_directories(dir);
            const fs::path path = c.make();
            // symlink_status looks at the link itself. With status, a link replaced by a regular
            // file would go unnoticed in the check after the run.
            const fs::file_type kind = fs::symlink_status(path).type();
            const std::string before = contents(path);
            const std::string err = (dir / "err.txt").string();
            // Going over the file size limit raises SIGXFSZ, which by default kills the process.
            // Ignored, and it stays ignored across exec, the write fails instead with the "File
            // too large" error that the case expects.
            std::string cmd = "trap '' XFSZ; ";
            if (c.sizeLimit > 0) cmd += "ulimit -f " + std::to_string(c.sizeLimit) + "; ";
            // Under a size limit the picture must outgrow it: a small view of the fog over the
            // map packs into less than a block.
            const char* view = c.sizeLimit > 0 ? "256x256" : "64x64";
            // exec puts the program in the place of the inner shell, so the status is its own. The
            // whole command is later wrapped in double quotes, so only single quotes may be used
            // within it.
            cmd += std::string("exec ") + TAVRENHOLD_EXE + " sim --level 0 --seconds 0 --view " + view + " " +
                   option + " '" + path.string() + "' >/dev/null 2>'" + err + "'";
            const int status = std::system(("sh -c \"" + cmd + "\"").c_str());
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), c.code);
            EXPECT_EQ(fs::symlink_status(path).type(), kind);
            const std::string line = ReadFile(err);
            if (c.code == 0) {
                EXPECT_EQ(line, "");
                EXPECT_NE(contents(path), before) << "the file the link names was written";
                continue;
            }
            EXPECT_EQ(Lines(line), 1) << line;
            EXPECT_NE(line.find(c.reason), std::string::npos) << line;
            // This has weight for the full disk, where "previous" must survive the failed write;
            // for targets that are not regular files both sides are empty.
            EXPECT_EQ(contents(path), before);
            // Nothing is left beside it but what the case made.
            for (const auto& entry : fs::directory_iterator(dir))
                EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
        }
    }
    fs::remove_all(dir);
}

TEST(Executable, ExitCodesReachTheShell) {
    // std::system returns a wait status, not an exit code, so it has to be unpacked. A shell that
    // did not exit normally gives -1, which matches none of the expected codes.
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
// still fails on anything else. Asked for them, it reports its frame times on closing.
TEST(Executable, PlayInAnX11WindowEndsWithoutALeakReport) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is missing (Debian package xvfb, in scripts/packages-test.txt)";
    // The dummy audio driver removes the need for a sound device, and timeout turns a hang into a
    // non-zero exit after 120 s. Standard error is merged in so that one pipe carries the
    // statistics and any leak report.
    const std::string cmd =
        "env -u LSAN_OPTIONS SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a " +
        std::string(TAVRENHOLD_EXE) + " play --frames 60 --frame-stats 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    // Reads to the end before pclose, since a program still writing would otherwise block on a
    // full pipe or lose its reader.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int s = pclose(pipe);
    // Without this check the test could pass on another video driver and say nothing about X11.
    ASSERT_NE(output.find("window: x11"), std::string::npos) << output;
    EXPECT_NE(output.find("frames 60: frame time median "), std::string::npos) << output;
    EXPECT_EQ(output.find("LeakSanitizer"), std::string::npos) << output;
    EXPECT_TRUE(WIFEXITED(s) && WEXITSTATUS(s) == 0) << output;
}

}  // namespace
