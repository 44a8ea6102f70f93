/*
 * Puts a base, a turret or a trap into a given state of purchase, construction and hit points,
 * then checks the bar hanging under it. The bar is followed through its switch on or off, its
 * colour, its fill and its waiting text. States are written straight into the target's fields, and
 * frames are run so that the bar can notice them. Each case first passes through the opposite
 * visibility, so that a bar left as it was cannot pass.
 */
#include "game/ui/battle/hit_points_progress_bar.h"

#include <gtest/gtest.h>

#include <string>

#include "game/ui/build_menu_fixture.h"

namespace {

using Bar = game::HitPointsProgressBar;

// What one target's flags and hit points make its bar show.
struct Case {
    // "base", "turret" or anything else, which is taken as the trap.
    const char* target;
    bool bought, built;
    int hp;
    bool shown;
    // Blue while the target is being built, red while a finished one is repaired. Like the length
    // and the waiting text, it is not checked for a hidden bar.
    bool blue;
    float length;  // of the bar, world units; its left end stays at -0.95
    bool waiting;
};

class BuildOrRepairBar : public game_test::BuildMenuFixture, public ::testing::WithParamInterface<Case> {
protected:
    engine::Component& Target(const std::string& name) {
        if (name == "base") return Base(1);
        if (name == "turret") return Turret(0);
        return Trap();
    }
    // Reads just the target, the two flags and the hit points; the other fields are what the test
    // expects.
    void Set(const Case& c) {
        std::string name = c.target;
        if (name == "base") {
            Base(1).baseIsBought = c.bought;
            Base(1).baseIsBuilt = c.built;
            Base(1).baseCurrentHP = c.hp;
        } else if (name == "turret") {
            Turret(0).turretIsBought = c.bought;
            Turret(0).turretIsBuilt = c.built;
            Turret(0).thisTurretCurrentHP = c.hp;
        } else {
            Trap().trapIsBought = c.bought;
            Trap().trapIsBuilt = c.built;
            Trap().thisTrapCurrentHP = c.hp;
        }
    }
};

TEST_P(BuildOrRepairBar, ShowsTheHitPointsOfABoughtTargetBelowItsMaximum) {
    const Case& c = GetParam();
    Bar* bar = BarUnder(Target(c.target));
    ASSERT_TRUE(bar);
    // From the other side: a target that shows a bar hides it, and the other way round.
    Set({c.target, !c.shown, false, 1, false, false, 0, false});
    // If the bar should end up shown, the target is unbought here; if hidden, it is bought and
    // unbuilt with 1 hit point.
    Frames(2);
    ASSERT_EQ(bar->animationHolder->activeSelf(), !c.shown);
    Set(c);
    // One frame to switch the bar on or off, one to lay it out.
    Frames(2);
    // The holder is what gets switched off, not the bar's own object, so the bar can still be
    // found while hidden.
    EXPECT_EQ(bar->animationHolder->activeSelf(), c.shown);
    EXPECT_EQ(bar->everythingIsDisabled, !c.shown);
    if (!c.shown) return;
    EXPECT_EQ(bar->trueIfColorIsBlueFalseIfRed, c.blue);
    EXPECT_EQ(bar->colorBackground->color(), c.blue ? Bar::kBlue : Bar::kRed);
    engine::Transform& fill = bar->progressBarTransform->transform();
    EXPECT_NEAR(fill.localScale().x, c.length, 1e-4f);
    EXPECT_NEAR(fill.localScale().y, 0.3f, 1e-6f);
    // The fill is placed by its centre, so it must move as it grows: at length 1.425 the centre is
    // at -0.2375, and the left end stays at -0.95.
    EXPECT_NEAR(fill.localPosition().x - c.length / 2, -0.95f, 1e-4f);
    EXPECT_EQ(bar->waitingForRobotsText->activeSelf(), c.waiting);
}

// A full bar is 1.9 long. A base with 300 of 400 gives 1.425, a turret with 70 of 100 gives 1.33,
// and a trap with 35 of 70 gives 0.95. At the maximum the bar goes, even if the built flag is not
// set yet.
INSTANTIATE_TEST_SUITE_P(Targets, BuildOrRepairBar,
                         ::testing::Values(Case{"base", false, false, 0, false, true, 0, false},
                                           Case{"base", true, false, 0, true, true, 0, true},
                                           Case{"base", true, false, 200, true, true, 0.95f, false},
                                           Case{"base", true, false, 400, false, true, 0, false},
                                           Case{"base", true, true, 300, true, false, 1.425f, false},
                                           Case{"turret", true, false, 50, true, true, 0.95f, false},
                                           Case{"turret", true, true, 70, true, false, 1.33f, false},
                                           Case{"turret", true, true, 100, false, false, 0, false},
                                           Case{"trap", true, false, 35, true, true, 0.95f, false},
                                           Case{"trap", true, true, 70, false, false, 0, false}),
                         [](const ::testing::TestParamInfo<Case>& c) {
                             // The index keeps names unique where a target repeats: base0 to
                             // base4, turret5 to turret7, trap8 and trap9.
                             return c.param.target + std::to_string(c.index);
                         });

}  // namespace
