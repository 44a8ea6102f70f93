// Where and when containers appear: at random on clear land after a long pause, or in a cloud
// cell a robot uncovers; the locked kind's share and hit points on the last level.
#include <gtest/gtest.h>

#include <vector>

#include "engine/random.h"
#include "game/bases/base_script.h"
#include "game/core/names_holder.h"
#include "game/core/object_search.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/z_positions.h"
#include "game/field/container_fixture.h"
#include "game/field/ore_script.h"
#include "game/field/plant_script.h"
#include "game/fog/cloud_manager.h"
#include "game/robots/main_robot_script.h"

namespace {

using CloudType = game::CloudCell::CloudType;
using game::Container2;
using game::ContainerBase;
using game::ContainerManager;
using game_test::Tile;

// Test fixture for random and discovery placement. A test clears the map, sets cloud cells and the
// manager's clocks by hand, scripts the random draws, calls one manager or robot operation and
// then looks at the live containers, the battle's list and the recorded events. The clocks have to
// be set after any container is placed, because making one puts the manager's timer back to 0.
class ContainerPlacement : public game_test::ContainerFixture {
protected:
    // Every container goes, and every cloud cell is made of one type.
    void ResetMap(CloudType everywhere) {
        // Destroying an object leaves its entry in listOfContainers, so the list is emptied
        // separately. The flush then completes the removal before the next case looks at the map.
        for (const auto& container : Battle().listOfContainers) world->Destroy(container);
        Battle().listOfContainers.clear();
        world->FlushDestroyed();
        for (int c = 0; c < Battle().cloudCellArray.columns(); ++c)
            for (int r = 0; r < Battle().cloudCellArray.rows(); ++r)
                Battle().cloudCellArray(c, r).cloudType = everywhere;
        // Cleared last, so that a case counts just the events of its own placements.
        events.events.clear();
    }
    // A cloud cell covers 4 by 4 tiles, so whole-number division finds the cell: tile (56, 70)
    // lies in cell (14, 17). Changing it changes the cloud for all 16 tiles.
    void SetCell(Tile tile, CloudType type) {
        Battle().cloudCellArray(tile.column / 4, tile.row / 4).cloudType = type;
    }
    // The two draws that make a random attempt land on the tile.
    std::vector<float> DrawsFor(Tile tile) {
        // The half aims at the middle of the tile, away from rounding trouble at its edges. On a
        // map 112 tiles wide, column 56 gives 56.5 / 112, about 0.504, which scales back to 56.5,
        // inside column 56.
        return {(static_cast<float>(tile.column) + 0.5f) / static_cast<float>(Battle().numberOfColumns),
                (static_cast<float>(tile.row) + 0.5f) / static_cast<float>(Battle().numberOfRows)};
    }
    // Looks through the live containers and not the raw list, where entries of destroyed objects
    // may remain. Both kinds are found through their shared ContainerBase.
    bool ContainerStandsOn(Tile tile) {
        for (engine::SceneObject* object : game::LiveContainers()) {
            const auto* container = object->GetComponent<ContainerBase>();
            if (container->TileColumn() == tile.column && container->TileRow() == tile.row) return true;
        }
        return false;
    }
};

// Each limit is tried on both sides: the battle must be past 360 s, the pause past 150 s, and
// fewer than four containers may be alive.
TEST_F(ContainerPlacement, ARandomContainerWaitsForALongBattleALongPauseAndRoomOnTheMap) {
    const struct {
        const char* what;
        float battleSeconds, sinceLast;
        int onTheMap, destroyedOfThem;
        bool placed;
    } cases[] = {
        {"at 360 s of battle", 360, 151, 0, 0, false},
        {"just after 360 s", 360.5f, 151, 0, 0, true},
        {"150 s after the last", 400, 150, 0, 0, false},
        {"three on the map", 400, 151, 3, 0, true},
        {"four on the map", 400, 151, 4, 0, false},
        {"four listed, one of them gone", 400, 151, 4, 1, true},
    };
    const Tile target = FreeTileNear(56, 70);
    // Each search reaches at most 4 tiles, so these columns stay within 40 to 48 or 64 to 72,
    // while the target stays within 52 to 60. The fillers therefore never take the target tile.
    // There are four of them, so onTheMap may not exceed 4.
    const Tile others[] = {FreeTileNear(44, 44), FreeTileNear(68, 44), FreeTileNear(44, 68),
                           FreeTileNear(68, 68)};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetMap(CloudType::EMPTY);
        for (int i = 0; i < c.onTheMap; ++i) Place(others[i], false);
        // The list entry is left in place on purpose: the list still has four entries while three
        // containers live, which shows that the limit counts live ones.
        for (int i = 0; i < c.destroyedOfThem; ++i)
            world->Destroy(Battle().listOfContainers[static_cast<std::size_t>(i)]);
        world->FlushDestroyed();
        Battle().timeSinceRoundStart = c.battleSeconds;
        // Must come after the Place calls, since each of them resets this timer to 0 and the case
        // would then be refused for its short pause.
        Manager().timeSinceLastContainerWasPlaced = c.sinceLast;
        {
            // The two scripted draws choose the tile. The fallback of 0.99 serves the draw for the
            // kind and, being above the locked share of 0.3, gives a plain container.
            auto script = engine::Random::ScriptForTesting(DrawsFor(target), 0.99f);
            Manager().CheckIfShouldPlaceContainerAtRandomPosition();
        }
        EXPECT_EQ(ContainerStandsOn(target), c.placed);
        // The fillers made by Place are recorded too, so three on the map plus a successful
        // attempt make four events.
        EXPECT_EQ(events.OfType("containerPlaced").size(),
                  static_cast<std::size_t>(c.onTheMap + (c.placed ? 1 : 0)));
        if (c.placed) {
            EXPECT_EQ(Manager().timeSinceLastContainerWasPlaced, 0);
        }
    }
}

