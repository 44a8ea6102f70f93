/*
 * Checks the text orders that play a battle: first how they are parsed, then what they do in a
 * running world. Parsing turns lines into timed orders or gives one error naming the file and
 * line. The running tests hand the orders to a player that is called with the battle clock before
 * each frame and acts through the input system. Every order there ends in an orderDone or
 * orderRefused event, and the tests compare these with the battle's state. One fixture runs until
 * a clock time, the other for a number of frames, because a menu can stop the clock.
 */
#include "game/ui/battle/player_orders.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/core/prefabs_and_textures.h"
#include "game/field/container2.h"
#include "game/level/battle_fixture.h"
#include "game/ui/build_menu_fixture.h"

namespace {

using Verb = game::PlayerOrder::Verb;

// File order is kept even where times go backwards: the order for 0.5 stays behind the two for 1.
// The carriage return and the missing newline at the end must do no harm.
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
        "4 tap 1e1 -0.25\n"
        "5 save",
        "o.txt", error);
    ASSERT_TRUE(orders) << error;
    ASSERT_EQ(orders->size(), 7u);
    const struct {
        int line;
        double seconds;
        Verb verb;
    } expected[] = {{2, 1, Verb::PRODUCE},    {4, 1, Verb::PRODUCE}, {5, 0.5, Verb::FOCUS},
                    {6, 2, Verb::FOCUS_BASE}, {7, 3, Verb::CANCEL},  {8, 4, Verb::TAP},
                    {9, 5, Verb::SAVE}};
    for (std::size_t i = 0; i < orders->size(); ++i) {
        EXPECT_EQ((*orders)[i].line, expected[i].line);
        EXPECT_DOUBLE_EQ((*orders)[i].seconds, expected[i].seconds);
        EXPECT_EQ((*orders)[i].verb, expected[i].verb);
    }
    EXPECT_EQ((*orders)[1].number, 1);
    EXPECT_FLOAT_EQ((*orders)[2].point.x, -3.5f);
    // 1e1 is read as 10, so exponents are allowed in coordinates.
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
        {"1 buy-turret 0\n", "o.txt:1: buy-turret takes 2 arguments"},
        {"1 buy-turret 0 4\n", "o.txt:1: turret kind 4 is not 0 to 3"},
        {"1 buy-trap 0 3\n", "o.txt:1: trap kind 3 is not 0 to 2"},
        {"1 buy-trap x 1\n", "o.txt:1: buy-trap takes a whole number"},
        {"1 buy-base 1 2\n", "o.txt:1: buy-base takes 1 argument"},
        {"1 turret-panel 0 sell\n", "o.txt:1: turret-panel takes cancel, destroy, upgrade or info"},
        {"1 open-container -\n", "o.txt:1: open-container takes a whole number"},
        {"1 save 2\n", "o.txt:1: save takes no arguments"},
    };
    for (const auto& c : cases) {
        // A new string for each case, so that a message left by an earlier one cannot match.
        std::string error;
        EXPECT_FALSE(game::ParsePlayerOrders(c.text, "o.txt", error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

// The number says which base, foundation or container is meant, and the kind what to build there.
// The last order shows that a foundation number of -1 passes the parser although a time of -1 does
// not: whether the target exists is decided when the order runs.
TEST(PlayerOrdersParse, ReadsTheOrdersOnBubblesTurretsAndContainers) {
    std::string error;
    auto orders = game::ParsePlayerOrders(
        "1 buy-base 2\n2 buy-turret 3 1\n3 buy-trap 0 2\n4 turret-panel 1 destroy\n5 turret-panel 0 info\n"
        "6 open-container 7\n7 buy-turret -1 0\n",
        "o.txt", error);
    ASSERT_TRUE(orders) << error;
    using Action = game::PlayerOrder::PanelAction;
    // Orders without a kind or a panel action keep the defaults, 0 and CANCEL, so CANCEL in a row
    // does not mean that the text asked for it.
    const struct {
        Verb verb;
        int number, kind;
        Action action;
    } expected[] = {{Verb::BUY_BASE, 2, 0, Action::CANCEL},   {Verb::BUY_TURRET, 3, 1, Action::CANCEL},
                    {Verb::BUY_TRAP, 0, 2, Action::CANCEL},   {Verb::TURRET_PANEL, 1, 0, Action::DESTROY},
                    {Verb::TURRET_PANEL, 0, 0, Action::INFO}, {Verb::OPEN_CONTAINER, 7, 0, Action::CANCEL},
                    {Verb::BUY_TURRET, -1, 0, Action::CANCEL}};
    ASSERT_EQ(orders->size(), std::size(expected));
    for (std::size_t i = 0; i < orders->size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((*orders)[i].verb, expected[i].verb);
        EXPECT_EQ((*orders)[i].number, expected[i].number);
        EXPECT_EQ((*orders)[i].kind, expected[i].kind);
        EXPECT_EQ((*orders)[i].action, expected[i].action);
    }
}

class PlayerOrdersRun : public game_test::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The input system refers to the world, so the world must exist before it.
        input = std::make_unique<engine::InputSystem>(*world);
        Create(0);
    }
    void TearDown() override {
        // Released before the base tears down the world it refers to.
        input.reset();
        BattleFixture::TearDown();
    }
    // Runs the orders frame by frame until the battle clock passes 'seconds'.
    void Run(const std::string& text, double seconds) {
        std::string error;
        auto orders = game::ParsePlayerOrders(text, "o.txt", error);
        ASSERT_TRUE(orders) << error;
        game::PlayerOrders player(std::move(*orders), *input);
        // Due orders run before the frame, so they see the state the previous frame left. The loop
        // ends by the battle clock alone: orders that stop game time would keep it running
        // forever, so they do not belong here.
        while (Battle().timeSinceRoundStart < seconds) {
            player.CarryOutDueOrders(Battle().timeSinceRoundStart);
            world->Frame(1.0f / 60.0f);
        }
    }
    std::unique_ptr<engine::InputSystem> input;
    game::RecordingEventSink events;
};

// The focus order succeeds and the three after it are refused for different reasons. A refusal
// does not stop the orders that follow.
TEST_F(PlayerOrdersRun, OrdersRunOnTheFirstFrameTheirTimeIsReachedAndRefusalsSayWhy) {
    Run("0.5 focus 40 40\n0.8 produce 0\n1 focus-base 7\n1 tap 1000 0\n", 1.2);
    auto done = events.OfType("orderDone");
    auto refused = events.OfType("orderRefused");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0]->IntOr("line", 0), 1);
    EXPECT_GE(done[0]->t, 0.5);
    // The clock moves in steps of 1/60 s, so an order for 0.5 may run up to one step late, but not
    // early; the last term allows for rounding.
    EXPECT_LT(done[0]->t, 0.5 + 1.0 / 60.0 + 1e-6);
    ASSERT_EQ(refused.size(), 3u);
    const char* reasons[] = {"no base selected", "no base 7", "off screen"};
    for (std::size_t i = 0; i < refused.size(); ++i)
        EXPECT_EQ(std::get<std::string>(*refused[i]->Find("reason")), reasons[i]);
    // The refused orders must leave the camera where the focus order put it.
    engine::Vector3 camera = game::NamesHolder::Instance()->cameraHolder->transform().position();
    EXPECT_FLOAT_EQ(camera.x, 40);
    EXPECT_FLOAT_EQ(camera.y, 40);
}

