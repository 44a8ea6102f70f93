// The random draws that shape a map or a choice, each operation fed scripted values: the expected
// result pins the order of the draws, and the same values with two of them swapped must give
// something else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle_fixture.h"
#include "engine/random.h"
#include "game/bases/base_script.h"
#include "game/bugs/main_bug_script.h"
#include "game/field/ore_script.h"
#include "game/field/plant_script.h"
#include "game/level/battle_level_creator.h"
#include "game/level/field_types_generator.h"
#include "game/level/plant_generator.h"
#include "game/robots/loader_script.h"

namespace {

using LandType = game::LandTypes::LandType;

std::string Cell(int column, int row) { return std::to_string(column) + "," + std::to_string(row); }
std::string Point(engine::Vector3 p) {
    return Cell(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
}
std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

class RandomDrawOrder : public game_test::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Create(0);
        startingBase = Battle().baseList[0];
    }

    game::BattleData& Fresh() {
        game::BattleData& battle = Battle();
        for (auto* list : {&battle.GetEnergySourceList(), &battle.GetOreList(), &battle.GetEnemiesList(),
                           &battle.GetListOfRobotObjects()}) {
            for (const auto& object : *list) world->Destroy(object);
            list->clear();
        }
        world->FlushDestroyed();
        battle.landTypeArray = game::Grid<LandType>(battle.numberOfColumns, battle.numberOfRows);
        battle.oreArray =
            game::Grid<engine::Ref<engine::SceneObject>>(battle.numberOfColumns, battle.numberOfRows);
        return battle;
    }
    // Only the starting base, at tile (56, 56).
    game::BattleData& FreshWithOneBase() {
        game::BattleData& battle = Fresh();
        battle.baseList = {startingBase};
        return battle;
    }
    game::BattleLevelCreator& Creator() { return *game::BattleLevelCreator::Instance(); }
    engine::Ref<engine::SceneObject> startingBase;

public:
    // The operations of the table, each from a fresh state, each describing what its draws shaped.

    static std::string DescribePlant(const engine::Ref<engine::SceneObject>& object) {
        const auto* plant = object ? object->GetComponent<game::PlantScript>() : nullptr;
        if (!plant) return "no plant";
        return "tile " + Cell(plant->plantColumn, plant->plantRow) + " plant " +
               std::to_string(plant->plantType) + " stretch " + Number(plant->randomGrowTimeCoefficient) +
               " stages " + std::to_string(plant->maxStage);
    }

    // Base placement: direction (2), side, turn, distance of base 1, distance of base 2.
    std::string PlaceBases() {
        Fresh();
        Creator().PlaceBases();
        return "base1 " + Point(Battle().baseList[1]->transform().position()) + " base2 " +
               Point(Battle().baseList[2]->transform().position());
    }

    // An island: bearing, stretch, radius; every later draw (its tiles and side circles) gives 0.
    std::string Island() {
        game::BattleData& battle = Fresh();
        game::FieldTypesGenerator* generator = game::FieldTypesGenerator::Instance();
        generator->GenerateStonesNearOreObjects();  // takes the map's size; draws nothing without ore
        generator->CreateRandomIslandOfThisType(LandType::STONE, {0, 1});
        int c0 = 999, c1 = -1, r0 = 999, r1 = -1, tiles = 0;
        for (int c = 0; c < battle.numberOfColumns; ++c)
            for (int r = 0; r < battle.numberOfRows; ++r) {
                if (battle.landTypeArray(c, r) != LandType::STONE) continue;
                c0 = std::min(c0, c), c1 = std::max(c1, c), r0 = std::min(r0, r), r1 = std::max(r1, r);
                ++tiles;
            }
        return "columns " + std::to_string(c0) + "-" + std::to_string(c1) + " rows " + std::to_string(r0) +
               "-" + std::to_string(r1) + " tiles " + std::to_string(tiles);
    }

    // Ore near a base: direction (2), distance, then each deposit's refill pause as it is made,
    // between the side draws that place the island's other deposits.
    std::string OreIsland() {
        FreshWithOneBase();
        Creator().PlaceOreIslabdsNearBases();
        std::string cells;
        for (const auto& object : Battle().GetOreList()) {
            const auto* ore = object->GetComponent<game::OreScript>();
            cells += Cell(ore->thisOreColumn, ore->thisOreRow) + " pause " +
                     std::to_string(ore->timeIntervalInSecondsAfterWitchEmpryOreWillGainSomeOre) + "; ";
        }
        return cells;
    }

    // A plant on a random tile: column, row, then the kind, then the plant's own stretch and stages.
    std::string PlantOnARandomTile() {
        game::BattleData& battle = Fresh();
        battle.baseList.clear();
        Creator().PlantPlantsAtRandomPlaces(1);
        return battle.GetEnergySourceList().empty() ? "none" : DescribePlant(battle.GetEnergySourceList()[0]);
    }

    // Regrowth near the bare base: direction (2), distance, kind, stretch, stages.
    std::string PlantNearABareBase() {
        game::BattleData& battle = FreshWithOneBase();
        game::PlantGenerator::Instance()->PlaceNewPlantsNearBasesIfThereAreNoPlansLeft();
        return battle.GetEnergySourceList().empty() ? "none" : DescribePlant(battle.GetEnergySourceList()[0]);
    }

    // The first sleeping bug: direction (2), its number, its facing (2).
    std::string SleepingBug() {
        game::BattleData& battle = Fresh();
        Creator().PlaceGreenBugs();
        engine::SceneObject* bug = battle.GetEnemiesList()[0].Get();
        return "at " + Point(bug->transform().position()) + " number " +
               std::to_string(bug->GetComponent<game::MainBugScript>()->bugUniqueNumber) + " facing " +
               Number(bug->transform().eulerZ());
    }