TEST_F(ContainerPlacement, ItsTimerCountsGameTimeAndStandsStillWhileTheBattleIsStopped) {
    Manager().timeSinceLastContainerWasPlaced = 0;
    RunSeconds(1);
    // The tolerance is a little more than one frame of 1/60 s, about 0.017.
    EXPECT_NEAR(Manager().timeSinceLastContainerWasPlaced, 1, 0.02f);
    engine::Time::SetTimeScale(0);
    RunSeconds(1);
    // The scale is set through a static call and not on this world, so it is put back to 1 for
    // whatever runs next.
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(Manager().timeSinceLastContainerWasPlaced, 1, 0.02f);
}

// Only a fully clear cell takes a random container: not a clouded one, nor one at a cloud's edge.
TEST_F(ContainerPlacement, ARandomContainerGoesOnlyIntoAFullyClearCell) {
    const Tile target = FreeTileNear(56, 70);
    // Walks the enum by number, so it relies on the values running without gaps from 0 to
    // OPPOSITE_SIDES. A type added after that one would not be tried.
    for (int type = 0; type <= static_cast<int>(CloudType::OPPOSITE_SIDES); ++type) {
        SCOPED_TRACE(type);
        ResetMap(CloudType::EMPTY);
        SetCell(target, static_cast<CloudType>(type));
        std::vector<float> draws;
        // Aims all ten attempts at the same tile, two draws each, 20 in total. A refusal can't be
        // hidden by a later attempt landing elsewhere.
        for (int attempt = 0; attempt < ContainerManager::kRandomPlaceAttempts; ++attempt)
            for (float u : DrawsFor(target)) draws.push_back(u);
        auto script = engine::Random::ScriptForTesting(draws, 0.99f);
        Manager().TryToPlaceContainerAtRandomPlace();
        const bool clear = static_cast<CloudType>(type) == CloudType::EMPTY;
        // In the clear case two draws pick the tile and the third, written as the next attempt's
        // column, is used up for the kind.
        EXPECT_EQ(ContainerStandsOn(target), clear);
        // A refused tile is tried again on every attempt, ten of them; the first clear one ends
        // them (and on this level draws the kind).
        EXPECT_EQ(script.Taken(), clear ? 3u : draws.size());
        EXPECT_EQ(script.DrawsPastTheEnd(), 0u);
    }
}

