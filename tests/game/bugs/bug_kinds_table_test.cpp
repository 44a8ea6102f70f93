#include "game/bugs/bug_kinds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "game/bugs/main_bug_script.h"

namespace {

using game::BugKind;
using game::BugLogicKind;
using game::BugMovementKind;
using game::FindBugKind;
using game::kBugKinds;

// Every identifier the wave generators send and level creation places.
const std::set<int>& IdentifiersInUse() {
    static const std::set<int> ids{10, 11, 12, 13, 20, 21, 22,
                                   23, 40, 41, 42, 50, 51, 52,
                                   53, 54, 60, 61, 62, 63, game::MainBugScript::kSleepingBugID};
    return ids;
}

TEST(BugKindsTest, EveryIdentifierInUseHasExactlyOneRowAndNoOtherHasOne) {
    std::set<int> seen;
    for (const BugKind& kind : kBugKinds) EXPECT_TRUE(seen.insert(kind.bugID).second) << kind.bugID;
    EXPECT_EQ(seen, IdentifiersInUse());
    for (int id : IdentifiersInUse()) {
        const BugKind* kind = FindBugKind(id);
        ASSERT_NE(kind, nullptr) << id;
        EXPECT_EQ(kind->bugID, id);
    }
    for (int id : {-1, 0, 9, 14, 19, 24, 29, 31, 39, 43, 49, 55, 59, 64, 100})
        EXPECT_EQ(FindBugKind(id), nullptr) << id;
}

TEST(BugKindsTest, EachKindCarriesTheMovementItsLogicNeeds) {
    for (const BugKind& kind : kBugKinds) {
        SCOPED_TRACE(kind.bugID);
        // The turrets take every identifier from the first wasp's up for a flier, and only wasps
        // fly; the level-4 walkers lie above the wasps' range.
        bool waspRange = kind.bugID >= game::MainBugScript::kFirstWaspID && kind.bugID < 60;
        EXPECT_EQ(kind.logic == BugLogicKind::WASP, waspRange);
        EXPECT_EQ(kind.movement == BugMovementKind::WASP, kind.logic == BugLogicKind::WASP);
        // Only the exploding movement plays the frames of a blast.
        EXPECT_EQ(kind.movement == BugMovementKind::EXPLODING, kind.logic == BugLogicKind::EXPLODING);
        EXPECT_EQ(kind.logic == BugLogicKind::SLEEPING, kind.bugID == game::MainBugScript::kSleepingBugID);
    }
}

TEST(BugKindsTest, ValuesArePositiveAndEachFamilyGrowsStrongerWithItsIdentifier) {
    for (const BugKind& kind : kBugKinds) {
        SCOPED_TRACE(kind.bugID);
        EXPECT_GT(kind.maxHealth, 0);
        EXPECT_GT(kind.attack, 0);
        EXPECT_GT(kind.energyAfterDeath, 0);
        EXPECT_GT(kind.maxSpeed, 0);
        EXPECT_GT(kind.acceleration, 0);
        EXPECT_LE(kind.acceleration, 1);
        ASSERT_NE(kind.look, nullptr);
        ASSERT_NE(kind.idea, nullptr);
        EXPECT_NE(std::string(kind.look), "");
        EXPECT_NE(std::string(kind.idea), "");
        // Within the families 10s, 20s, 40s and 50s a later identifier is never weaker, nor a
        // poorer corpse; the level-4 kinds are of mixed families.
        const BugKind* previous = FindBugKind(kind.bugID - 1);
        if (previous && previous->bugID / 10 == kind.bugID / 10 && kind.bugID < 60) {
            EXPECT_GE(kind.maxHealth, previous->maxHealth);
            EXPECT_GE(kind.attack, previous->attack);
            EXPECT_GE(kind.energyAfterDeath, previous->energyAfterDeath);
        }
    }
}

TEST(BugKindsTest, EveryKindHasItsNinePictures) {
    const std::filesystem::path bugs =
        std::filesystem::path(TAVRENHOLD_SOURCE_DIR) / "assets/art/Textures/Bugs";
    for (const BugKind& kind : kBugKinds)
        for (int n = 0; n < 9; ++n) {
            std::string name = "Bug" + std::to_string(kind.bugID) + "_" + std::to_string(n) + ".svg";
            EXPECT_TRUE(std::filesystem::exists(bugs / name)) << name;
        }
}

}  // namespace
