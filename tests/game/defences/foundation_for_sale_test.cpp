/*
 * Checks when a turret or trap foundation offers itself for sale by showing a price bubble. Each
 * row puts one bug at a set distance above a foundation, marks the foundation as discovered and
 * lets the battle run for 70 frames. Then it compares the bubble and the foundation's own flag
 * with the expected answer, and where a bubble is due, also its place, parent and targets.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/prefabs_and_textures.h"
#include "game/defences/trap_foundation.h"
#include "game/defences/turret_foundation.h"
#include "game/ui/battle/build_turret_price.h"
#include "game/ui/battle/built_trap_price.h"
#include "game/ui/build_menu_fixture.h"

namespace {

// The two foundations' looks for bugs: none within 10 units but sleeping ones, then the bubble at
// +2 in y and 3 nearer the camera, under the signs holder, aimed at its foundation.
struct NearBug {
    bool turret;
    int bugID;
    float distance;
    bool bubble;
};

class FoundationForSale : public game_test::BuildMenuFixture,
                          public ::testing::WithParamInterface<NearBug> {};

TEST_P(FoundationForSale, OffersItselfOnlyWithNoAwakeBugNear) {
    const NearBug& c = GetParam();
    // One side is cast to the common base because the conditional operator needs a single type for
    // both.
    engine::Component& owner = c.turret ? static_cast<engine::Component&>(Turret(1)) : Trap();
    engine::Vector3 at = owner.transform().position();
    engine::SceneObject* bug = world->Instantiate(
        *game::PrefabsAndTextures::Instance()->GetBugPrefabWithThisID(c.bugID), {at.x, at.y + c.distance, 0});
    // The bug is entered in the battle's list of enemies by hand, as the test creates it directly.
    Battle().AddToEnemiesList(bug);
    if (c.turret)
        Turret(1).turretFoundationIsDiscovered = true;
    else
        Trap().trapFoundationIsDiscovered = true;
    // Past the trap's first look (1 s), before a walking bug gets anywhere.
    Frames(70);
    game::PriceBubble* bubble = BubbleOver(owner);
    EXPECT_EQ(bubble != nullptr, c.bubble);
    EXPECT_EQ(c.turret ? Turret(1).buyTurretSignIsShown : Trap().buyTrapSignIsShown, c.bubble);
    // Rows that expect no bubble end here, with nothing further to look at.
    if (!bubble) return;
    EXPECT_NEAR(bubble->transform().position().z, at.z - 3, 1e-4f);
    EXPECT_EQ(bubble->transform().parent(), Names().battleScreenItemsSignsHolder.Get());
    if (c.turret) {
        auto* b = dynamic_cast<game::BuildTurretPrice*>(bubble);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->targetTurretFoundationScript.Get(), &Turret(1));
        EXPECT_EQ(b->targetTurret.Get(), &Turret(1).gameObject());
    } else {
        auto* b = dynamic_cast<game::BuiltTrapPrice*>(bubble);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->targetTrapFoundationScript.Get(), &Trap());
        EXPECT_EQ(b->targetTrap.Get(), &Trap().gameObject());
    }
}

// Distances 9.9 and 10.1 lie on either side of the limit of 10, while bug 30 is the sleeping one
// and does not count even at 0.5.
INSTANTIATE_TEST_SUITE_P(Bugs, FoundationForSale,
                         ::testing::Values(NearBug{true, 10, 9.9f, false}, NearBug{true, 30, 1, true},
                                           NearBug{true, 10, 10.1f, true}, NearBug{false, 20, 9.9f, false},
                                           NearBug{false, 30, 0.5f, true}),
                         [](const ::testing::TestParamInfo<NearBug>& c) {
                             // The index keeps names unique, giving turret0 to turret2, then trap3
                             // and trap4.
                             return std::string(c.param.turret ? "turret" : "trap") + std::to_string(c.index);
                         });

}  // namespace