TEST_F(ContainerPlacement, TenAttemptsAFrameAtMost) {
    const Tile clouded = FreeTileNear(56, 70), clear = FreeTileNear(44, 44);
    // With 9 failures the tenth attempt reads the clear tile's pair, draws 19 and 20, and
    // succeeds. With 10 failures the attempts end after draw 20 and that pair is never read.
    for (int failures : {9, 10}) {
        SCOPED_TRACE(failures);
        ResetMap(CloudType::EMPTY);
        SetCell(clouded, CloudType::FULL);
        std::vector<float> draws;
        for (int i = 0; i < failures; ++i)
            for (float u : DrawsFor(clouded)) draws.push_back(u);
        for (float u : DrawsFor(clear)) draws.push_back(u);
        auto script = engine::Random::ScriptForTesting(draws, 0.99f);
        Manager().TryToPlaceContainerAtRandomPlace();
        EXPECT_EQ(ContainerStandsOn(clear), failures < ContainerManager::kRandomPlaceAttempts);
        EXPECT_FALSE(ContainerStandsOn(clouded));
    }
}

TEST_F(ContainerPlacement, ATileWithOreOrAPlantOrCloseToABaseOrOffTheMapTakesNoContainer) {
    // The condition accepts everything, so this is simply the first ore found in the list; the
    // plant is picked the same way.
    const game::OreScript* ore = game::FindFirstInList<game::OreScript>(
        Battle().GetOreList(), [](const game::OreScript&, const engine::SceneObject&) { return true; });
    const game::PlantScript* plant = game::FindFirstInList<game::PlantScript>(
        Battle().GetEnergySourceList(),
        [](const game::PlantScript&, const engine::SceneObject&) { return true; });
    ASSERT_TRUE(ore && plant);
    const game::BaseScript& home = Base(0);
    // A tile 6 tiles from the base in a direction where neither that tile nor the one at 5 holds
    // ore or a plant, so that only the distance decides.
    auto holdsSomething = [&](int c, int r) {
        // Ore is looked up directly by tile, while plants are searched for by comparing their
        // stored column and row.
        return Battle().oreArray(c, r) || game::FindFirstInList<game::PlantScript>(
                                              Battle().GetEnergySourceList(),
                                              [&](const game::PlantScript& p, const engine::SceneObject&) {
                                                  return p.plantColumn == c && p.plantRow == r;
                                              });
    };
    std::optional<std::pair<int, int>> direction;
    for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        int c = home.thisBaseColumn, r = home.thisBaseRow;
        // Both tiles must be empty. Ore at 5 would give the expected refusal for the wrong reason,
        // and ore at 6 would make the free case fail.
        if (!holdsSomething(c + 5 * dc, r + 5 * dr) && !holdsSomething(c + 6 * dc, r + 6 * dr)) {
            direction = std::pair{dc, dr};
            break;
        }
    }
    ASSERT_TRUE(direction);
    const auto [dc, dr] = *direction;
    // The off-map cases sit just outside the valid range: column -1, and a row equal to
    // numberOfRows, one past the last.
    const struct {
        const char* what;
        int column, row;
        bool free;
    } cases[] = {
        {"ore", ore->thisOreColumn, ore->thisOreRow, false},
        {"a plant", plant->plantColumn, plant->plantRow, false},
        {"5 tiles from a base", home.thisBaseColumn + 5 * dc, home.thisBaseRow + 5 * dr, false},
        {"6 tiles from a base", home.thisBaseColumn + 6 * dc, home.thisBaseRow + 6 * dr, true},
        {"left of the map", -1, 60, false},
        {"above the map", 60, Battle().numberOfRows, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The question and the operation are checked separately, so PlaceContainerHere must itself
        // refuse a bad tile and not rely on its caller having asked.
        EXPECT_EQ(Manager().TrueIfCanPlaceContainerHere(c.column, c.row), c.free);
        const std::size_t before = Battle().listOfContainers.size();
        Manager().PlaceContainerHere(c.column, c.row);
        EXPECT_EQ(Battle().listOfContainers.size(), before + (c.free ? 1 : 0));
    }
}

