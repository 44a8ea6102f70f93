/*
 * Tests what level creation leaves behind in the battle data and in the scene. Most tests call the
 * fixture's Create, which runs a creation to its end, and then read the lists in BattleData and
 * the holders in NamesHolder. A few call the creator itself, to see the pending stage or to stop
 * between two placement steps. Random placement is held to ranges and relations over many seeds,
 * while the last test pins exact maps by hashing their JSON state. The battle is reached through
 * singletons that a new Create refills, so component pointers read from one battle must not be
 * used after the next.
 */
#include "game/level/battle_level_creator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

#include "battle_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/text_field.h"
#include "game/bases/base_script.h"
#include "game/bugs/bug_generator_level2.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/names_holder.h"
#include "game/core/prefabs_and_textures.h"
#include "game/defences/trap_foundation.h"
#include "game/defences/turret_foundation.h"
#include "game/field/ore_script.h"
#include "game/field/plant_script.h"
#include "game/fog/cloud_manager.h"
#include "game/level/battle_state_json.h"
#include "game/level/plant_generator.h"
#include "game/ui/battle/messages.h"

namespace {

using game::LandTypes;
using LandType = LandTypes::LandType;
using game_test::BattleFixture;

// Leaves z out, so two objects at different depths over the same spot count as 0 apart.
float PlaneDistance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Signed angle in degrees from the direction of a to that of b, seen from the origin.
float TurnDegrees(float ax, float ay, float bx, float by) {
    // The cross product over the dot product gives the angle whatever the lengths of the two
    // vectors. Counterclockwise is positive: from (1, 0) to (0, 1) gives 90, the other way round
    // -90.
    return std::atan2(ax * by - ay * bx, ax * bx + ay * by) * 180.0f / std::numbers::pi_v<float>;
}

// The least and greatest turn from p to where p may have been before its coordinates were cut to
// whole units (toward zero): the corners of that unit box bound it.
std::pair<float, float> TurnsBeforeTheCut(engine::Vector3 p) {
    // A cut toward zero always shrinks the size of a number, so 5 came from 5 up to 6 and -5 from
    // -6 up to -5. Zero can come from either side, which makes its span two units wide.
    auto span = [](float v) {
        return v > 0 ? std::pair{v, v + 1} : v < 0 ? std::pair{v - 1, v} : std::pair{-1.0f, 1.0f};
    };
    auto [x0, x1] = span(p.x);
    auto [y0, y1] = span(p.y);
    // Starting at 0 is right because p itself lies in the box, so the least turn is never above 0
    // and the greatest never below. For p = (20, 10) the corner (21, 10) gives about -1.1 degrees
    // and (20, 11) about 2.2. Corners bound the turn only while the origin lies outside the box,
    // so this is no use for a point at the origin.
    float least = 0, greatest = 0;
    for (float x : {x0, x1})
        for (float y : {y0, y1}) {
            const float turn = TurnDegrees(p.x, p.y, x, y);
            least = std::min(least, turn);
            greatest = std::max(greatest, turn);
        }
    return {least, greatest};
}

// Keeps the order of the list, which the callers rely on when they index the result. Empty
// references and objects without a T are dropped, so a size check on the result counts live
// objects that carry the component. The pointers own nothing and die with their objects.
template <class T>
std::vector<T*> Components(const game::ObjectList& list) {
    std::vector<T*> found;
    for (const auto& ref : list)
        if (ref)
            if (T* c = ref->GetComponent<T>()) found.push_back(c);
    return found;
}

using LevelCreation = BattleFixture;

TEST_F(LevelCreation, StartingEnergyDependsOnDifficulty) {
    // Difficulty 1 starts with 30 more energy than the other two. Since 0 and 2 start alike, a
    // rule that simply rose or fell with the number would fail here.
    const struct {
        int difficulty;
        int energy;
    } cases[] = {{0, 65}, {1, 95}, {2, 65}};
    for (const auto& c : cases) {
        Create(2, c.difficulty);
        EXPECT_EQ(Battle().levelDifficulty, c.difficulty);
        EXPECT_EQ(Battle().Energy(), c.energy) << "difficulty " << c.difficulty;
        EXPECT_EQ(Battle().Ore(), 0);
        EXPECT_EQ(Battle().BattleScore(), 0);
        EXPECT_TRUE(Battle().battleIsActive);
    }
}

TEST_F(LevelCreation, BattleStateIsEmptyUntilTheDelayHasPassed) {
    game::GameData::Instance()->generalInt2 = 1;
    // Called directly, since Create would run the frames and leave no pending stage to look at.
    // The old data is emptied at once, while the new map waits for the delay.
    game::BattleLevelCreator::Instance()->CreateLevel(0);
    EXPECT_TRUE(game::BattleLevelCreator::Instance()->CreationIsPending());
    EXPECT_EQ(Battle().numberOfColumns, 0);
    EXPECT_TRUE(Battle().baseList.empty());
    world->Frame(1.0f / 60);
    EXPECT_FALSE(Battle().battleIsActive);
    // One frame must be too few and eleven in all, about 0.18 seconds, must be enough, so the
    // delay has to end somewhere between the two.
    for (int i = 0; i < 10; ++i) world->Frame(1.0f / 60);
    EXPECT_TRUE(Battle().battleIsActive);
    EXPECT_EQ(Battle().numberOfColumns, 112);
}

TEST_F(LevelCreation, ReportsOneAnalyticsEventPerKnownLevel) {
    Create(4);
    Create(0);
    // Level 7 has no event of its own, so the recorded list must not grow, yet the battle still
    // has to become active within these ten frames.
    game::BattleLevelCreator::Instance()->CreateLevel(7);
    for (int i = 0; i < 10; ++i) world->Frame(1.0f / 60);
    // The whole list is compared, so a repeated event, a missing one or a changed order fails too.
    // The fixture installs a new recording sink for each test, so nothing from other tests is in
    // it.
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Create_Level_4", "Create_Level_0"}));
    // An unknown level starts no wave generator.
    EXPECT_TRUE(Battle().battleIsActive);
}

TEST_F(LevelCreation, DifficultyMessageOnlyOnceTheTutorialWasShown) {
    Create(1, 1);
    EXPECT_TRUE(game::Messages::Instance()->pendingMessageList.empty());
    // The two Create calls are otherwise the same, so this flag alone accounts for the message
    // that the second one posts.
    game::GameData::Instance()->tutorialWasNotShownBefore = false;
    Create(1, 1);
    // Stops the test here when the list is empty, because the next line reads its first element.
    ASSERT_EQ(game::Messages::Instance()->pendingMessageList.size(), 1u);
    EXPECT_EQ(game::Messages::Instance()->pendingMessageList[0].messageText, "Difficulty: Easy");
}

TEST_F(LevelCreation, CreatingAgainLeavesNothingOfThePreviousBattle) {
    Create(2);
    game::NamesHolder* names = game::NamesHolder::Instance();
    // Held as Ref, which tests false once its object is destroyed. Raw pointers would dangle after
    // the second Create and could not be checked.
    std::vector<engine::Ref<engine::SceneObject>> previous;
    for (auto holder :
         {&game::NamesHolder::battleScreenItemsCloudSquareHolder,
          &game::NamesHolder::battleScreenItemsBasesHolder, &game::NamesHolder::battleScreenItemsBugsHolder,
          &game::NamesHolder::battleScreenItemsEnergySourcesHolder,
          &game::NamesHolder::battleScreenItemsOreHolder, &game::NamesHolder::battleScreenManagersHolder})
        for (engine::SceneObject* child : (names->*holder)->transform().children())
            previous.emplace_back(child);
    // Guards the loop after the second Create: with nothing collected it would pass without
    // checking a single object.
    ASSERT_GT(previous.size(), 100u);
    // The singletons are noted as Refs before the second Create, so that the old instances can be
    // seen to go while Instance() already gives new ones.
    engine::Ref<game::CloudManager> oldManager = game::CloudManager::Instance();
    engine::Ref<game::BugGeneratorLevel2> oldWaves = game::BugGeneratorLevel2::Instance();
    // Objects that turn up later in a battle go too.
    engine::Ref<engine::SceneObject> robot =
        world->CreateObject("robot", names->battleScreenItemsRobotsHolder.Get());
    engine::Ref<engine::SceneObject> sign =
        world->CreateObject("sign", names->battleScreenItemsSignsHolder.Get());
    engine::Ref<engine::SceneObject> container =
        world->CreateObject("container", names->battleScreenContainersHolder.Get());

    Create(2);
    for (const auto& old : previous) EXPECT_FALSE(old) << "left over from the first battle";
    EXPECT_FALSE(robot);
    EXPECT_FALSE(sign);
    EXPECT_FALSE(container);
    EXPECT_FALSE(oldManager);
    EXPECT_FALSE(oldWaves);
    EXPECT_NE(game::CloudManager::Instance(), nullptr);
    EXPECT_TRUE(game::BugGeneratorLevel2::Instance()->isInitiated);
    EXPECT_EQ(Battle().baseList.size(), 3u);
    EXPECT_EQ(names->battleScreenItemsCloudSquareHolder->transform().childCount(), 4);
    // The three bases and the four turret foundations of level 2 hang under the same holder.
    // Anything left over or built twice would raise the count above 7.
    EXPECT_EQ(names->battleScreenItemsBasesHolder->transform().childCount(), 3 + 4);
}

TEST_F(LevelCreation, SecondCreateLevelWhileOneIsPendingBuildsOneBattle) {
    game::BattleLevelCreator* creator = game::BattleLevelCreator::Instance();
    creator->CreateLevel(0);
    // A single frame is too short for the delay, so the first creation is still waiting when the
    // second call comes.
    world->Frame(1.0f / 60);
    creator->CreateLevel(1);
    for (int i = 0; i < 30; ++i) world->Frame(1.0f / 60);
    // The later call wins. The counts below would be doubled if both creations had run, for
    // instance 6 bases or 8 bugs, and the four foundations under the bases holder belong to level
    // 1, as level 0 has none.
    EXPECT_EQ(Battle().currentLevelID, 1);
    game::NamesHolder* names = game::NamesHolder::Instance();
    EXPECT_EQ(Battle().baseList.size(), 3u);
    EXPECT_EQ(names->battleScreenItemsBasesHolder->transform().childCount(), 3 + 4);
    EXPECT_EQ(names->battleScreenItemsCloudSquareHolder->transform().childCount(), 4);
    EXPECT_EQ(Battle().GetEnemiesList().size(), 4u);
    EXPECT_EQ(names->battleScreenItemsBugsHolder->transform().childCount(), 4);
}

TEST_F(LevelCreation, CountersSitInTheTopRowOfTheScreenAndTheOverviewHidesThem) {
    Create(0);
    game::NamesHolder* names = game::NamesHolder::Instance();
    const engine::CameraView view = engine::Camera::MainView();
    const float w = static_cast<float>(view.pixelWidth), h = static_cast<float>(view.pixelHeight);
    for (const engine::Ref<engine::TextField>* text :
         {&names->battleScreenTopPanelEnergyTextMesh, &names->battleScreenTopPanelOreTextMesh,
          &names->battleScreenTopPanelRobotsTextMesh, &names->battleScreenTopPanelScoreTextMesh}) {
        // Must stop the test on a missing text field, since the next line goes through the
        // reference.
        ASSERT_TRUE(text->Get());
        engine::Vector2 at = view.WorldToScreenPoint((*text)->gameObject().transform().position());
        EXPECT_GT(at.x, 0);
        EXPECT_LT(at.x, w);
        // The counters have to lie in the top 6 percent of the screen: at a height of 1000 pixels,
        // above 940 and below 1000.
        EXPECT_GT(at.y, h * 0.94f) << (*text)->text();  // pixels from the bottom
        EXPECT_LT(at.y, h);
    }
    engine::SceneObject* panels = names->battleUIPanelsHolder.Get();
    ASSERT_NE(panels, nullptr);
    {
        // Hiding lasts as long as this object lives, so the inner braces matter: the panels come
        // back at the closing one.
        game::InterfaceHiddenScope overview;
        EXPECT_FALSE(panels->activeSelf());
    }
    EXPECT_TRUE(panels->activeSelf());
    // Panels someone else had hidden stay hidden.
    panels->SetActive(false);
    { game::InterfaceHiddenScope overview; }
    // The scope has to put back the state it found. Switching the panels on unconditionally at its
    // end would pass the check above and fail this one.
    EXPECT_FALSE(panels->activeSelf());
}

TEST_F(LevelCreation, CloudSquaresHideTheWorldBeyondTheFourEdges) {
    Create(0);
    // A set, so the order of the children does not matter. Two squares in one place would merge
    // into a single entry and fail the comparison below.
    std::set<std::pair<int, int>> positions;
    for (engine::SceneObject* square :
         game::NamesHolder::Instance()->battleScreenItemsCloudSquareHolder->transform().children()) {
        engine::Vector3 p = square->transform().position();
        positions.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
        EXPECT_FLOAT_EQ(p.z, -7.0f);
        // Each square is twice as wide as the 112-unit map and centred 168 units out, so its inner
        // edge lies at 168 - 112 = 56, exactly the edge of the map. Along that edge it reaches
        // from -112 to 112, which covers the corners as well.
        EXPECT_EQ(square->transform().lossyScale(), (engine::Vector3{224, 224, 1}));
    }
    EXPECT_EQ(positions, (std::set<std::pair<int, int>>{{-168, 0}, {168, 0}, {0, -168}, {0, 168}}));
}

TEST_F(LevelCreation, PanelsAreHungUnderTheCamera) {
    Create(0);
    game::NamesHolder* names = game::NamesHolder::Instance();
    EXPECT_EQ(names->battleUIPanelsHolder->transform().parent()->name(), "Main Camera");
    EXPECT_EQ(names->battleUIPanelsHolder->transform().localPosition(), (engine::Vector3{0, 0, 100}));
    // 9:16 screen with no safe-area inset: the top panel sits at the camera's height.
    EXPECT_NEAR(names->battleScreenTopMenuPanel->transform().position().y, 0.0f, 1e-3f);
    EXPECT_NEAR(names->battleScreenBotProductionPanel->transform().position().y, -25.84f - 14.2222f, 1e-3f);
}

// Invariants that hold on every generated map, checked over many seeds on every level.
TEST_F(LevelCreation, MapInvariantsHoldOverManySeedsAndAllLevels) {
    // Whether base 2 lay clockwise of base 1, as seen from base 0; both ways turn up.
    std::set<bool> baseTwoClockwise;
    for (int level = 0; level <= 4; ++level) {
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            // Gives every pair of level and seed its own number, from 7919 (level 0, seed 1) to
            // 63356 (level 4, seed 8), so no two of the 40 maps start from the same random state.
            engine::Random::InitState(seed * 7919 + static_cast<std::uint64_t>(level));
            Create(level);
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            game::BattleData& b = Battle();
            // The loops further down index this array up to 111 both ways, so a wrong size ends
            // the test at once.
            ASSERT_EQ(b.landTypeArray.columns(), 112);
            ASSERT_EQ(b.landTypeArray.rows(), 112);

            auto bases = Components<game::BaseScript>(b.baseList);
            ASSERT_EQ(bases.size(), 3u);
            // Column and row 56 are the position (0, 0), since a tile index is the coordinate plus
            // 56. Distances from the origin below are therefore distances from base 0.
            EXPECT_EQ(bases[0]->thisBaseColumn, 56);
            EXPECT_EQ(bases[0]->thisBaseRow, 56);
            EXPECT_TRUE(bases[0]->baseIsBought && bases[0]->baseIsBuilt && bases[0]->baseIsDiscovered);
            EXPECT_EQ(bases[0]->baseCurrentHP, 400);
            for (int i = 1; i < 3; ++i) {
                EXPECT_FALSE(bases[i]->baseIsBought || bases[i]->baseIsBuilt || bases[i]->baseIsDiscovered);
                EXPECT_EQ(bases[i]->baseCurrentHP, 0);
                float r = PlaneDistance(bases[i]->transform().position(), {});
                // The lower bound gives way by 1.5 because cutting both coordinates toward zero
                // can pull a base inward by up to about 1.41 units. The cut never pushes a base
                // outward, so the upper bound only allows for float error.
                EXPECT_GE(r, 22.4f - 1.5f);
                EXPECT_LE(r, 28.0f + 0.01f);
                EXPECT_EQ(bases[i]->baseName, std::to_string(i + 1));
            }
            // Bases 1 and 2 lie 121 to 140 degrees apart around base 0, before their positions
            // were cut to whole units.
            {
                const engine::Vector3 a = bases[1]->transform().position(),
                                      c = bases[2]->transform().position();
                const float turn = TurnDegrees(a.x, a.y, c.x, c.y);
                // The turn before the cut is the measured turn plus the shift of c minus the shift
                // of a. Its lowest value therefore pairs the least shift of c with the greatest of
                // a, and its highest the other two.
                const auto [leastA, greatestA] = TurnsBeforeTheCut(a);
                const auto [leastC, greatestC] = TurnsBeforeTheCut(c);
                // The turn before the cut, as an angle between 0 and 180 degrees.
                float lowest = turn + leastC - greatestA, highest = turn + greatestC - leastA;
                // Negating a range swaps its ends: -132 to -127 becomes 127 to 132.
                if (turn < 0) std::tie(lowest, highest) = std::pair{-highest, -lowest};
                const float rounding = 0.01f;
                // Only an overlap with 121 to 140 can be asked for, as the cut has lost the exact
                // angle. A range of 119 to 123 passes, one of 116 to 120 does not.
                EXPECT_GE(highest, 121.0f - rounding) << turn;
                EXPECT_LE(lowest, 140.0f + rounding) << turn;
                baseTwoClockwise.insert(turn < 0);
            }
            // Turret foundations stand on tile corners about 11 units from a base.
            auto turrets = Components<game::TurretFoundation>(b.turretFoundationList);
            EXPECT_EQ(turrets.size(), level == 1 || level == 2 ? 4u : 0u);
            for (auto* t : turrets) {
                engine::Vector3 p = t->transform().position();
                // Whole coordinates are tile corners, while tile centres lie on halves.
                EXPECT_EQ(p.x, std::trunc(p.x));
                EXPECT_EQ(t->thisTurretFoundationColumn, static_cast<int>(p.x) + 56);
                // The test does not know which base a foundation was placed around, so it measures
                // to the nearest of the three.
                float nearest = 1e9f;
                for (auto* base : {bases[0], bases[1], bases[2]})
                    nearest = std::min(nearest, PlaneDistance(p, base->transform().position()));
                // 11 units before truncation to a corner moves it by under 1.5.
                EXPECT_LT(std::fabs(nearest - 11.0f), 1.5f);
            }
            auto traps = Components<game::TrapFoundation>(b.trapFoundationList);
            if (level == 3) {
                EXPECT_GT(traps.size(), 0u);
                EXPECT_LE(traps.size(), 25u);
            } else {
                EXPECT_TRUE(traps.empty());
            }
            for (auto* trap : traps) {
                // These limits are the outer edges of the lattice described below: 20 * 1 - 4 = 16
                // and 20 * 5 + 4 = 104.
                EXPECT_GE(trap->thisTrapFoundationColumn, 16);
                EXPECT_LE(trap->thisTrapFoundationColumn, 104);
                EXPECT_GE(trap->thisTrapFoundationRow, 16);
                EXPECT_LE(trap->thisTrapFoundationRow, 104);
                for (auto* base : bases)
                    EXPECT_GE(std::hypot(trap->thisTrapFoundationColumn - base->thisBaseColumn,
                                         trap->thisTrapFoundationRow - base->thisBaseRow),
                              8.0f);
            }
            // One try per cell of a 5 x 5 lattice, column bands 20i - 4 to 20i + 4 and row bands
            // 20j - 4 to 20j + 4 (i, j = 1 to 5), tried column band by column band. Tries never
            // come within 8 tiles of each other, so a cell stays empty only where a base may
            // have refused its try.
            if (level == 3) {
                // One below the first cell number, so that a trap in cell 0 passes the strict
                // comparison.
                int previousCell = -1;
                std::set<int> filled;
                for (auto* trap : traps) {
                    const int c = trap->thisTrapFoundationColumn, r = trap->thisTrapFoundationRow;
                    // Adding 10 before the integer division rounds to the nearest multiple of 20:
                    // columns 16 and 24 both give 1, and 104 gives 5.
                    const int i = (c + 10) / 20, j = (r + 10) / 20;
                    EXPECT_LE(std::abs(c - 20 * i), 4) << c;
                    EXPECT_LE(std::abs(r - 20 * j), 4) << r;
                    // Numbers the cells 0 to 24, column band first, so i = 2, j = 3 is cell 7. As
                    // the numbers must strictly rise, one check catches both a second trap in a
                    // cell and a change in the order of tries.
                    const int cell = (i - 1) * 5 + (j - 1);
                    EXPECT_GT(cell, previousCell) << "one trap per cell, in lattice order";
                    previousCell = cell;
                    filled.insert(cell);
                }
                for (int i = 1; i <= 5; ++i)
                    for (int j = 1; j <= 5; ++j) {
                        if (filled.count((i - 1) * 5 + (j - 1))) continue;
                        bool refusable = false;
                        for (auto* base : bases) {
                            // Clamping the base into the cell's bands gives the point of the cell
                            // nearest to that base. For base 0 at 56, the band 56 to 64 gives 56,
                            // a distance of 0, while the band 36 to 44 gives 44, already 12 away.
                            // If even the nearest point is 8 or more from every base, no try in
                            // the cell could have been refused.
                            const int nearC = std::clamp(base->thisBaseColumn, 20 * i - 4, 20 * i + 4);
                            const int nearR = std::clamp(base->thisBaseRow, 20 * j - 4, 20 * j + 4);
                            refusable |=
                                std::hypot(nearC - base->thisBaseColumn, nearR - base->thisBaseRow) < 8.0f;
                        }
                        EXPECT_TRUE(refusable) << "cell " << i << "," << j << " has no trap and no base near";
                    }
            }

            // Ore: columns and rows 2 to 110 only (never 0, 1 or 111), and every listed deposit is in
            // oreArray.
            auto ores = Components<game::OreScript>(b.GetOreList());
            EXPECT_GT(ores.size(), 20u);
            std::set<std::pair<int, int>> oreTiles;
            for (auto* ore : ores) {
                EXPECT_GE(ore->thisOreColumn, 2);
                EXPECT_LE(ore->thisOreColumn, 110);
                EXPECT_GE(ore->thisOreRow, 2);
                EXPECT_LE(ore->thisOreRow, 110);
                // List and grid have to name the same object. A deposit that was listed but
                // overwritten in the grid by another would fail here.
                EXPECT_EQ(b.oreArray(ore->thisOreColumn, ore->thisOreRow).Get(), &ore->gameObject());
                EXPECT_TRUE(oreTiles.insert({ore->thisOreColumn, ore->thisOreRow}).second)
                    << "two deposits on one tile";
                EXPECT_EQ(ore->gameObject().transform().position(),
                          game::BattleLevelCreator::TileCentre(ore->thisOreColumn, ore->thisOreRow, 0.95f));
            }

            // No BASE_FIELD anywhere.
            for (int c = 0; c < 112; ++c)
                for (int r = 0; r < 112; ++r) ASSERT_NE(b.landTypeArray(c, r), LandType::BASE_FIELD);

            // Plants: at most one per tile, off ore, at the plant point of their tile.
            auto plants = Components<game::PlantScript>(b.GetEnergySourceList());
            EXPECT_GE(plants.size(), 100u);
            EXPECT_LE(plants.size(), 103u);
            std::set<std::pair<int, int>> plantTiles;
            for (auto* plant : plants) {
                EXPECT_TRUE(plantTiles.insert({plant->plantColumn, plant->plantRow}).second);
                EXPECT_FALSE(oreTiles.count({plant->plantColumn, plant->plantRow}));
                engine::Vector3 p = plant->transform().position();
                // The plant point is the middle of the tile across but 0.3 below it in height:
                // column 56, row 56 gives (0.5, 0.2).
                EXPECT_NEAR(p.x, plant->plantColumn - 55.5f, 1e-4f);
                EXPECT_NEAR(p.y, plant->plantRow - 55.8f, 1e-4f);
            }

            // Sleeping bugs on levels 0 to 2 only, at the four distances, asleep.
            auto bugs = Components<game::MainBugScript>(b.GetEnemiesList());
            // Has to stop the test on a wrong count, since the loop indexes the four distances
            // with the bug's place in the list.
            ASSERT_EQ(bugs.size(), level <= 2 ? 4u : 0u);
            const float distances[] = {25, 28, 31, 34};
            for (std::size_t i = 0; i < bugs.size(); ++i) {
                EXPECT_EQ(bugs[i]->bugID, 30);
                EXPECT_EQ(bugs[i]->ThisBugState(), game::MainBugScript::BugState::SLEEPING);
                // The list order counts: the first bug is the nearest, at 25 units from base 0,
                // and each later one lies 3 units further out. The narrow tolerance means that
                // bugs, unlike bases, are not moved to whole units.
                EXPECT_NEAR(PlaneDistance(bugs[i]->transform().position(), {}), distances[i], 1e-3f);
            }
        }
    }
    // A generator that always turned the same way would pass every check made on a single map, and
    // only this count over all 40 would show it.
    EXPECT_EQ(baseTwoClockwise.size(), 2u);
}