// The four orders are due at the same time. The first takes 65 down to 25, too little for another
// 40. The first cancel gives the 40 back, and the second finds the queue empty, so the battle ends
// with 65 again.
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

// Orders on the map, in a level 1 battle: taps on the price bubbles and the menus they open, on
// turrets and on containers, through the input system.
class BuildOrdersRun : public game_test::BuildMenuFixture {
protected:
    void SetUp() override {
        BuildMenuFixture::SetUp();
        // Made after the base set-up, which creates the world it is bound to.
        input = std::make_unique<engine::InputSystem>(*world);
    }
    void TearDown() override {
        input.reset();
        BuildMenuFixture::TearDown();
    }
    // Runs the orders, their times counted from now, for a number of frames (a panel that stops
    // the battle stops its clock too).
    void Run(const std::string& text, int frames = 6) {
        std::string error;
        auto orders = game::ParsePlayerOrders(text, "o.txt", error);
        ASSERT_TRUE(orders) << error;
        // The player compares times with the absolute battle clock. Adding the present clock makes
        // an order for 0 due at once, however many frames the test has already run.
        for (auto& order : *orders) order.seconds += Battle().timeSinceRoundStart;
        game::PlayerOrders player(std::move(*orders), *input);
        for (int i = 0; i < frames; ++i) {
            player.CarryOutDueOrders(Battle().timeSinceRoundStart);
            world->Frame(1.0f / 60.0f);
        }
    }
    // The reasons of the refusals, in order; "" for a done order.
    std::vector<std::string> Outcomes() {
        std::vector<std::string> outcomes;
        for (const game::BattleEvent& e : events.events) {
            if (e.type == "orderDone") outcomes.push_back("");
            if (e.type == "orderRefused") outcomes.push_back(std::get<std::string>(*e.Find("reason")));
        }
        return outcomes;
    }
    std::unique_ptr<engine::InputSystem> input;
};

