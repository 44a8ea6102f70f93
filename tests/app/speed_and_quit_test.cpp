// `sim --speed` gives the battle its chosen speed, which a resume after a pause brings back, and
// the quit order ends the run where the player leaves the battle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/app/sim_run.h"

namespace {

using nlohmann::json;

TEST(SpeedAndQuit, APauseAtSimSpeedTwoResumesAtTwoAndQuittingEndsTheRun) {
    const std::string orders = app_test::Temp("speed_quit_orders.txt");
    const std::string data = app_test::Temp("speed_quit_data");
    std::filesystem::remove_all(data);
    std::ofstream(orders) << "1 pause\n1 wait 0.5\n1 resume\n2 quit\n";
    app_test::SimRun run =
        app_test::RunSimWithFiles({"--level", "0", "--seed", "1", "--speed", "2", "--seconds", "10",
                                   "--orders", orders, "--data-dir", data},
                                  "speed_quit");
    std::filesystem::remove_all(data);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.events.find(R"("type":"battlePaused","by":"button")"), std::string::npos);
    EXPECT_NE(run.events.find(R"("type":"battleResumed","speed":2)"), std::string::npos);
    EXPECT_NE(run.events.find(R"("type":"orderDone","line":4,"verb":"quit")"), std::string::npos);
    const json state = json::parse(run.state);
    EXPECT_EQ(state["speed"], 2);
    EXPECT_EQ(state["paused"], false);
    EXPECT_EQ(state["panels"], json::array());
    // Left a little after 2 s of battle time, long before the 10 s asked for.
    EXPECT_LT(state["time"].get<double>(), 2.2);
}

}  // namespace
