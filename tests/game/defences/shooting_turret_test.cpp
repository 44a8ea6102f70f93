// The cannon and the rocket launcher on foundations of a real battle, against held-still bugs from
// the templates: which bug they take, when they let it go, when they fire, and what their shells
// and rockets do.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/defences/bullet.h"
#include "game/defences/cannon.h"
#include "game/defences/rocket.h"
#include "game/defences/rocket_launcher.h"
#include "game/defences/shooting_turret.h"
#include "game/defences/turret_field.h"
#include "game/level/battle_state_json.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::Cannon;
using game::MainBugScript;
using game::RocketLauncher;
using game::ShootingTurret;
using State = ShootingTurret::TurretState;

constexpr Vector3 kSite = game_test::TurretField::kSite;

Vector3 Around(float distance, float degreesClockwiseFromUp) {
    float a = degreesClockwiseFromUp * 0.017453292f;
    return {kSite.x + distance * std::sin(a), kSite.y + distance * std::cos(a), 0};
}

double Number(const game::BattleEvent& event, const char* key) {
    const game::EventValue* value = event.Find(key);
    if (!value) return NAN;
    if (const auto* d = std::get_if<double>(value)) return *d;
    if (const auto* i = std::get_if<long long>(value)) return static_cast<double>(*i);
    return NAN;
}

class Turrets : public game_test::TurretField {
protected:
    ShootingTurret& Build(int kind, Vector3 at = kSite) {
        ShootingTurret* turret = TurretOn<ShootingTurret>(BuildTurret(kind, at));
        EXPECT_NE(turret, nullptr);
        return *turret;
    }
};

// --- which bug a turret takes -----------------------------------------------------------------------------

// Offsets from the turret, exact in floats so that ties are ties.
struct PlacedBug {
    int bugID;
    float dx, dy;
    bool discovered = true;
    int health = 1000;
};
struct ChoiceCase {
    const char* name;
    std::vector<PlacedBug> bugs;
    int chosen;  // index into bugs, -1 for none
};

TEST_F(Turrets, TakeTheNearestDiscoveredLiveBugWithinRangeWaspsFirst) {
    const std::vector<ChoiceCase> cases{
        {"a wasp farther than a ground bug", {{10, 0, 14}, {50, 0, -14.5f}}, 1},
        {"an undiscovered wasp is no target", {{50, 0, 5, false}, {10, 10, 0}}, 1},
        {"the nearer of two ground bugs", {{20, 0, 12}, {10, -9, 0}}, 1},
        {"a tie goes to the earlier entry", {{10, 8, 0}, {11, -8, 0}}, 0},
        {"a bug without health is no target", {{10, 0, 5, true, 0}, {10, 12, 0}}, 1},
        {"15 units is out of range", {{50, 0, 15}, {10, 15, 0}}, -1},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBugs();
        ShootingTurret& turret = Build(Cannon::kKind);
        std::vector<MainBugScript*> bugs;
        for (const PlacedBug& b : c.bugs)
            bugs.push_back(AddBug(b.bugID, {kSite.x + b.dx, kSite.y + b.dy, 0}, b.health, b.discovered));
        // The first search comes after 0.6 s and no shot before 4 s.
        RunSeconds(0.7f);
        const engine::SceneObject* expected =
            c.chosen < 0 ? nullptr : &bugs[static_cast<std::size_t>(c.chosen)]->gameObject();
        EXPECT_EQ(turret.CurrentTarget(), expected);
        EXPECT_EQ(turret.State() == State::FOLLOWING_ENEMY, expected != nullptr);
        RemoveTurrets();
    }
}

TEST_F(Turrets, ArmedPictureWhileATargetIsHeld) {
    ShootingTurret& turret = Build(RocketLauncher::kKind);
    auto* launcher = dynamic_cast<RocketLauncher*>(&turret);
    ASSERT_NE(launcher, nullptr);
    game::PrefabsAndTextures& catalogue = *game::PrefabsAndTextures::Instance();
    EXPECT_EQ(launcher->rocketLaucnherSpriteRenderer->sprite(), catalogue.GetRocketLauncherSprite(false));
    AddBug(10, Around(8, 0));
    RunSeconds(0.7f);
    EXPECT_EQ(launcher->rocketLaucnherSpriteRenderer->sprite(), catalogue.GetRocketLauncherSprite(true));
}