TEST_F(BuildOrdersRun, BubblesAndMenusAreTappedAndRefusedWithAReason) {
    // The refused orders between the purchases must not cost anything, or the trap at the end
    // could not be paid for: it needs more than 5, and 6 are left by then.
    Battle().SetEnergy(36);
    ForSale(Base(1));
    ForSale(Turret(0));
    ForSale(Trap());
    Frames(15);
    Run("0 buy-base 1\n0 buy-base 1\n0 buy-base 7\n0 buy-base 2\n"
        "0 buy-turret 0 3\n0 buy-turret 1 0\n0 buy-turret 4 0\n"
        "0 buy-trap 0 1\n0 buy-trap 1 1\n");
    // 36 pays for the base (10), then the turret (20), then the trap (5): 1 is left.
    const std::vector<std::string> expected = {"",
                                               "already bought",
                                               "no base 7",
                                               "not discovered",
                                               "",
                                               "not discovered",
                                               "no turret foundation 4",
                                               "",
                                               "no trap foundation 1"};
    EXPECT_EQ(Outcomes(), expected);
    EXPECT_EQ(Battle().Energy(), 1);
    EXPECT_TRUE(Base(1).baseIsBought);
    EXPECT_TRUE(Turret(0).turretIsBought);
    EXPECT_EQ(Turret(0).selectedTurretID, 3);
    EXPECT_TRUE(Trap().trapIsBought);
    EXPECT_EQ(Trap().selectedTrapID, 1);
    // The purchases went through menus that stop time; the last one must leave the battle running
    // at its normal speed.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    ASSERT_EQ(events.OfType("baseBought").size(), 1u);
    ASSERT_EQ(events.OfType("turretBought").size(), 1u);
    // The kind comes from the order's second argument, 3, and must reach both the foundation and
    // the event.
    EXPECT_EQ(events.OfType("turretBought")[0]->IntOr("kind", -1), 3);
    ASSERT_EQ(events.OfType("trapBought").size(), 1u);
    EXPECT_EQ(events.OfType("trapBought")[0]->IntOr("row", -1), Trap().thisTrapFoundationRow);
}

TEST_F(BuildOrdersRun, ABubbleThePriceIsNotLessThanTheEnergyRefusesAndACoveredOneToo) {
    // Exactly the price of the turret, which is not enough. The base costs 10 and could be paid
    // for, so its refusal can come from the covering menu alone.
    Battle().SetEnergy(20);
    ForSale(Turret(0));
    ForSale(Base(1));
    Frames(15);
    Run("0 buy-turret 0 0\n");
    // A menu over the map: the base's bubble is under it.
    Names().chooseWhatTrapToBuildtPanel->SetActive(true);
    // Adds its outcome to that of the first run, hence the two entries expected below.
    Run("0 buy-base 1\n");
    const std::vector<std::string> expected = {"not enough energy", "control covered"};
    EXPECT_EQ(Outcomes(), expected);
    EXPECT_EQ(Battle().Energy(), 20);
    EXPECT_FALSE(Turret(0).turretIsBought);
    EXPECT_FALSE(Base(1).baseIsBought);
}

