#include "game/fog/cloud_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "fog_fixture.h"
#include "game/fog/cloud_cell_lookup.h"
#include "game/level/battle_runner.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using fog_test::AllUv;
using fog_test::CloudType;
using fog_test::Picture;
using fog_test::UvOf;
using game::CloudCell;

class CloudManagerTest : public fog_test::FogFixture {
protected:
    void SetUp() override {
        FogFixture::SetUp();
        NewFog();
        world.Frame(1.0f / 60);  // the manager starts; nothing is queued yet
    }
    bool Clear(int column, int row) { return Cell(column, row).cloudType != CloudType::FULL; }
    // The alpha of a cloud object, which all its chunks share.
    static float Alpha(engine::SceneObject& o) {
        const std::vector<engine::MeshHolder*> chunks = fog_test::Chunks(o);
        for (const engine::MeshHolder* chunk : chunks) EXPECT_EQ(chunk->color.a, chunks.front()->color.a);
        return chunks.front()->color.a;
    }
};

TEST_F(CloudManagerTest, CellsQueuedTogetherClearInOneBatchAndLaterOnesWaitForTheFadeToEnd) {
    Manager().AddColumnAndRowToQueue(5, 5);
    Manager().AddColumnAndRowToQueue(6, 5);
    EXPECT_TRUE(Manager().trueIfThisCloudCoordinateWasPreviouslyQuedToFade(5, 5));
    EXPECT_FALSE(Clear(5, 5));  // marked at once, cleared by the manager's step
    world.Frame(1.0f / 60);
    EXPECT_TRUE(Manager().animationInProcess);
    EXPECT_TRUE(Manager().queOfCloudAppearCoordinates.empty());
    EXPECT_EQ(Cell(5, 5), (CloudCell{CloudType::THREE_SIDES, 0}));  // clear only on its right
    EXPECT_EQ(Cell(6, 5), (CloudCell{CloudType::THREE_SIDES, 2}));
    // The lower object shows the new fog, the upper one still the old.
    EXPECT_EQ(UvOf(Bottom(), 5, 5), Picture(CloudType::THREE_SIDES, 0));
    EXPECT_EQ(UvOf(Top(), 5, 5), Picture(CloudType::FULL, 0));

    RunSeconds(0.5f);
    Manager().AddColumnAndRowToQueue(20, 20);
    RunSeconds(0.5f);
    EXPECT_FALSE(Clear(20, 20)) << "cleared during the fade";
    EXPECT_EQ(Manager().queOfCloudAppearCoordinates.size(), 1u);
    RunSeconds(0.15f);
    EXPECT_EQ(Cell(20, 20), (CloudCell{CloudType::FOUR_SIDES, 0}));
    // The first fade ended in the frame the second batch began: the upper object caught up with
    // the first batch only.
    EXPECT_TRUE(Manager().animationInProcess);
    EXPECT_EQ(UvOf(Top(), 5, 5), Picture(CloudType::THREE_SIDES, 0));
    EXPECT_EQ(UvOf(Top(), 20, 20), Picture(CloudType::FULL, 0));
    EXPECT_EQ(UvOf(Bottom(), 20, 20), Picture(CloudType::FOUR_SIDES, 0));
    RunSeconds(1.2f);
    EXPECT_FALSE(Manager().animationInProcess);
    EXPECT_EQ(AllUv(Top()), AllUv(Bottom()));
}

TEST_F(CloudManagerTest, AHundredCellsPerBatchTheRestOneFadeLater) {
    std::vector<std::pair<int, int>> cells;
    for (int i = 0; i < 150; ++i) cells.emplace_back(i % 28, i / 28);
    for (auto [c, r] : cells) Manager().AddColumnAndRowToQueue(c, r);
    world.Frame(1.0f / 60);
    for (int i = 0; i < 150; ++i)
        EXPECT_EQ(Clear(cells[i].first, cells[i].second), i < 100) << "queued " << i;
    EXPECT_EQ(Manager().queOfCloudAppearCoordinates.size(), 50u);
    RunSeconds(1.0f);
    EXPECT_EQ(Manager().queOfCloudAppearCoordinates.size(), 50u);
    RunSeconds(0.15f);
    EXPECT_TRUE(Manager().queOfCloudAppearCoordinates.empty());
    EXPECT_EQ(game::CountClearCloudCells(*battle), 150 + 4);
}