// A bug that walks off to 15 units or farther is let go at the next check, 0.6 s later.
TEST_F(Turrets, TargetIsDroppedAtTheCheckOnceFifteenUnitsAway) {
    struct Case {
        float movedTo;
        bool kept;
    };
    for (const Case& c : {Case{14.9f, true}, Case{15.0f, false}, Case{40, false}}) {
        SCOPED_TRACE(c.movedTo);
        ClearBugs();
        ShootingTurret& turret = Build(Cannon::kKind);
        MainBugScript* bug = AddBug(10, Around(10, 0));
        RunSeconds(0.7f);
        ASSERT_EQ(turret.CurrentTarget(), &bug->gameObject());
        PutAt(*bug, Around(c.movedTo, 0));
        RunSeconds(0.7f);
        EXPECT_EQ(turret.CurrentTarget() != nullptr, c.kept);
        EXPECT_EQ(turret.State() == State::FOLLOWING_ENEMY, c.kept);
        RemoveTurrets();
    }
}

// --- the cannon ---------------------------------------------------------------------------------------

// A bug 9 units straight ahead: the shell flies 0.1 s, then the bug takes 24 at level 0.
TEST_F(Turrets, CannonShotLandsAfterItsFlightTime) {
    struct Case {
        int health;
        int left;
    };
    for (const Case& c : {Case{24, 0}, Case{25, 1}}) {
        SCOPED_TRACE(c.health);
        ClearBugs();
        events->events.clear();
        Build(Cannon::kKind);
        MainBugScript* bug = AddBug(10, Around(9, 0), c.health);
        int frames = RunUntilEvent("turretShot", 5);
        ASSERT_GT(frames, 0);
        // Reloading takes 4 s from the turret's making.
        EXPECT_NEAR(frames * kFrame, 4.0f, 0.05f);
        const game::BattleEvent& shot = *events->OfType("turretShot").back();
        EXPECT_EQ(shot.IntOr("column", -9), kColumn);
        EXPECT_EQ(shot.IntOr("row", -9), kRow);
        EXPECT_EQ(shot.IntOr("kind", -9), Cannon::kKind);
        EXPECT_EQ(shot.IntOr("bugID", -9), 10);
        EXPECT_EQ(bug->thisBugCurrentHealth, c.health);
        int flight = 0;
        while (bug->thisBugCurrentHealth == c.health && flight < 60) {
            world->Frame(kFrame);
            ++flight;
        }
        EXPECT_GE(flight * kFrame, 0.1f - 1e-3f);
        EXPECT_LE(flight * kFrame, 0.1f + kFrame + 1e-3f);
        EXPECT_EQ(bug->thisBugCurrentHealth, c.left);
        EXPECT_EQ(bug->IsDead(), c.left == 0);
        RemoveTurrets();
    }
}

// The damage belongs to the bug aimed at: one destroyed in flight leaves nothing to hit, and the
// bug beside it is not hurt in its place.
TEST_F(Turrets, CannonShotAtABugDestroyedInFlightHurtsNoOne) {
    ShootingTurret& turret = Build(Cannon::kKind);
    MainBugScript* target = AddBug(10, Around(13, 0), 1000);
    MainBugScript* beside = AddBug(10, Around(13.5f, 2), 1000);
    ASSERT_GT(RunUntilEvent("turretShot", 5), 0);
    ASSERT_EQ(turret.CurrentTarget(), &target->gameObject());
    world->Destroy(&target->gameObject());
    RunSeconds(0.5f);
    EXPECT_EQ(beside->thisBugCurrentHealth, 1000);
    // It takes the other one at its next search.
    RunSeconds(0.7f);
    EXPECT_EQ(turret.CurrentTarget(), &beside->gameObject());
}

