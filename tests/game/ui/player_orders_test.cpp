#include "game/ui/battle/player_orders.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/level/battle_fixture.h"

namespace {

using Verb = game::PlayerOrder::Verb;

TEST(PlayerOrdersParse, ReadsEveryVerbInFileOrderSkippingCommentsAndBlankLines) {
    std::string error;
    auto orders = game::ParsePlayerOrders(
        "# opening moves\n"
        "1 produce 0\n"
        "\n"
        "  1\tproduce 1   # two spaces and a tab\r\n"
        "0.5 focus -3.5 12\n"
        "2 focus-base 2\n"
        "3 cancel 4\n"
        "4 tap 1e1 -0.25",
        "o.txt", error);
    ASSERT_TRUE(orders) << error;
    ASSERT_EQ(orders->size(), 6u);
    const struct {
        int line;
        double seconds;
        Verb verb;
    } expected[] = {{2, 1, Verb::PRODUCE},    {4, 1, Verb::PRODUCE}, {5, 0.5, Verb::FOCUS},
                    {6, 2, Verb::FOCUS_BASE}, {7, 3, Verb::CANCEL},  {8, 4, Verb::TAP}};
    for (std::size_t i = 0; i < orders->size(); ++i) {
        EXPECT_EQ((*orders)[i].line, expected[i].line);
        EXPECT_DOUBLE_EQ((*orders)[i].seconds, expected[i].seconds);
        EXPECT_EQ((*orders)[i].verb, expected[i].verb);
    }
    EXPECT_EQ((*orders)[1].number, 1);
    EXPECT_FLOAT_EQ((*orders)[2].point.x, -3.5f);
    EXPECT_FLOAT_EQ((*orders)[5].point.x, 10.0f);
    EXPECT_FLOAT_EQ((*orders)[5].point.y, -0.25f);
}

TEST(PlayerOrdersParse, ABadLineIsNamedByFileAndLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"1 produce 0\nsoon produce 0\n", "o.txt:2: 'soon' is not a time in seconds"},
        {"-1 produce 0\n", "o.txt:1: '-1' is not a time in seconds"},
        {"nan tap 0 0\n", "o.txt:1: 'nan' is not a time in seconds"},
        {"1\n", "o.txt:1: an order needs a verb after its time"},
        {"# c\n\n1 jump 3\n", "o.txt:3: unknown verb 'jump'"},
        {"1 produce\n", "o.txt:1: produce takes 1 argument"},
        {"1 tap 3\n", "o.txt:1: tap takes 2 arguments"},
        {"1 tap 3 y\n", "o.txt:1: tap takes a world point X Y"},
        {"1 focus inf 0\n", "o.txt:1: focus takes a world point X Y"},
        {"1 produce 5\n", "o.txt:1: robot kind 5 is not 0 to 4"},
        {"1 cancel 1.5\n", "o.txt:1: cancel takes a whole number"},
        {"1 focus-base b\n", "o.txt:1: focus-base takes a whole number"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(game::ParsePlayerOrders(c.text, "o.txt", error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

class PlayerOrdersRun : public game_test::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        input = std::make_unique<engine::InputSystem>(*world);
        Create(0);
    }
    void TearDown() override {
        input.reset();
        BattleFixture::TearDown();
    }
    // Runs the orders frame by frame until the battle clock passes 'seconds'.
    void Run(const std::string& text, double seconds) {
        std::string error;
        auto orders = game::ParsePlayerOrders(text, "o.txt", error);
        ASSERT_TRUE(orders) << error;
        game::PlayerOrders player(std::move(*orders), *input);
        while (Battle().timeSinceRoundStart < seconds) {
            player.CarryOutDueOrders(Battle().timeSinceRoundStart);
            world->Frame(1.0f / 60.0f);
        }
    }
    std::unique_ptr<engine::InputSystem> input;
    game::RecordingEventSink events;
};

TEST_F(PlayerOrdersRun, OrdersRunOnTheFirstFrameTheirTimeIsReachedAndRefusalsSayWhy) {
    Run("0.5 focus 40 40\n0.8 produce 0\n1 focus-base 7\n1 tap 1000 0\n", 1.2);
    auto done = events.OfType("orderDone");
    auto refused = events.OfType("orderRefused");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0]->IntOr("line", 0), 1);
    EXPECT_GE(done[0]->t, 0.5);
    EXPECT_LT(done[0]->t, 0.5 + 1.0 / 60.0 + 1e-6);
    ASSERT_EQ(refused.size(), 3u);
    const char* reasons[] = {"no base selected", "no base 7", "off screen"};
    for (std::size_t i = 0; i < refused.size(); ++i)
        EXPECT_EQ(std::get<std::string>(*refused[i]->Find("reason")), reasons[i]);
    engine::Vector3 camera = game::NamesHolder::Instance()->cameraHolder->transform().position();
    EXPECT_FLOAT_EQ(camera.x, 40);
    EXPECT_FLOAT_EQ(camera.y, 40);
}

TEST_F(PlayerOrdersRun, TwoOrdersInOneFrameSeeWhatTheFirstLeft) {
    // 65 energy buys one builder (40); the second tap finds its button greyed out.
    Run("1 produce 4\n1 produce 4\n1 cancel 4\n1 cancel 4\n", 1.1);
    auto done = events.OfType("orderDone");
    auto refused = events.OfType("orderRefused");
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0]->IntOr("line", 0), 1);
    EXPECT_EQ(done[1]->IntOr("line", 0), 3);
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(std::get<std::string>(*refused[0]->Find("reason")), "not enough energy");
    EXPECT_EQ(std::get<std::string>(*refused[1]->Find("reason")), "nothing of that kind queued");
    EXPECT_EQ(Battle().Energy(), 65);
}

}  // namespace
