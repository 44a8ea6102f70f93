/*
 * Checks the life of the two singleton bases: made or found on first access, destroyed, shut down
 * by Quit, and started afresh in a new world. They differ after destruction: Singleton2 makes a
 * new instance, while SingletonMono returns null with a warning. One more test makes sure that
 * PrintWrapper logs nothing.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/world.h"
#include "game/core/print_wrapper.h"
#include "game/core/singleton2.h"
#include "game/core/singleton_mono.h"

namespace {

using engine::Debug;
using engine::World;

// Stand-ins of the two kinds; the game's managers derive exactly like this.
class BattleManagerStandIn : public game::Singleton2<BattleManagerStandIn> {};
class AppManagerStandIn : public game::SingletonMono<AppManagerStandIn> {};

// Must match the logged text exactly, class name included, because the tests count it.
const char* kMonoWarning = "[Singleton] Instance 'AppManagerStandIn' already destroyed. Returning null.";

TEST(Singleton, FirstAccessCreatesANamedObjectAndLaterAccessesReuseIt) {
    World world;
    BattleManagerStandIn* first = BattleManagerStandIn::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "BattleManagerStandIn (Singleton)");
    EXPECT_TRUE(first->gameObject().dontDestroyOnLoad());
    EXPECT_EQ(BattleManagerStandIn::Instance(), first);
    EXPECT_EQ(world.LiveObjectCount(), 1u);
}

TEST(Singleton, AccessFindsAnInstanceAlreadyInTheScene) {
    World world;
    // Placed by hand before the first access, so Instance() has to find it instead of making a
    // second object.
    auto* placed = world.CreateObject("Managers")->AddComponent<AppManagerStandIn>();
    EXPECT_EQ(AppManagerStandIn::Instance(), placed);
    EXPECT_EQ(world.LiveObjectCount(), 1u);
}

TEST(Singleton, DestroyedSingleton2IsReplacedByAFreshInstance) {
    World world;
    // A Ref turns empty once its object is gone, so it can still be asked after the flush, when a
    // plain pointer would dangle.
    engine::Ref<BattleManagerStandIn> first = BattleManagerStandIn::Instance();
    world.Destroy(&first->gameObject());
    EXPECT_EQ(BattleManagerStandIn::Instance(), first.Get())
        << "the condemned instance serves until the flush";
    world.FlushDestroyed();
    engine::Ref<BattleManagerStandIn> second = BattleManagerStandIn::Instance();
    ASSERT_TRUE(second);
    EXPECT_FALSE(first);
    // Compared as Refs, since the new instance could be given the old one's address.
    EXPECT_FALSE(second == first);
}

TEST(Singleton, DestroyedSingletonMonoAnswersEmptyWithOneWarningPerCall) {
    World world;
    AppManagerStandIn* only = AppManagerStandIn::Instance();
    world.Destroy(&only->gameObject());
    world.FlushDestroyed();
    Debug::Clear();
    EXPECT_EQ(AppManagerStandIn::Instance(), nullptr);
    EXPECT_EQ(AppManagerStandIn::Instance(), nullptr);
    // Two calls, two warnings: the message is not limited to the first.
    EXPECT_EQ(Debug::Count(kMonoWarning), 2u);
    EXPECT_EQ(world.LiveObjectCount(), 0u) << "no replacement is made";
}

TEST(Singleton, AfterQuitBothKindsAnswerEmpty) {
    World world;
    ASSERT_NE(AppManagerStandIn::Instance(), nullptr);
    ASSERT_NE(BattleManagerStandIn::Instance(), nullptr);
    world.Quit();
    Debug::Clear();
    EXPECT_EQ(AppManagerStandIn::Instance(), nullptr);
    EXPECT_EQ(BattleManagerStandIn::Instance(), nullptr);
    // One warning from each kind.
    EXPECT_EQ(Debug::Count("Returning null."), 2u);
}

TEST(Singleton, ANewWorldStartsWithFreshStatics) {
    {
        // The block ends this world after Quit, so the next one shows that the shut-down state is
        // not carried over.
        World world;
        AppManagerStandIn::Instance();
        world.Quit();
    }
    World next;
    EXPECT_NE(AppManagerStandIn::Instance(), nullptr);
}

TEST(PrintWrapper, DiscardsItsText) {
    World world;
    Debug::Clear();
    game::PrintWrapper::Print("clear level objects and data initiated");
    game::PrintWrapper::Print("");
    EXPECT_TRUE(Debug::Lines().empty());
}

}  // namespace