// A turret idle past its reload fires as soon as its barrel comes within about 18 degrees of a
// new target, not when it points straight at it.
TEST_F(Turrets, IdleTurretFiresTheMomentItPointsNearItsTarget) {
    for (int kind : {Cannon::kKind, RocketLauncher::kKind}) {
        SCOPED_TRACE(kind);
        ClearBugs();
        ShootingTurret& turret = Build(kind);
        RunSeconds(5);
        ASSERT_EQ(events->OfType("turretShot").size(), 0u);
        // A quarter turn off the barrel's aim: the search (within 0.6 s) and the turn (about a
        // radian a second) both come before the shot.
        Vector2 aim = turret.CurrentDirection();
        Vector2 side{aim.y, -aim.x};
        MainBugScript* bug = AddBug(10, {kSite.x + side.x * 9, kSite.y + side.y * 9, 0});
        Vector2 toBug{side.x, side.y};
        float previous = 90;
        bool fired = false;
        for (int frame = 0; frame < 3 * 60 && !fired; ++frame) {
            previous = DegreesBetween(turret.CurrentDirection(), toBug);
            world->Frame(kFrame);
            fired = !events->OfType("turretShot").empty();
        }
        ASSERT_TRUE(fired);
        float atShot = DegreesBetween(turret.CurrentDirection(), toBug);
        // cos 18.19 degrees = 0.95; a frame's turn is just under a degree.
        EXPECT_LT(atShot, 18.2f);
        EXPECT_GT(previous, 18.1f);
        EXPECT_EQ(turret.CurrentTarget(), &bug->gameObject());
        events->events.clear();
        RemoveTurrets();
        RunSeconds(2);
    }
}

// --- the rocket ---------------------------------------------------------------------------------------

TEST_F(Turrets, RocketBurstHurtsEveryBugAroundLessWithDistance) {
    // At level 0 the centre takes trunc(2 x 4) = 8; at d it is trunc(8 (6 - d) / 6).
    struct Case {
        float distance;
        bool discovered;
        int damage;
    };
    const std::vector<Case> cases{
        {0.5f, true, 7}, {1.5f, true, 6}, {3, true, 4}, {3, false, 4},
        {5.9f, true, 0}, {6, true, 0},    {8, true, 0},
    };
    const Vector3 burst{20, -30, 0};
    std::vector<MainBugScript*> bugs;
    // Along the four axes in turn, so that the distances are exact.
    const Vector2 axes[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Vector2 axis = axes[i % 4];
        float d = cases[i].distance;
        bugs.push_back(AddBug(i % 2 ? 50 : 10, {burst.x + axis.x * d, burst.y + axis.y * d, 0}, 100,
                              cases[i].discovered));
    }
    engine::SceneObject* rocketObject =
        world->Instantiate(*game::PrefabsAndTextures::Instance()->GetRocketPrefab(), {burst.x, burst.y, -3});
    auto* rocket = rocketObject->GetComponent<game::Rocket>();
    rocket->Launch(&bugs[0]->gameObject());
    world->Frame(kFrame);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(100 - bugs[i]->thisBugCurrentHealth, cases[i].damage) << "at " << cases[i].distance;
    const auto hits = events->OfType("rocketHit");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(Number(*hits[0], "x"), burst.x, 1e-4);
    EXPECT_NEAR(Number(*hits[0], "y"), burst.y, 1e-4);
    EXPECT_EQ(hits[0]->IntOr("bugs", -1), 4);
    // The rocket goes and its fireball shows where it burst.
    world->Frame(kFrame);
    EXPECT_EQ(world->FindObjectOfType<game::Rocket>(), nullptr);
    bool fireball = false;
    for (const engine::SceneObject* object : world->RootObjects())
        fireball |= object->name() == "RocketExplosionPrefab(Clone)" &&
                    std::fabs(object->transform().position().x - burst.x) < 1e-4f;
    EXPECT_TRUE(fireball);
}

// A rocket whose bug dies flies on to the body; one whose bug vanishes flies on to where it was
// last seen; either way it bursts there, not in mid-flight.
TEST_F(Turrets, RocketFliesOnToItsTargetsLastPlace) {
    for (bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "vanished" : "died");
        ClearBugs();
        events->events.clear();
        const Vector3 from{20, -30, 0};
        MainBugScript* target = AddBug(10, {from.x, from.y + 8, 0}, 100);
        MainBugScript* nearIt = AddBug(11, {from.x + 0.5f, from.y + 8.5f, 0}, 100);
        engine::SceneObject* rocketObject = world->Instantiate(
            *game::PrefabsAndTextures::Instance()->GetRocketPrefab(), {from.x, from.y, -3});
        rocketObject->GetComponent<game::Rocket>()->Launch(&target->gameObject());
        RunSeconds(0.4f);
        if (destroyed)
            world->Destroy(&target->gameObject());
        else
            target->TryToTakeDamage(1000, nullptr);
        ASSERT_GT(RunUntilEvent("rocketHit", 3), 0);
        const game::BattleEvent& hit = *events->OfType("rocketHit").back();
        float dx = static_cast<float>(Number(hit, "x")) - from.x;
        float dy = static_cast<float>(Number(hit, "y")) - (from.y + 8);
        EXPECT_LT(std::sqrt(dx * dx + dy * dy), game::Rocket::kBurstDistance + 0.1f);
        EXPECT_LT(nearIt->thisBugCurrentHealth, 100);
    }
}

