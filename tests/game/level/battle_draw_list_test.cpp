// The draw list of a running battle, built by builders that pass over unchanged off-screen
// subtrees, against a full walk of the same frame.
#include <gtest/gtest.h>

#include <cmath>

#include "battle_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/z_positions.h"
#include "tests/engine/render/draw_list_match.h"

namespace {

using game_test::BattleFixture;

class BattleDrawListTest : public BattleFixture {};

TEST_F(BattleDrawListTest, EveryFrameOfAFightGivesTheFullWalksList) {
    Create(0);
    game::BaseScript& base = *Battle().baseList.front()->GetComponent<game::BaseScript>();
    Battle().levelOfThisBot = {4, 4, 4, 4, 4};
    for (int i = 0; i < 40; ++i) base.PlaceRobotOfThisType(i % 5);
    const engine::Vector3 home = base.transform().position();
    game::PrefabsAndTextures* catalogue = game::PrefabsAndTextures::Instance();
    const int kinds[] = {10, 20, 40, 60, 50};
    for (int i = 0; i < 30; ++i) {
        float angle = 0.7f * static_cast<float>(i), distance = 8.0f + static_cast<float>(i % 10);
        engine::SceneObject* bug =
            world->Instantiate(*catalogue->GetBugPrefabWithThisID(kinds[i % 5]),
                               {home.x + distance * std::cos(angle), home.y + distance * std::sin(angle),
                                game::ZPositions::bugsZ});
        auto* logic = bug->GetComponent<game::MainBugScript>();
        logic->Initiate();
        logic->bugID = kinds[i % 5];
        Battle().AddToEnemiesList(bug);
    }

    // The player's camera, and a close one circling the base so that units come and go.
    engine::DrawListBuilder playerView, closeView;
    std::size_t skippedClose = 0, itemsClose = 0;
    for (int frame = 0; frame < 240; ++frame) {
        world->Frame(1.0f / 60);
        engine::DrawListBuilder full;
        ASSERT_TRUE(draw_list_test::SameDrawList(playerView.Build(*world), full.Build(*world)))
            << "frame " << frame;

        engine::CameraView close = engine::Camera::main()->View();
        close.orthographicSize = 3;
        float turn = 0.03f * static_cast<float>(frame);
        close.position = {home.x + 12 * std::cos(turn), home.y + 12 * std::sin(turn), close.position.z};
        const engine::DrawList& got = closeView.Build(*world, close);
        skippedClose += got.skipped;
        itemsClose += got.items.size();
        ASSERT_TRUE(draw_list_test::SameDrawList(got, full.Build(*world, close))) << "frame " << frame;
    }
    EXPECT_GT(itemsClose, 0u);
    EXPECT_GT(skippedClose, 240u);  // units off the close view were passed over
}

}  // namespace
