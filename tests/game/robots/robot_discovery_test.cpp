/*
 * Checks how pings find things hidden under clouds and which cloud cells they hand over to be
 * cleared. A ping turns a point into a cell, marks the objects there as discovered and passes
 * covered cells to the cloud manager, whose marks HandedOver collects. Most tests ping through a
 * disabled scout, so cells change only when asked; the first lets a live robot ping by itself. A
 * cell is 4 units wide and cell 0 begins at -56, so a coordinate maps to (x + 56) / 4.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "game/bases/base_script.h"
#include "game/defences/trap_foundation.h"
#include "game/defences/turret_foundation.h"
#include "game/field/energy_source.h"
#include "game/field/ore_script.h"
#include "game/fog/cloud_cell_lookup.h"
#include "game/fog/cloud_manager.h"
#include "robot_world.h"

namespace {

using engine::Vector3;
using game::CloudCell;
using Cells = std::set<std::pair<int, int>>;

// The 3 x 3 block of cloud cells centred on a cell.
Cells BlockAround(int column, int row) {
    // The block is not cut off at the map edge, so it suits inner cells only; around column 0 it
    // would contain column -1, which HandedOver cannot return.
    Cells block;
    for (int c = column - 1; c <= column + 1; ++c)
        for (int r = row - 1; r <= row + 1; ++r) block.insert({c, r});
    return block;
}

class RobotDiscovery : public robots_test::RobotWorld {
protected:
    void SetUp() override {
        // The base class goes first because the battle state and world used below come from it.
        RobotWorld::SetUp();
        // 28 cells of 4 units cover the 112 units of the map, and all start fully clouded.
        Battle().cloudCellArray = game::Grid<CloudCell>(28, 28, CloudCell(CloudCell::CloudType::FULL, 0));
        clouds = game::CloudManager::Instance();
        clouds->Initiate();
        // Asked directly; it does not ping on its own.
        scout = world->CreateObject("scout")->AddComponent<game::MainRobotScript>();
        scout->SetEnabled(false);
    }
    // The cells handed to the cloud manager so far.
    Cells HandedOver() const {
        Cells marked;
        // The marks are read instead of the queue, so a cell counts even if it has since left the
        // queue.
        const game::Grid<bool>& grid = clouds->trueIfThisCloudCoordinateWasPreviouslyQuedToFade;
        for (int c = 0; c < grid.columns(); ++c)
            for (int r = 0; r < grid.rows(); ++r)
                if (grid(c, r)) marked.insert({c, r});
        return marked;
    }
    template <class C>
    C* Put(game::ObjectList& list, Vector3 at) {
        engine::SceneObject* object = world->CreateObject("thing");
        object->transform().SetPosition(at);
        C* component = object->AddComponent<C>();
        list.emplace_back(object);
        return component;
    }
    template <class C>
    C* PutEnergySource(Vector3 at) {
        engine::SceneObject* object = world->CreateObject("plant");
        // The object is positioned before it joins the list, so anything that looks up its cell on
        // joining sees the final place.
        object->transform().SetPosition(at);
        C* component = object->AddComponent<C>();
        Battle().AddToEnergySourceList(object);
        return component;
    }
    game::OreScript* PutOre(Vector3 at) {
        engine::SceneObject* object = world->CreateObject("ore");
        object->transform().SetPosition(at);
        auto* ore = object->AddComponent<game::OreScript>();
        Battle().AddToOreList(object);
        return ore;
    }

    game::CloudManager* clouds = nullptr;
    game::MainRobotScript* scout = nullptr;
};

TEST_F(RobotDiscovery, ABaseIsFoundTheMomentAPingPointEntersItsCellAndTheCellsAroundGoInTheSameFrame) {
    // Cell (16, 16) holds tiles 64 to 67, world 8 to 12.
    auto* base = Put<game::BaseScript>(Battle().baseList, {10, 10, -0.1f});
    base->baseID = 1;
    // 13.5 gives 69.5 / 4, column 17, and 10.5 gives row 16: right beside the base's cell. The
    // other deposit falls in cell (21, 21), well outside the block.
    game::OreScript* oreNextDoor = PutOre({13.5f, 10.5f, 0.95f});
    game::OreScript* oreFarAway = PutOre({30.5f, 30.5f, 0.95f});
    ASSERT_FALSE(oreNextDoor->oreIsDiscovered);
    // Standing in the cell below, facing up: the point 3 ahead lies in the base's cell.
    game::MainRobotScript* robot = PlaceRobot(2, {9, 5.5f, 0});
    ASSERT_NE(robot, nullptr);
    // Without an order the robot does not drive off, so its pings keep hitting the same points: y
    // 5.5 + 3 is 8.5, which is row 16.
    robot->thisRobotMainMovement->SetNewMovementInstructios(std::nullopt);
    // The loop stops in the frame that finds the base, after at most 29 frames, so the checks
    // below see exactly what that frame did.
    int frames = 0;
    while (!base->baseIsDiscovered && ++frames < 30) world->Frame(1.0f / 60.0f);
    ASSERT_TRUE(base->baseIsDiscovered);
    EXPECT_EQ(HandedOver(), BlockAround(16, 16));
    EXPECT_TRUE(oreNextDoor->oreIsDiscovered);
    EXPECT_FALSE(oreFarAway->oreIsDiscovered);
    std::vector<const game::BattleEvent*> found = events.OfType("baseDiscovered");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->IntOr("baseID", -1), 1);
    // Later pings find nothing new and tell nobody again.
    for (int i = 0; i < 30; ++i) world->Frame(1.0f / 60.0f);
    EXPECT_EQ(events.OfType("baseDiscovered").size(), 1u);
}

TEST_F(RobotDiscovery, BasesAndFoundationsUncoverTheCellsAroundThemPlantsAndOreOnlyTheirOwn) {
    // Cell (10, 10): world -16 to -12.
    const Vector3 at{-14, -14, 0};
    const struct {
        const char* kind;
        bool spreads;
    } cases[] = {{"base", true},
                 {"turret foundation", true},
                 {"trap foundation", true},
                 {"plant", false},
                 {"ore", false}};
    for (const auto& c : cases) {
        // Clears the marks of the previous case; otherwise its cells would still be in HandedOver.
        clouds->Initiate();
        Battle().InitiateAndNullifyData();
        // The map size is written after the reset, because turning points into cells depends on
        // these 112 tiles.
        Battle().numberOfColumns = Battle().numberOfRows = 112;
        Battle().trapFoundationList.clear();
        const std::string kind = c.kind;
        // One pointer to the flag lets the same checks serve five types whose flags have different
        // names.
        bool* discovered = nullptr;
        if (kind == "base") discovered = &Put<game::BaseScript>(Battle().baseList, at)->baseIsDiscovered;
        if (kind == "turret foundation")
            discovered =
                &Put<game::TurretFoundation>(Battle().turretFoundationList, at)->turretFoundationIsDiscovered;
        if (kind == "trap foundation")
            discovered =
                &Put<game::TrapFoundation>(Battle().trapFoundationList, at)->trapFoundationIsDiscovered;
        if (kind == "plant") discovered = &PutEnergySource<game::EnergySource>(at)->energySourceIsDiscovered;
        if (kind == "ore") discovered = &PutOre(at)->oreIsDiscovered;
        ASSERT_FALSE(*discovered) << kind;
        // The point differs from the object's place but lies in the same cell, (43 / 4, 41 / 4) or
        // (10, 10), so being found depends on the cell and not on touching the object.
        scout->CheckThisPositionForCloud({-13, -15, 0});
        EXPECT_TRUE(*discovered) << kind;
        EXPECT_EQ(HandedOver(), (c.spreads ? BlockAround(10, 10) : Cells{{10, 10}})) << kind;
    }
}

TEST_F(RobotDiscovery, AClearCellIsLookedAtAgainAtEveryPingButNeverHandedOver) {
    // Cell (5, 5): world -36 to -32.
    Battle().cloudCellArray(5, 5) = CloudCell(CloudCell::CloudType::EMPTY, 0);
    game::OreScript* ore = PutOre({-33.5f, -33.5f, 0.95f});
    // Cleared by hand so that only the ping can set it, whatever placing a deposit in a clear cell
    // has done.
    ore->oreIsDiscovered = false;
    scout->CheckThisPositionForCloud({-35, -35, 0});
    EXPECT_TRUE(ore->oreIsDiscovered);
    EXPECT_TRUE(HandedOver().empty());
    // Something that appears there later is found at the next ping.
    auto* plant = PutEnergySource<game::EnergySource>({-34.5f, -32.5f, -0.1f});
    plant->energySourceIsDiscovered = false;
    scout->CheckThisPositionForCloud({-35, -35, 0});
    EXPECT_TRUE(plant->energySourceIsDiscovered);
    EXPECT_TRUE(HandedOver().empty());
    EXPECT_TRUE(clouds->queOfCloudAppearCoordinates.empty());
    // A cell already handed over is not examined again.
    clouds->AddColumnAndRowToQueue(6, 6);
    // The base stands in cell (6, 6), since 26 / 4 is 6.5, and that cell has just been queued. The
    // ping falls into it too, yet the base stays hidden.
    auto* base = Put<game::BaseScript>(Battle().baseList, {-30, -30, 0});
    scout->CheckThisPositionForCloud({-30.5f, -29.5f, 0});
    EXPECT_FALSE(base->baseIsDiscovered);
}

TEST_F(RobotDiscovery, PointsBeyondTheMapEdgesMapToTheEdgeCellsButObjectsAreJudgedWithoutTheHold) {
    const struct {
        float x;
        // The held index stays within 0 to 27. The unheld one may leave the grid, as 60 gives 116
        // / 4 = 29, and must not be used to index it. It is cut towards zero, so -59 gives -0.75
        // and still counts as 0, while -60 gives -1.
        int held, unheld;
    } cases[] = {
        {-60, 0, -1}, {-59, 0, 0},     {-56.5f, 0, 0}, {-55.9f, 0, 0},
        {0, 14, 14},  {55.9f, 27, 27}, {56, 27, 28},   {60, 27, 29},
    };
    for (const auto& c : cases) {
        Vector3 point{c.x, c.x, 0};
        game::CloudCoordinate held = game::CloudCoordinateOfPoint(Battle(), point, true);
        game::CloudCoordinate unheld = game::CloudCoordinateOfPoint(Battle(), point, false);
        EXPECT_EQ(held, (game::CloudCoordinate{c.held, c.held})) << c.x;
        EXPECT_EQ(unheld, (game::CloudCoordinate{c.unheld, c.unheld})) << c.x;
    }
    // A ping left of the map uncovers the first column.
    scout->CheckThisPositionForCloud({-60, 0, 0});
    // The column is held at 0 and y 0 gives 56 / 4 = 14, so exactly one cell is handed over.
    EXPECT_EQ(HandedOver(), (Cells{{0, 14}}));
}

}  // namespace