// --- degenerate geometry ------------------------------------------------------------------------------

// A bug right on the muzzle is in the line of fire whatever the aim: the shot is taken, and a shell
// with no way to go hits at once; nothing turns to a direction that is not a number.
TEST_F(Turrets, BugOnTheMuzzleIsHitAtOnceWithoutLosingTheAim) {
    for (int kind : {Cannon::kKind, RocketLauncher::kKind}) {
        SCOPED_TRACE(kind);
        ClearBugs();
        events->events.clear();
        ShootingTurret& turret = Build(kind);
        MainBugScript* bug = AddBug(10, kSite, 1000);
        bool finite = true;
        int frames = 0;
        while (events->OfType("turretShot").empty() && frames < 5 * 60) {
            world->Frame(kFrame);
            finite &= Finite(turret.CurrentDirection()) && std::isfinite(turret.transform().position().x);
            ++frames;
        }
        ASSERT_FALSE(events->OfType("turretShot").empty());
        EXPECT_TRUE(finite);
        if (kind == Cannon::kKind) {
            // Within the frame of the shot: 24 at level 0.
            EXPECT_EQ(bug->thisBugCurrentHealth, 1000 - 24);
            // The shell has nowhere to fly: it goes after its first frame.
            engine::Ref<game::Bullet> shell = world->FindObjectOfType<game::Bullet>();
            ASSERT_NE(shell.Get(), nullptr);
            world->Frame(kFrame);
            EXPECT_EQ(shell.Get(), nullptr);
        } else {
            // The rocket leaves where its bug stands and bursts at once.
            world->Frame(kFrame);
            EXPECT_EQ(events->OfType("rocketHit").size(), 1u);
            EXPECT_EQ(bug->thisBugCurrentHealth, 1000 - 8);
        }
        float holder = turret.transform().GetChild(0)->transform().eulerZ();
        EXPECT_TRUE(std::isfinite(holder));
        RemoveTurrets();
        RunSeconds(0.2f);
    }
}

// At triple speed a third-of-a-second frame is a whole second of game time: a turn toward a bug
// straight behind would cancel the barrel's direction; it points at the bug instead.
TEST_F(Turrets, WholeSecondFrameTurningStraightBackKeepsADirection) {
    ShootingTurret& turret = Build(Cannon::kKind);
    AddBug(10, Around(9, 180));
    RunSeconds(0.7f);
    ASSERT_EQ(turret.State(), State::FOLLOWING_ENEMY);
    ASSERT_LT(DegreesBetween(turret.CurrentDirection(), {0, 1}), 1.0f);
    engine::Time::SetTimeScale(3);
    world->Frame(1.0f / 3.0f);
    Vector2 aim = turret.CurrentDirection();
    ASSERT_TRUE(Finite(aim));
    EXPECT_NEAR(aim.Magnitude(), 1.0f, 1e-4f);
    EXPECT_LT(DegreesBetween(aim, {0, -1}), 1.0f);
}

// --- the state file -----------------------------------------------------------------------------------

TEST_F(Turrets, StateFileListsBuiltTurretsAndCountsWhatIsInFlight) {
    Build(Cannon::kKind);
    BuildTurret(game::RocketLauncher::kKind, {30, -30, 0});
    Battle().turretLevel[1] = 2;
    AddBug(12, Around(13, 0), 100000);
    std::string before = game::BattleStateJson(std::nullopt);
    EXPECT_NE(before.find("\"turrets\":[{\"column\":26,\"row\":26,\"kind\":0,\"level\":0,\"target\":null},"
                          "{\"column\":26,\"row\":26,\"kind\":1,\"level\":2,\"target\":null}]"),
              std::string::npos)
        << before;
    EXPECT_NE(before.find("\"projectiles\":0"), std::string::npos);
    ASSERT_GT(RunUntilEvent("turretShot", 5), 0);
    std::string during = game::BattleStateJson(std::nullopt);
    EXPECT_NE(during.find("\"kind\":0,\"level\":0,\"target\":12}"), std::string::npos) << during;
    EXPECT_NE(during.find("\"projectiles\":1"), std::string::npos);
}

}  // namespace