// Checked right after placement, before the stone scattered around ore may cover any tile: base
// ground under every base and turret foundation, and random plants on FIELD.
TEST_F(LevelCreation, BaseGroundAndRandomPlantsBeforeTheStoneScatter) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        engine::Random::InitState(seed);
        game::BattleLevelCreator* creator = game::BattleLevelCreator::Instance();
        // Creation is run by hand from here, step by step, so that it can be halted before the
        // stone scatter. The data has to be emptied first, and the level number set before the
        // parameters that go by it.
        Battle().InitiateAndNullifyData();
        // Seeds 1 to 5 give levels 1, 2, 3, 4 and 0, so each level is built once.
        Battle().currentLevelID = static_cast<int>(seed % 5);
        creator->SetbasicGameDataParametersForThisLevel();
        creator->PlaceBases();
        creator->PlaceTraps();
        creator->PlaceTurrets();
        creator->GenerateLand();
        for (const auto* list : {&Battle().baseList, &Battle().turretFoundationList})
            for (const auto& ref : *list) {
                engine::Vector3 p = ref->transform().position();
                // Bases and foundations stand on whole units, so the cast loses nothing.
                int c = static_cast<int>(p.x) + 56, r = static_cast<int>(p.y) + 56;
                // The position is a tile corner, so -2 to 1 is the symmetric choice, two tiles on
                // each side. A base at 56 needs base ground on columns 54 to 57 and the same rows,
                // 16 tiles in all.
                for (int dc = -2; dc <= 1; ++dc)
                    for (int dr = -2; dr <= 1; ++dr)
                        EXPECT_EQ(Battle().landTypeArray(c + dc, r + dr), LandType::BASE);
            }
        creator->PlaceOreIslabdsNearBases();
        // Earlier steps may have planted something already, so only the growth of the list is
        // checked.
        std::size_t before = Battle().GetEnergySourceList().size();
        creator->PlantPlantsAtRandomPlaces(100);
        auto plants = Components<game::PlantScript>(Battle().GetEnergySourceList());
        // Exactly 100 more: a spot that is turned down must not cost a plant.
        ASSERT_EQ(plants.size(), before + 100);
        for (auto* plant : plants) {
            EXPECT_EQ(Battle().landTypeArray(plant->plantColumn, plant->plantRow), LandType::FIELD);
            for (auto* base : Components<game::BaseScript>(Battle().baseList))
                EXPECT_GE(std::hypot(plant->plantColumn - base->thisBaseColumn,
                                     plant->plantRow - base->thisBaseRow),
                          7.0f);
        }
        // Clears this seed's battle before the next is built. No frame runs in this test, so the
        // destroyed objects are flushed by hand.
        creator->ClearLevelObjectsAndData();
        world->FlushDestroyed();
    }
}