TEST_F(CloudManagerTest, ACellQueuedTwiceIsClearedOnceAndOffGridCellsAreRefused) {
    // An uncovered cell beside a cell that had cloud only on that side leaves it with none.
    Manager().AddColumnAndRowToQueue(15, 13);
    Manager().AddColumnAndRowToQueue(15, 13);
    Manager().AddColumnAndRowToQueue(15, 14);
    Manager().AddColumnAndRowToQueue(28, 3);
    Manager().AddColumnAndRowToQueue(-1, 3);
    EXPECT_EQ(Manager().queOfCloudAppearCoordinates.size(), 3u);
    EXPECT_EQ(engine::Debug::Count("is not on the cloud grid"), 2u);
    world.Frame(1.0f / 60);
    EXPECT_TRUE(Manager().queOfCloudAppearCoordinates.empty());
    EXPECT_EQ(game::CountClearCloudCells(*battle), 6);
    EXPECT_EQ(Cell(14, 13), (CloudCell{CloudType::ONE_SIDE, 3}));  // only the cell below is cloud
    EXPECT_EQ(Cell(15, 14), (CloudCell{CloudType::TWO_SIDES, 2}));
}

TEST_F(CloudManagerTest, LoadingMarksEveryCellThatIsNotFullyClouded) {
    Cell(2, 7) = CloudCell{CloudType::EMPTY, 0};
    Cell(27, 0) = CloudCell{CloudType::OPPOSITE_SIDES, 1};
    Manager().Initiate();
    Manager().FillQueueArrayAfterLoadingLevelFromSave();
    const auto& marked = Manager().trueIfThisCloudCoordinateWasPreviouslyQuedToFade;
    int count = 0;
    for (int c = 0; c < 28; ++c)
        for (int r = 0; r < 28; ++r) {
            EXPECT_EQ(marked(c, r), Clear(c, r)) << c << "," << r;
            count += marked(c, r) ? 1 : 0;
        }
    EXPECT_EQ(count, 6);  // the four centre cells and the two above
    EXPECT_TRUE(marked(13, 14));
}

TEST_F(CloudManagerTest, TheUpperObjectFadesOutOverTheFadeAndIsOpaqueOnceRebuilt) {
    // A texture file, so that the meshes reach the draw list.
    render_test::TempAssetRoot assets("fog_fade");
    render_test::WritePngHeader(assets.dir() / "Textures/Clouds/Clouds.png", 910, 130);
    engine::DrawListBuilder drawList;
    // The alpha a cloud object is drawn with: every chunk is in view of the whole map, once,
    // and all alike.
    auto alphaDrawn = [&](engine::SceneObject& o) {
        const engine::DrawList& list = drawList.Build(world, game::WholeMapView(200, 200));
        const std::vector<engine::MeshHolder*> chunks = fog_test::Chunks(o);
        std::vector<float> alphas;
        for (const engine::DrawItem& item : list.items)
            if (std::find(chunks.begin(), chunks.end(), item.mesh) != chunks.end())
                alphas.push_back(item.color.a);
        EXPECT_EQ(alphas.size(), chunks.size());
        for (float a : alphas) EXPECT_EQ(a, alphas.front());
        return alphas.empty() ? -1.0f : alphas.front();
    };
    constexpr float kFrame = 0.1f;
    Manager().AddColumnAndRowToQueue(3, 3);
    world.Frame(kFrame);  // the batch, and the fade's first step
    for (int k = 1; k <= 10; ++k) {
        const float expected = 1 - static_cast<float>(k) * kFrame / 1.1f;
        EXPECT_NEAR(Alpha(Top()), expected, 1e-4) << "frame " << k;
        EXPECT_NEAR(alphaDrawn(Top()), expected, 1e-4) << "frame " << k;
        EXPECT_FLOAT_EQ(alphaDrawn(Bottom()), 1) << "frame " << k;
        world.Frame(kFrame);
    }
    // The old fog is gone before the upper object is rebuilt, and never comes back.
    EXPECT_NEAR(Alpha(Top()), 0, 1e-4);
    EXPECT_NE(AllUv(Top()), AllUv(Bottom()));
    int frames = 0;
    while (Manager().animationInProcess && frames++ < 3) {
        EXPECT_TRUE(AllUv(Top()) == AllUv(Bottom()) || Alpha(Top()) < 1e-4);
        world.Frame(kFrame);
    }
    EXPECT_FALSE(Manager().animationInProcess);
    EXPECT_EQ(AllUv(Top()), AllUv(Bottom()));
    EXPECT_FLOAT_EQ(Alpha(Top()), 1);
    EXPECT_FLOAT_EQ(alphaDrawn(Top()), 1);
    // The upper object is drawn in front of the lower one.
    const engine::DrawList& list = drawList.Build(world, game::WholeMapView(200, 200));
    const std::vector<engine::MeshHolder*> top = fog_test::Chunks(Top()), bottom = fog_test::Chunks(Bottom());
    std::string order;
    for (const engine::DrawItem& item : list.items) {
        if (std::find(top.begin(), top.end(), item.mesh) != top.end()) order += 'T';
        if (std::find(bottom.begin(), bottom.end(), item.mesh) != bottom.end()) order += 'B';
    }
    EXPECT_EQ(order, std::string(bottom.size(), 'B') + std::string(top.size(), 'T'));
    RunSeconds(1.0f, kFrame);
    EXPECT_FLOAT_EQ(Alpha(Top()), 1);
}

}  // namespace