    // Two loaders search in turn, each drawing one of the three plants clustered near them.
    std::string TwoLoadersPickPlants() {
        game::BattleData& battle = Fresh();
        {
            // The plants' own draws are not the ones under test.
            auto plantsDrawApart = engine::Random::ScriptForTesting({}, 0.5f);
            for (float x : {1.0f, 2.0f, 3.0f}) {
                engine::SceneObject* object = world->Instantiate("Prefabs/Plants/Plant1Prefab", {x, 30, 0});
                auto* plant = object->GetComponent<game::PlantScript>();
                plant->energySourceIsDiscovered = true;
                plant->plantColumn = static_cast<int>(x);
                battle.AddToEnergySourceList(object);
            }
        }
        std::string picked;
        for (int i = 0; i < 2; ++i) {
            engine::SceneObject* robot = world->CreateObject("Loader");
            robot->transform().SetPosition({0, 30, 0});
            engine::SceneObject* source = robot->AddComponent<game::LoaderScript>()->PingForEnergySource();
            picked += std::to_string(source->GetComponent<game::PlantScript>()->plantColumn);
        }
        return "plants " + picked;
    }
    // A loader one unit east of its base: near home it steps outward, bent by a random unit
    // vector of (r1 - 0.5, r2 - 0.5) at half weight.
    std::string LoaderWaypointNearHome() {
        engine::SceneObject* robot = world->CreateObject("Loader");
        robot->transform().SetPosition({1, 0, 0});
        auto* loader = robot->AddComponent<game::LoaderScript>();
        loader->motherBase = startingBase;
        return "waypoint " + Point(loader->FindWayPointDependingOnDistanceFromBase());
    }
};

struct DrawCase {
    const char* operation;
    std::vector<float> draws;
    std::optional<float> thenAlways;
    std::pair<std::size_t, std::size_t> swapped;
    std::string expected;
    std::string (RandomDrawOrder::*run)();
};

TEST_F(RandomDrawOrder, ScriptedDrawsGiveTheExpectedMapsAndChoicesAndSwappedOnesDoNot) {
    const std::vector<DrawCase> cases{
        // d1 = (1, 0); u < 0.5: turn 180 - 50 = 130; distances 22.4 and 28, cut to whole units.
        {"base placement",
         {1.0f, 0.5f, 0.0f, 0.5f, 0.0f, 1.0f},
         std::nullopt,
         {4, 5},
         "base1 22,0 base2 -17,-21",
         &RandomDrawOrder::PlaceBases},
        // Bearing 0 from the map's centre, stretch 0.1 + 0.4 of half the map, radius 6.
        {"island",
         {0.5f, 0.1f, 0.0f},
         0.0f,
         {0, 1},
         "columns 51-61 rows 79-89 tiles 109",
         &RandomDrawOrder::Island},
        // 12 tiles east; m = +1, s = -1 then +1; no fourth deposit. Pauses: 30 + 0.5 x 360 = 210.
        {"ore island",
         {1.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.9f, 0.5f, 0.0f, 0.5f, 0.9f},
         std::nullopt,
         {4, 5},
         "68,56 pause 210; 69,55 pause 210; 70,57 pause 210; ",
         &RandomDrawOrder::OreIsland},
        // Tile (2 + 54, 2 + 27); not below 0.4, then a fresh draw below 0.66: plant 2; stretch 1;
        // 0.39 drops its last stage.
        {"plant on a random tile",
         {0.5f, 0.25f, 0.5f, 0.5f, 0.0f, 0.39f},
         std::nullopt,
         {3, 4},
         "tile 56,29 plant 2 stretch 1 stages 2",
         &RandomDrawOrder::PlantOnARandomTile},
        // 9 tiles east of (56, 56); two draws not below 0.4 and 0.66: plant 3, all five stages.
        {"plant near a bare base",
         {1.0f, 0.5f, 0.5f, 0.7f, 0.7f, 0.0f, 0.9f},
         std::nullopt,
         {0, 1},
         "tile 65,56 plant 3 stretch 1 stages 5",
         &RandomDrawOrder::PlantNearABareBase},
        // 25 east of the centre, number 1, facing straight up.
        {"sleeping bug",
         {1.0f, 0.5f, 0.0f, 0.5f, 1.0f},
         std::nullopt,
         {0, 1},
         "at 25,0 number 1 facing 0",
         &RandomDrawOrder::SleepingBug},
        {"energy search pick",
         {0.0f, 0.9f},
         std::nullopt,
         {0, 1},
         "plants 13",
         &RandomDrawOrder::TwoLoadersPickPlants},
        // Outward (1, 0) plus half of unit(0.5, 0): 3.5 east of (1, 0).
        {"wandering waypoint",
         {1.0f, 0.5f},
         std::nullopt,
         {0, 1},
         "waypoint 5,0",
         &RandomDrawOrder::LoaderWaypointNearHome},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.operation);
        {
            auto script = engine::Random::ScriptForTesting(c.draws, c.thenAlways);
            EXPECT_EQ((this->*c.run)(), c.expected);
            EXPECT_EQ(script.Taken(), c.draws.size()) << "every scripted draw is made";
        }
        std::vector<float> swapped = c.draws;
        std::swap(swapped[c.swapped.first], swapped[c.swapped.second]);
        ASSERT_NE(swapped, c.draws) << "the swap must change the script";
        auto script = engine::Random::ScriptForTesting(swapped, c.thenAlways);
        EXPECT_NE((this->*c.run)(), c.expected);
    }
}

}  // namespace