TEST_F(LevelCreation, ProximityTestUsesTheDistanceForBasesAndTurretsButTwoForTraps) {
    Create(1);
    game::BattleLevelCreator* creator = game::BattleLevelCreator::Instance();
    // Leaves the trap foundation placed next as the only one, so the last two cases depend on it
    // alone.
    Battle().trapFoundationList.clear();
    // Far from every base: tile (10, 10) is about 65 tiles from base 0, and the other bases lie
    // within about 28 of that one. Even a distance of 30 therefore reaches no base from here.
    creator->PlaceTrapFoundationAtThisColumnAndRow(10, 10);
    const struct {
        int column, row;
        float distance;
        bool close;
    } cases[] = {
        {56 + 7, 56, 8, true},   // a base 7 tiles away
        {56 + 8, 56, 8, false},  // exactly 8 is not closer than 8
        {11, 10, 30, true},      // a trap foundation 1 tile away
        {12, 10, 30, false},     // a trap foundation 2 tiles away, whatever the distance asked
    };
    for (const auto& c : cases)
        EXPECT_EQ(creator->TrueIfThisCoordinateIsCloseToAtLeastOneBaseOrTurretOrTrapFoundation(
                      c.column, c.row, c.distance),
                  c.close)
            << c.column << "," << c.row;
}

