/*
 * Checks the catalogue that hands out templates and sprites by name or id and remembers each
 * answer in a list of entries. A successful load is cached and reused, while a failed one leaves
 * an empty entry and is tried again at the next request, so the number of entries and log lines
 * shows which path was taken. Templates come from those registered with the world, sprites from
 * PNG files under the asset root. The last test draws plant kinds many times and compares their
 * shares with those set for the level.
 */
#include "game/core/prefabs_and_textures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/world.h"
#include "game/core/battle_data.h"
#include "game/scene/game_templates.h"

namespace {

using engine::Debug;
using game::PrefabsAndTextures;

// Templates have to be registered before the catalogue is asked for any, so SetUp does that first.
// The asset root is global, and several tests point it at folders of their own, so it is kept here
// and put back in TearDown.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEchoToStderr(false);
        Debug::Clear();
        previousRoot = engine::Assets::Root();
        game::RegisterGameTemplates(world.templates());
        catalogue = PrefabsAndTextures::Instance();
    }
    void TearDown() override {
        engine::Assets::SetRoot(previousRoot);
        Debug::SetEchoToStderr(true);
    }
    engine::World world;
    PrefabsAndTextures* catalogue = nullptr;
    std::string previousRoot;
};

TEST_F(CatalogueTest, SecondRequestForATemplateIsAnsweredFromTheCache) {
    const engine::Template* first = catalogue->GetTurretPrefabWithThisID(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->path, "Prefabs/Turrets/CannonPrefab");
    // Comparing pointers shows that the very same template is returned; the entry count below
    // shows that no second entry was added for it.
    EXPECT_EQ(catalogue->GetTurretPrefabWithThisID(0), first);
    EXPECT_EQ(catalogue->prefabEntries().size(), 1u);
    // Unknown turret kinds are the cannon, under the cannon's cache entry.
    EXPECT_EQ(catalogue->GetTurretPrefabWithThisID(7), first);
    EXPECT_EQ(catalogue->prefabEntries().size(), 1u);
    // An id outside the known robots still gets a name.
    EXPECT_EQ(PrefabsAndTextures::GetRobotString(9), "Loader");
}

// Failed requests pile up entries. The first logs the missing path and adds an empty entry; the
// second reports that entry, tries the path again, logs it again and adds another.
TEST_F(CatalogueTest, MissingTemplateIsLoggedAndTriedAgainWithAMessageAboutTheEmptyEntry) {
    EXPECT_EQ(catalogue->GetThisPrefab("ghost", "Prefabs/Nowhere"), nullptr);
    EXPECT_EQ(Debug::Count("ERROR! no object at this path! Prefabs/Nowhere"), 1u);
    EXPECT_EQ(catalogue->GetThisPrefab("ghost", "Prefabs/Nowhere"), nullptr);
    EXPECT_EQ(
        Debug::Count(
            "ERROR! prefabData with filled name ( ghost ) but null prefabObject at path: Prefabs/Nowhere"),
        1u);
    EXPECT_EQ(Debug::Count("ERROR! no object at this path! Prefabs/Nowhere"), 2u);
    EXPECT_EQ(catalogue->prefabEntries().size(), 2u);
    // A third request reports each of the two empty entries.
    catalogue->GetThisPrefab("ghost", "Prefabs/Nowhere");
    // One report from the second request plus two from the third, which meets two empty entries,
    // makes three.
    EXPECT_EQ(Debug::Count("but null prefabObject"), 3u);
}

TEST_F(CatalogueTest, MissingSpriteIsSilentAndCachedAsAnEmptyEntryEachTime) {
    // A folder that is there but empty: a missing folder is told apart, in a line of its own.
    const std::string root = testing::TempDir() + "/no_assets_here";
    std::filesystem::create_directories(root);
    engine::Assets::SetRoot(root);
    EXPECT_EQ(catalogue->GetBaseFinishedSprite(), nullptr);
    EXPECT_EQ(catalogue->GetBaseFinishedSprite(), nullptr);
    // An empty entry does not count as an answer, so the second request searches again and adds an
    // entry of its own.
    EXPECT_EQ(catalogue->spriteEntries().size(), 2u);
    EXPECT_TRUE(Debug::Lines().empty());
}

