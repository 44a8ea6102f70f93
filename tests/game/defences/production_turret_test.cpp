// The ore and energy generators on foundations of a real battle: what each cycle adds at each
// upgrade level, the progress picture fading in, nothing while the battle is stopped, and every
// turret's level label.
#include <gtest/gtest.h>

#include "engine/time.h"
#include "game/defences/energy_generator.h"
#include "game/defences/ore_generator.h"
#include "game/defences/production_turret.h"
#include "game/defences/turret_field.h"

namespace {

using game::EnergyGenerator;
using game::OreGenerator;

class Generators : public game_test::TurretField {};

TEST_F(Generators, EachCycleAddsTheKindsOutputAtItsLevel) {
    struct Case {
        int kind;
        int level;
        int energy, ore, score;
    };
    const Case cases[] = {
        {EnergyGenerator::kKind, 0, 2, 0, 0},
        {EnergyGenerator::kKind, 3, 5, 0, 0},
        {OreGenerator::kKind, 0, 0, 1, 1},
        // Ore counts to the score too.
        {OreGenerator::kKind, 2, 0, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " level " << c.level);
        Battle().turretLevel[static_cast<std::size_t>(c.kind)] = c.level;
        game::TurretFoundation& foundation = BuildTurret(c.kind);
        auto* generator = TurretOn<game::ProductionTurret>(foundation);
        ASSERT_NE(generator, nullptr);
        int energy = Battle().Energy(), ore = Battle().Ore(), score = Battle().BattleScore();
        // Halfway through the cycle the progress ring is half faded in, and nothing is paid yet.
        RunSeconds(4.5f);
        EXPECT_NEAR(generator->progressSpriteRenderer->color().a, 0.5f, 0.02f);
        EXPECT_EQ(Battle().Energy(), energy);
        RunSeconds(4.6f);
        EXPECT_EQ(Battle().Energy() - energy, c.energy);
        EXPECT_EQ(Battle().Ore() - ore, c.ore);
        EXPECT_EQ(Battle().BattleScore() - score, c.score);
        // The next cycle starts from nothing.
        EXPECT_LT(generator->progressSpriteRenderer->color().a, 0.05f);
        RemoveTurrets();
    }
}

TEST_F(Generators, StoppedBattleMakesNothing) {
    Battle().turretLevel[OreGenerator::kKind] = 2;
    auto* generator = TurretOn<game::ProductionTurret>(BuildTurret(OreGenerator::kKind));
    ASSERT_NE(generator, nullptr);
    int ore = Battle().Ore(), score = Battle().BattleScore();
    engine::Time::SetTimeScale(0);
    RunSeconds(30);
    EXPECT_EQ(Battle().Ore(), ore);
    EXPECT_EQ(Battle().BattleScore(), score);
    EXPECT_EQ(generator->progressSpriteRenderer->color().a, 0.0f);
    // It picks up where it stood once the battle goes on.
    engine::Time::SetTimeScale(1);
    RunSeconds(9.1f);
    EXPECT_EQ(Battle().Ore() - ore, 3);
}

// Every kind's turret shows its kind's upgrade level on its pad, and follows an upgrade.
TEST_F(Generators, EveryTurretShowsItsKindsLevelAndFollowsAnUpgrade) {
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        Battle().turretLevel[static_cast<std::size_t>(kind)] = 0;
        auto* turret = TurretOn<game::Turret>(BuildTurret(kind));
        ASSERT_NE(turret, nullptr);
        ASSERT_TRUE(turret->levelText);
        RunSeconds(0.1f);
        EXPECT_EQ(turret->levelText->text(), "Level 1");
        Battle().turretLevel[static_cast<std::size_t>(kind)] = 2;
        RunSeconds(0.1f);
        EXPECT_EQ(turret->levelText->text(), "Level 3");
        RemoveTurrets();
    }
}

}  // namespace