TEST_F(LevelCreation, OreIsRefusedOnTheOuterTwoColumnsAndRows) {
    Create(0);
    game::BattleLevelCreator* creator = game::BattleLevelCreator::Instance();
    const engine::Template* ore = game::PrefabsAndTextures::Instance()->GetOrePrefab();
    std::size_t before = Battle().GetOreList().size();
    // The first four pairs each break one limit alone, low or high, column or row, so a single
    // lost check shows. The last breaks two at once.
    for (auto [c, r] : {std::pair{1, 50}, {50, 1}, {111, 50}, {50, 111}, {0, 0}})
        creator->PlaceOrePrefabAtThisCoordinate(ore, c, r);
    EXPECT_EQ(Battle().GetOreList().size(), before);
    // The highest column and the lowest row still allowed. It also shows that the refusals above
    // were not due to the template or the list.
    creator->PlaceOrePrefabAtThisCoordinate(ore, 110, 2);
    EXPECT_EQ(Battle().GetOreList().size(), before + 1);
}

TEST_F(LevelCreation, StateJsonHasTheDocumentedKeys) {
    // Level 3 has trap foundations but neither turret foundations nor sleeping bugs, so the keys
    // below can show filled lists, opening with [{, beside empty ones, written [].
    Create(3, 2);
    std::string json = game::BattleStateJson(77);
    for (const char* key :
         {"\"level\":3", "\"difficulty\":2", "\"seed\":77", "\"time\":", "\"energy\":65", "\"ore\":0",
          "\"score\":0", "\"map\":{\"columns\":112,\"rows\":112,\"land\":[[",
          "\"bases\":[{\"baseID\":0,\"column\":56,\"row\":56", "\"turretFoundations\":[]",
          "\"trapFoundations\":[{", "\"oreDeposits\":[{", "\"plants\":[{", "\"bugs\":[]", "\"robots\":[]",
          "\"containers\":[]", "\"turrets\":[]", "\"projectiles\":0", "\"camera\":{\"x\":"})
        EXPECT_NE(json.find(key), std::string::npos) << key;
    int depth = 0;
    for (char ch : json) {
        // Adds 1 for an opening bracket and takes 1 off for a closing one. Below 0 means closed
        // too early, above 0 at the end means left open. The two kinds of bracket are not told
        // apart.
        depth += (ch == '{' || ch == '[') - (ch == '}' || ch == ']');
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
    EXPECT_NE(game::BattleStateJson(std::nullopt).find("\"seed\":null"), std::string::npos);
}

// FNV-1a, 64 bits: small, stable across compilers and platforms.
std::uint64_t Fnv1a64(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    // Read as unsigned char because plain char may be signed: a byte above 127 would then be
    // widened with its sign and give another hash on some platforms.
    for (unsigned char byte : bytes) {
        // The XOR has to come before the multiplication; the other order is plain FNV-1, with
        // different results. The product wraps at 64 bits, as unsigned arithmetic does.
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Golden hashes of each level's new map with seed 1 and medium difficulty (0): any change in
// what a seed makes, even one pair of random draws taken in the other order, shows here. When
// map making changes on purpose, check the new maps and put their hashes here (a failure prints
// each new one). Each is the FNV-1a 64 of the file that `tavrenhold sim --level L --difficulty 0
// --seed 1 --frames 0 --state-json FILE` writes, without its final line break. (The screen and
// profile keys came after the maps: without them the files hash as the maps always did,
// 0x221566d081a049c2 for level 0.)
TEST_F(LevelCreation, SeedOneMapsOfEveryLevelMatchTheirGoldenHashes) {
    const std::uint64_t golden[] = {
        0x1f13d5520c632e49ull, 0xae5170db7f74a745ull, 0xa637cb507cc37a20ull,
        0xf8cc535aa3510e42ull, 0xa3eb44ad71bc00d1ull,
    };
    for (int level = 0; level <= 4; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Seeded before the scene is built, as the command line does.
        world.reset();
        // The fixture has already seeded and built a world, and each earlier level has drawn
        // numbers too. Seeding again for every level makes its hash independent of the levels run
        // before it.
        engine::Random::InitState(1);
        // The old world was reset above because assigning alone would build the new one while the
        // old still existed.
        world = std::make_unique<engine::World>();
        game::BuildGameScene(*world, game::FirstScreen::BATTLE);
        Create(level, 0);
        // The seed passed here is written into the JSON and so is part of the hash; it has to stay
        // equal to the one given to InitState.
        const std::uint64_t hash = Fnv1a64(game::BattleStateJson(1));
        // Room for "0x", 16 hex digits and the closing zero: 2 + 16 + 1 = 19.
        char hex[19];
        std::snprintf(hex, sizeof hex, "0x%016llx", static_cast<unsigned long long>(hash));
        // A failed comparison prints both numbers in decimal, so the message adds the new hash in
        // the form used in the table.
        EXPECT_EQ(hash, golden[level]) << "hash now " << hex;
    }
}

}  // namespace
