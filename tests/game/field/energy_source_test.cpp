#include "game/field/energy_source.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../robots/gather_fixture.h"
#include "game/level/plant_generator.h"

namespace {

using game_test::GatherFixture;

class EnergySources : public GatherFixture {
protected:
    void SetUp() override {
        GatherFixture::SetUp();
        // Plain field everywhere, so the plant generator's tile is never refused.
        Battle().landTypeArray =
            game::Grid<game::LandTypes::LandType>(Battle().numberOfColumns, Battle().numberOfRows);
    }
    bool Listed(const engine::Ref<engine::SceneObject>& source) {
        const auto& list = Battle().GetEnergySourceList();
        return std::find(list.begin(), list.end(), source) != list.end();
    }
};

// The take that leaves nothing, even a take from a source already at 0, removes the source
// 0.3 s later; until then it stays listed and gives 0.
TEST_F(EnergySources, GivesWhatItHasAndLeavesShortlyAfterTheLast) {
    const struct {
        int energy, asked, given, left;
        bool removed;
    } cases[] = {
        {1, 2, 1, 0, true},
        {3, 1, 1, 2, false},
        {2, 2, 2, 0, true},
        {0, 1, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.energy * 10 + c.asked);
        game::BugEnergySource* bug = AddDeadBug({20, 20, 0}, c.energy);
        const engine::Ref<engine::SceneObject> object = &bug->gameObject();
        EXPECT_EQ(bug->GiveEnergyIfPossible(c.asked), c.given);
        EXPECT_EQ(bug->energy, c.left);
        RunSeconds(0.25f);
        ASSERT_TRUE(object);
        EXPECT_TRUE(Listed(object));
        if (c.removed) {
            EXPECT_EQ(bug->GiveEnergyIfPossible(1), 0);
        }
        RunSeconds(0.1f);
        EXPECT_EQ(static_cast<bool>(object), !c.removed);
        EXPECT_EQ(Listed(object), !c.removed);
        if (object) world->Destroy(object);
        Battle().GetEnergySourceList().clear();
        world->FlushDestroyed();
    }
}

// Two takes in one frame from an exhausted source must not remove it twice: the plant generator
// would be asked twice and plant twice.
TEST_F(EnergySources, RemovalHappensOnceAndAsksThePlantGeneratorOnce) {
    game::BugEnergySource* bug = AddDeadBug({20, 20, 0}, 1);
    EXPECT_EQ(bug->GiveEnergyIfPossible(1), 1);
    EXPECT_EQ(bug->GiveEnergyIfPossible(1), 0);
    EXPECT_TRUE(bug->RemovalIsScheduled());
    RunSeconds(0.35f);
    // No plant was left near any base, so the first base gets one.
    auto replanted = events.OfType("plantReplanted");
    ASSERT_EQ(replanted.size(), 1u);
    ASSERT_EQ(Battle().GetEnergySourceList().size(), 1u);
    auto* plant = Battle().GetEnergySourceList()[0]->GetComponent<game::PlantScript>();
    ASSERT_NE(plant, nullptr);
    EXPECT_EQ(replanted[0]->IntOr("column", -1), plant->plantColumn);
    EXPECT_EQ(replanted[0]->IntOr("row", -1), plant->plantRow);
    EXPECT_EQ(replanted[0]->IntOr("plantType", -1), plant->plantType);
    EXPECT_EQ(game::PlantGenerator::Instance()->GetNumberOfPlantsNearThisBase(*StartingBase()), 1);
    EXPECT_TRUE(plant->thisPlantAnimation->IsPlaying(game::PlantScript::kPopClipName))
        << "a replanted plant pops";
}

// The plant generator is asked while the exhausted plant is still listed, so the base that loses
// its last plant counts it once more and the next bare base is planted.
TEST_F(EnergySources, TheLastPlantHarvestedToNothingTriggersTheGenerator) {
    engine::SceneObject* start = StartingBase();
    game::PlantScript* last = AddPlant(start->transform().position() + engine::Vector3{3, 0, 0}, 1);
    EXPECT_EQ(last->GiveEnergyIfPossible(2), 1);
    RunSeconds(0.35f);
    ASSERT_EQ(events.OfType("plantReplanted").size(), 1u);
    ASSERT_EQ(Battle().GetEnergySourceList().size(), 1u);
    auto* generator = game::PlantGenerator::Instance();
    EXPECT_EQ(generator->GetNumberOfPlantsNearThisBase(*Battle().baseList[1]), 1);
    EXPECT_EQ(generator->GetNumberOfPlantsNearThisBase(*start), 0);
}

TEST_F(EnergySources, DiscoveryFollowsTheCloudsAtCreation) {
    Battle().cloudCellArray = game::Grid<game::CloudCell>(28, 28, {game::CloudCell::CloudType::FULL, 0});
    Battle().cloudCellArray(0, 0).cloudType = game::CloudCell::CloudType::EMPTY;
    engine::SceneObject* clear = world->CreateObject("Clear");
    clear->transform().SetPosition({-54, -54, 0});
    engine::SceneObject* clouded = world->CreateObject("Clouded");
    clouded->transform().SetPosition({0, 0, 0});
    EXPECT_TRUE(clear->AddComponent<game::BugEnergySource>()->energySourceIsDiscovered);
    EXPECT_FALSE(clouded->AddComponent<game::BugEnergySource>()->energySourceIsDiscovered);
}

}  // namespace