// On the last level three containers in ten are locked; the lock takes 100 hit points and one
// more for every 3 s of battle.
TEST_F(ContainerPlacement, OnTheLastLevelALockedContainerGetsHitPointsByTheBattleClock) {
    // The hit points are 100 plus the whole part of seconds / 3: 600 s gives 300, 602 s still
    // gives 300 and 603 s gives 301. A draw of 0.29 locks and 0.3 does not; on level 3 even 0.0
    // leaves the container plain.
    const struct {
        int level;
        float battleSeconds, lockDraw;
        bool locked;
        int hp;
    } cases[] = {
        {4, 0, 0.0f, true, 100},   {4, 600, 0.29f, true, 300}, {4, 602, 0.1f, true, 300},
        {4, 603, 0.1f, true, 301}, {4, 600, 0.3f, false, 0},   {3, 600, 0.0f, false, 0},
    };
    const Tile tile = FreeTileNear(56, 70);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "level " << c.level << " at " << c.battleSeconds << " s, draw " << c.lockDraw);
        ResetMap(CloudType::EMPTY);
        // Changes just the level number that the manager reads; the map stays the one the fixture
        // created.
        Battle().currentLevelID = c.level;
        Battle().timeSinceRoundStart = c.battleSeconds;
        // Any value other than 0 would do: it makes the reset checked below visible.
        Manager().timeSinceLastContainerWasPlaced = 77;
        auto script = engine::Random::ScriptForTesting({c.lockDraw});
        Manager().CreateContainerExactlyHere(tile.column, tile.row);
        // Only the last level draws for the kind.
        EXPECT_EQ(script.Taken(), c.level == 4 ? 1u : 0u);
        ASSERT_EQ(Battle().listOfContainers.size(), 1u);
        engine::SceneObject* object = Battle().listOfContainers[0].Get();
        ASSERT_TRUE(object);
        // Container2 marks the lockable kind, while ContainerBase must be found on both.
        const auto* lockable = object->GetComponent<Container2>();
        EXPECT_EQ(lockable != nullptr, c.locked);
        EXPECT_TRUE(object->GetComponent<ContainerBase>());
        // While locked, the lock and the bar show, and the brackets and the tap area are off, so a
        // tap has nothing to hit.
        if (lockable) {
            EXPECT_EQ(lockable->containerStartingHealth, c.hp);
            EXPECT_EQ(lockable->containerCurrentHealth, c.hp);
            EXPECT_TRUE(lockable->containerIsLocked);
            EXPECT_TRUE(lockable->lockObject->activeSelf());
            EXPECT_TRUE(lockable->progerssBar->activeSelf());
            EXPECT_FALSE(lockable->brackets->activeSelf());
            EXPECT_FALSE(lockable->collider1->enabled());
        }
        const engine::Vector3 at = object->transform().position();
        // The world's origin lies at the corner of tile (56, 56) and a container stands in the
        // middle of its tile, so column 56 gives x = 0.5.
        EXPECT_FLOAT_EQ(at.x, static_cast<float>(tile.column) - 56 + 0.5f);
        EXPECT_FLOAT_EQ(at.y, static_cast<float>(tile.row) - 56 + 0.5f);
        EXPECT_FLOAT_EQ(at.z, game::ZPositions::oreZ - 0.01f);
        EXPECT_EQ(object->transform().parent(),
                  game::NamesHolder::Instance()->battleScreenContainersHolder.Get());
        EXPECT_EQ(Manager().timeSinceLastContainerWasPlaced, 0);
        auto placed = events.OfType("containerPlaced");
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(placed[0]->IntOr("column", -1), tile.column);
        EXPECT_EQ(placed[0]->IntOr("row", -1), tile.row);
        // std::get throws if the field holds anything but a bool, so the type of the event's field
        // is checked as well as its value.
        EXPECT_EQ(std::get<bool>(*placed[0]->Find("locked")), c.locked);
    }
}

