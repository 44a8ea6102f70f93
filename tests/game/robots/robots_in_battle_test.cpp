// Robots in a real battle of level 0, placed around the starting base as a base places them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/random.h"
#include "game/bases/base_script.h"
#include "game/core/helper_methods.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/unit_vector.h"
#include "game/core/z_positions.h"
#include "game/fog/cloud_manager.h"
#include "game/level/battle_fixture.h"
#include "game/robots/main_robot_script.h"

namespace {

using engine::Vector3;
using game_test::BattleFixture;

using RobotsInBattle = BattleFixture;

// A cell counts once however many robots uncover it, because the grid holds a flag for each cell
// and not a tally.
int CellsHandedOver() {
    const game::Grid<bool>& grid =
        game::CloudManager::Instance()->trueIfThisCloudCoordinateWasPreviouslyQuedToFade;
    int marked = 0;
    for (int c = 0; c < grid.columns(); ++c)
        for (int r = 0; r < grid.rows(); ++r) marked += grid(c, r) ? 1 : 0;
    return marked;
}

TEST_F(RobotsInBattle, RoamAndUncoverTheFogWithoutLeavingTheMapOrLosingTheirNumbers) {
    Create(0);
    engine::SceneObject* home = nullptr;
    // Empty references and unbuilt bases are skipped; if several bases were built, the last in the
    // list would be used.
    for (const auto& ref : Battle().baseList)
        if (ref && ref->GetComponent<game::BaseScript>()->baseIsBuilt) home = ref.Get();
    ASSERT_NE(home, nullptr);
    // Fog over the whole map, whatever the start uncovered.
    Battle().cloudCellArray =
        game::Grid<game::CloudCell>(28, 28, game::CloudCell(game::CloudCell::CloudType::FULL, 0));
    game::CloudManager::Instance()->Initiate();
    // References and not raw pointers, so the loop below can notice a robot that was destroyed
    // during the run.
    std::vector<engine::Ref<game::MainRobotScript>> robots;
    for (int n = 0; n < 12; ++n) {
        // Cycles through IDs 2, 3 and 4, which makes four robots of each.
        int botID = 2 + n % 3;
        // On a circle of radius 2 around the base, facing away from it, at rest.
        float r1 = engine::Random::Value(), r2 = engine::Random::Value(), r3 = engine::Random::Value();
        engine::Vector2 d = game::UnitVector(engine::Vector2{r1 - 0.5f, r2 - 0.5f});
        Vector3 at = home->transform().position() + Vector3{2 * d.x, 2 * d.y, 0};
        // The random part adds at most 0.02 to the depth, which spreads out robots that would
        // otherwise share one z.
        at.z =
            (botID == 2 ? game::ZPositions::flyingRobotsZ : game::ZPositions::truckAndWheelRobotsZ) + r3 / 50;
        engine::SceneObject* object =
            world->Instantiate(*game::PrefabsAndTextures::Instance()->GetPrefabForThisBotID(botID), at);
        auto* robot = object->GetComponent<game::MainRobotScript>();
        ASSERT_NE(robot, nullptr);
        robot->ShowWhiteAppearAnimation();
        robot->motherBase = home;
        robot->robotID = Battle().TakeNextRobotID();
        Battle().AddThisBotToListOfAllAliveBots(object);
        object->transform().SetEulerZ(
            -game::HelperMethods::Instance()->TransformDirectionToDegreesClockWise(d));
        // The sprite's angle and these directions are stored separately, so all three are set from
        // the same d to agree. For d = {1, 0} the sprite turns by -90 degrees.
        robot->thisRobotMainMovement->currentFaceDirection = d;
        robot->thisRobotMainMovement->currentMoveIncrementDirection = d;
        robot->thisRobotMainMovement->currentSpeedValue = 0;
        // Comes last, when base, ID, heading and speed are in place, so that the robot starts from
        // a complete state.
        robot->Initiate();
        robots.push_back(robot);
    }
    // One minute of game time, checked every 30th frame, or twice a second.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        world->Frame(1.0f / 60.0f);
        if (frame % 30 != 0) continue;
        for (const auto& robot : robots) {
            ASSERT_TRUE(robot);
            Vector3 p = robot->transform().position();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
            // The map is centred on the origin, so one bound on the absolute value covers both
            // edges.
            ASSERT_LE(std::fabs(p.x), 56.0f) << robot->StateName();
            ASSERT_LE(std::fabs(p.y), 56.0f) << robot->StateName();
            ASSERT_TRUE(std::isfinite(robot->thisRobotMainMovement->currentSpeedValue));
        }
    }
    // Robots must be neither lost nor added during the run.
    EXPECT_EQ(Battle().GetListOfRobotObjects().size(), robots.size());
    // They roamed well beyond the 3 x 3 cells around their base, uncovering as they went.
    EXPECT_GT(CellsHandedOver(), 9);
    // The appear animation was started for each robot at creation and must have switched its white
    // object off by now.
    for (const auto& robot : robots) EXPECT_FALSE(robot->whiteObject->activeSelf());
}

}  // namespace