TEST_F(CatalogueTest, SpriteIsLoadedOnceFromItsPngAndKeptAcrossRequests) {
    std::string root = testing::TempDir() + "/catalogue_assets";
    std::filesystem::create_directories(root + "/Textures/Ore");
    // The smallest PNG header the loader needs: signature and IHDR with a 64 x 32 image.
    const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                 'I',  'H', 'D', 'R', 0,    0,    0,    64,   0, 0, 0, 32};
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // the sprite is asked for.
    std::ofstream(root + "/Textures/Ore/OreStage2.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png), sizeof png);
    engine::Assets::SetRoot(root);
    engine::SpritePtr sprite = catalogue->GetOreSpriteOfThisStage(2);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "Textures/Ore/OreStage2");
    // A width of 64 pixels becomes 0.64 world units, that is, 100 pixels to a unit.
    EXPECT_FLOAT_EQ(sprite->WorldSize().x, 0.64f);
    // With the file gone, the next request can only be answered from the cache.
    std::filesystem::remove_all(root);
    EXPECT_EQ(catalogue->GetOreSpriteOfThisStage(2), sprite);
    EXPECT_EQ(catalogue->spriteEntries().size(), 1u);
}

TEST_F(CatalogueTest, AnUnreadableSpriteFileIsLoggedOnceThoughEveryRequestTriesItAgain) {
    std::string root = testing::TempDir() + "/catalogue_broken_assets";
    std::filesystem::create_directories(root + "/Textures/Robots");
    // The file exists but holds no image, which is logged, unlike the sprite that is simply absent
    // in the test above.
    std::ofstream(root + "/Textures/Robots/Miner.png") << "no image in here";
    engine::Assets::SetRoot(root);
    // As for every miner that is made.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(catalogue->GetSpriteForThisBotID(1), nullptr);
    // Five requests leave five empty entries, so each one did try the file again, yet the message
    // below appears once.
    EXPECT_EQ(catalogue->spriteEntries().size(), 5u);
    EXPECT_EQ(Debug::Count("Textures/Robots/Miner.png not loaded"), 1u);
    std::filesystem::remove_all(root);
}