TEST_F(BuildOrdersRun, AnOrderOnSomethingOutOfViewTakesTheCameraThereFirst) {
    Battle().SetEnergy(50);
    // The camera must move before the tap, since a tap needs a point on the screen. The assertion
    // on the distance guards the test: if the foundation started in view, it would prove nothing.
    game::TurretFoundation& far = Turret(3);
    engine::Vector3 at = far.transform().position();
    engine::Vector3 camera = Names().cameraHolder->transform().position();
    ASSERT_GT(std::fabs(at.y - camera.y), 16) << "the foundation should start out of view";
    ForSale(far);
    Frames(15);
    Run("0 buy-turret 3 1\n");
    // A single empty outcome: moving the camera is part of the order and reports nothing of its
    // own.
    EXPECT_EQ(Outcomes(), std::vector<std::string>{""});
    EXPECT_TRUE(far.turretIsBought);
    camera = Names().cameraHolder->transform().position();
    // Onto the bubble, 2 above the foundation.
    EXPECT_NEAR(camera.x, at.x, 1e-3f);
    EXPECT_NEAR(camera.y, at.y + 2, 1e-3f);
}

TEST_F(BuildOrdersRun, TheTurretPanelIsOpenedByATapOnTheTurretAndItsButtonTapped) {
    game::TurretFoundation& foundation = Turret(0);
    foundation.turretFoundationIsDiscovered = true;
    Battle().SetEnergy(50);
    // The foundation is discovered but has no turret yet, so the order is refused with "no turret
    // built".
    Run("0 turret-panel 0 destroy\n");
    // Bought and built through the fields, so no energy is charged. It must still be 50 at the
    // end, which also shows that destroying refunds nothing.
    foundation.turretIsBought = true;
    foundation.BuildTurretWithThisID(1);
    foundation.TryToTakeHealingFromBot(100);
    // The turret takes taps from the foundation's next frame on.
    Frames(1);
    Run("0 turret-panel 0 info\n");
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // No turret-panel order closes the info panel, since the actions are cancel, destroy, upgrade
    // and info. It is closed and time restarted by hand before the next orders.
    Names().turretInfoPanel->SetActive(false);
    engine::Time::SetTimeScale(1);
    // Cancel leaves the turret standing, so destroy can still open the panel; the last cancel then
    // finds no turret.
    Run("0 turret-panel 0 cancel\n0 turret-panel 0 destroy\n0 turret-panel 0 cancel\n");
    const std::vector<std::string> expected = {"no turret built", "", "", "", "no turret built"};
    EXPECT_EQ(Outcomes(), expected);
    EXPECT_FALSE(foundation.turretIsBought);
    EXPECT_EQ(Battle().Energy(), 50);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// Counts the taps that reach a container's touch area.
class TappedContainer : public engine::Component {
public:
    int taps = 0;
    void OnPointerTap(const engine::PointerEvent&) override { ++taps; }
};

TEST_F(BuildOrdersRun, AContainerIsTappedByItsNumberAmongTheLiveOnes) {
    // A plain crate opens at a tap; a strongbox is locked until robots break it.
    auto container = [&](float x, bool open) {
        game::PrefabsAndTextures* catalogue = game::PrefabsAndTextures::Instance();
        engine::SceneObject* object =
            world->Instantiate(open ? *catalogue->GetContainerPrefab() : *catalogue->GetContainerPrefab2(),
                               {x, 3, 0.94f}, {}, Names().battleScreenContainersHolder.Get());
        if (auto* lockable = object->GetComponent<game::Container2>()) {
            // Full health of 100 keeps the strongbox unbroken, and the call after it brings its
            // features in line with the locked state.
            lockable->containerStartingHealth = lockable->containerCurrentHealth = 100;
            lockable->ShowContainerFeaturesDependingOnWhetherItIsLocked();
        }
        Battle().listOfContainers.push_back(object);
        return object->AddComponent<TappedContainer>();
    };
    TappedContainer* gone = container(-3, true);
    TappedContainer* locked = container(0, false);
    TappedContainer* open = container(3, true);
    // The destroyed container was first in the list. Once it is gone the strongbox is number 0 and
    // the second crate number 1, so number 2 no longer exists.
    world->Destroy(&gone->gameObject());
    Frames(1);
    Run("0 open-container 1\n0 open-container 0\n0 open-container 2\n");
    const std::vector<std::string> expected = {"", "cannot be opened", "no container 2"};
    EXPECT_EQ(Outcomes(), expected);
    // The refused order must not send a tap to the strongbox, so its counter stays at 0.
    EXPECT_EQ(open->taps, 1);
    EXPECT_EQ(locked->taps, 0);
}

}  // namespace