// A robot that uncovers a fully clouded cell may drop a container on its centre tile, while the
// cell is still clouded; a clear or half-clear cell, or a short pause since the last, gives none.
TEST_F(ContainerPlacement, DiscoveryDropsAContainerIntoTheFullyCloudedCellBeingUncovered) {
    // The new robot is read back as the last entry of the robot list, so nothing else may be added
    // in between.
    Base(0).PlaceRobotOfThisType(0);
    auto* robot = Battle().GetListOfRobotObjects().back()->GetComponent<game::MainRobotScript>();
    ASSERT_TRUE(robot);
    // The limits are strict here too: 30 s is too short a pause and 31 s is enough, a draw of 0.69
    // succeeds and 0.7 fails. The two cloud cases use a draw of 0.0 so that only the cell's type
    // can refuse them.
    const struct {
        const char* what;
        CloudType cell;
        float sinceLast, draw;
        bool placed;
    } cases[] = {
        {"full cell, 31 s, lucky draw", CloudType::FULL, 31, 0.69f, true},
        {"30 s since the last", CloudType::FULL, 30, 0.0f, false},
        {"unlucky draw", CloudType::FULL, 31, 0.7f, false},
        {"a cell at a cloud's edge", CloudType::TWO_SIDES, 31, 0.0f, false},
        {"a clear cell", CloudType::EMPTY, 31, 0.0f, false},
    };
    // Cells far from every base, whose centre tiles are free and not yet looked at.
    const game::Grid<bool>& handedOver =
        game::CloudManager::Instance()->trueIfThisCloudCoordinateWasPreviouslyQuedToFade;
    // Holds cloud cell coordinates, not tiles, despite the type. Each case gets its own cell,
    // because a cell once uncovered is marked as handed over and could not serve again.
    std::vector<Tile> cells;
    for (int cc = 0; cc < 28 && cells.size() < std::size(cases); ++cc) {
        for (int cr = 0; cr < 28 && cells.size() < std::size(cases); ++cr) {
            if (Battle().cloudCellArray(cc, cr).cloudType != CloudType::FULL || handedOver(cc, cr)) continue;
            if (!Manager().TrueIfCanPlaceContainerHere(cc * 4 + 2, cr * 4 + 2)) continue;
            bool nearBase = false;
            for (const auto& base : Battle().baseList) {
                const auto* b = base->GetComponent<game::BaseScript>();
                // Both positions are compared in cells. A base in cell (14, 14) rules out cells 12
                // to 16 in both directions.
                nearBase |=
                    std::abs(b->thisBaseColumn / 4 - cc) <= 2 && std::abs(b->thisBaseRow / 4 - cr) <= 2;
            }
            if (!nearBase) cells.push_back({cc, cr});
        }
    }
    ASSERT_EQ(cells.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.what);
        // The centre tile is the cell's first tile plus 2: cell 5 covers tiles 20 to 23 and gives
        // 22.
        const Tile cell = cells[i], centre{cell.column * 4 + 2, cell.row * 4 + 2};
        Battle().cloudCellArray(cell.column, cell.row).cloudType = c.cell;
        // Set for every case, since a container dropped by an earlier one has put the timer back
        // to 0.
        Manager().timeSinceLastContainerWasPlaced = c.sinceLast;
        const std::size_t before = Battle().listOfContainers.size();
        {
            // The single scripted value decides whether a container drops; the 0.99 fallback then
            // makes it plain.
            auto script = engine::Random::ScriptForTesting({c.draw}, 0.99f);
            // Turns the tile back into the world position of its middle: tile 22 gives 22 - 55.5 =
            // -33.5.
            robot->CheckThisPositionForCloud(
                {static_cast<float>(centre.column) - 55.5f, static_cast<float>(centre.row) - 55.5f, 0});
        }
        // Containers of earlier cases stay on the map, so growth is measured and not the total.
        EXPECT_EQ(Battle().listOfContainers.size(), before + (c.placed ? 1 : 0));
        EXPECT_EQ(ContainerStandsOn(centre), c.placed);
        if (c.placed) {
            EXPECT_TRUE(handedOver(cell.column, cell.row));
        }
    }
}

}  // namespace