// Asks for the templates one by one, so a path that no longer matches a registered template shows
// up as a null pointer and as an error line.
TEST_F(CatalogueTest, EveryTemplatePathOfTheCatalogueResolves) {
    std::vector<const engine::Template*> found{catalogue->GetBasePrefab(),
                                               catalogue->GetOrePrefab(),
                                               catalogue->GetTurretFoundationPrefab(),
                                               catalogue->GetTrapFoundationPrefab(),
                                               catalogue->GetCannonBulletPrefab(),
                                               catalogue->GetRocketPrefab(),
                                               catalogue->GetContainerPrefab(),
                                               catalogue->GetContainerPrefab2(),
                                               catalogue->GetContainerReweadPrefab(),
                                               catalogue->GetDamageTextPrefab(),
                                               catalogue->GetCloudSquarePrefab(),
                                               catalogue->GetbaseSelectionFrameEffectPrefab(),
                                               catalogue->GetClickOnAFieldEffectPrefab(),
                                               catalogue->GetbaseExplosionPrefab(),
                                               catalogue->GetRocketExplosionPrefab(),
                                               catalogue->GetBugExplosionPrefab(),
                                               catalogue->GetBuildBasePopUpPrefab(),
                                               catalogue->GetBuildTurretPopUpPrefab(),
                                               catalogue->GetBuildTrapPopUpPrefab(),
                                               catalogue->GetMenuButtonPrefab()};
    for (int id = 0; id < 5; ++id) found.push_back(catalogue->GetPrefabForThisBotID(id));
    for (int id = 0; id < 4; ++id) found.push_back(catalogue->GetTurretPrefabWithThisID(id));
    for (int id = 0; id < 3; ++id) found.push_back(catalogue->GetTrapPrefabWithThisID(id));
    for (int id = 1; id <= 10; ++id) found.push_back(catalogue->GetPlantPrefabBasedOnPlantID(id));
    // The bug ids have gaps, so they are listed one by one instead of counted through.
    for (int id : {10, 11, 12, 13, 20, 21, 22, 23, 30, 40, 41, 42, 50, 51, 52, 53, 54, 60, 61, 62, 63})
        found.push_back(catalogue->GetBugPrefabWithThisID(id));
    for (int level = 0; level < 5; ++level)
        found.push_back(catalogue->GetMenuButtonBackgroundImageprefab(level));
    for (int n = 1; n <= 6; ++n) found.push_back(catalogue->GetTutorialPrefabWithThisNumber(n));
    for (const engine::Template* t : found) EXPECT_NE(t, nullptr);
    EXPECT_EQ(Debug::Count("ERROR"), 0u);
    // Level 0 maps to the picture numbered 1, tutorial numbers are padded to two digits, and plant
    // numbers are not padded. The paths must match the registered names letter for letter.
    EXPECT_EQ(catalogue->GetMenuButtonBackgroundImageprefab(0)->path,
              "Prefabs/MenuButtons/ButtonBackroundPrefab1");
    EXPECT_EQ(catalogue->GetTutorialPrefabWithThisNumber(3)->path, "Prefabs/Tutorial/Tutorial03");
    EXPECT_EQ(catalogue->GetPlantPrefabBasedOnPlantID(7)->path, "Prefabs/Plants/Plant7Prefab");
}

TEST_F(CatalogueTest, PlantMixFollowsTheLevel) {
    engine::Random::InitState(99);
    game::BattleData* battle = game::BattleData::Instance();
    // For each level, kinds holds every plant that may appear, and share is the expected part of
    // the draws that give the one plant named in kind. For level 2 the share of plant 7 is 0.67 *
    // 0.34 = 0.2278, or about 4556 of 20000 draws.
    const struct {
        int level;
        std::vector<int> kinds;
        int kind;
        double share;
    } cases[] = {
        {0, {1, 2, 3}, 1, 0.4},   {1, {2, 4, 5}, 2, 0.33}, {2, {2, 6, 7}, 7, 0.67 * 0.34},
        {3, {8, 9, 10}, 8, 0.33}, {4, {1, 2, 3}, 1, 0.1},  {9, {1}, 1, 1.0},
    };
    for (const auto& c : cases) {
        battle->currentLevelID = c.level;
        const int draws = 20000;
        int hits = 0;
        for (int i = 0; i < draws; ++i) {
            int kind = PrefabsAndTextures::PlantIDForLevel(c.level);
            // Stops at the first plant that does not belong to the level, which a check of the
            // share alone could miss.
            ASSERT_NE(std::find(c.kinds.begin(), c.kinds.end(), kind), c.kinds.end()) << "level " << c.level;
            hits += kind == c.kind;
        }
        // The margin of 0.015 is 300 draws. For a share of 0.4 the standard deviation is about
        // 0.0035, so the margin is more than four times the usual scatter, and the fixed seed
        // makes the result repeatable.
        EXPECT_NEAR(static_cast<double>(hits) / draws, c.share, 0.015) << "level " << c.level;
    }
    // The call below takes no level, so the current one is set in the battle data first.
    battle->currentLevelID = 3;
    // rfind with position 0 can only match at the very start, so this tests the prefix and leaves
    // the drawn number open.
    EXPECT_EQ(catalogue->GetRandomPlantPrefabDependingOnLevel()->path.rfind("Prefabs/Plants/Plant", 0), 0u);
}

}  // namespace
