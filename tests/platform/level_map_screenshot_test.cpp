// A new level-0 map drawn offscreen as the whole-map screenshot shows it: the fog over all of it
// but the centre; with the fog lifted, the land under everything, each kind of placed object
// drawn at its place above it, and the squares of fog only beyond the edges.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_loader.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "game/core/battle_data.h"
#include "game/core/names_holder.h"
#include "game/level/battle_runner.h"
#include "game/scene/game_scene.h"
#include "platform/sdl/sdl_offscreen.h"
#include "tests/platform/platform_fixture.h"
#include "tests/scratch_profile.h"

namespace {

constexpr int kPicture = 1120;

struct Rgb {
    int r, g, b;
};

Rgb Split(std::uint32_t rgba) {
    return {static_cast<int>(rgba >> 24), static_cast<int>((rgba >> 16) & 0xff),
            static_cast<int>((rgba >> 8) & 0xff)};
}

int Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class LevelMapScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        profile_ = std::make_unique<test_support::ScratchProfile>("map_shot_profile");
        engine::Screen::SetSize(540, 960);
        engine::Random::InitState(2024);
        world_ = std::make_unique<engine::World>();
        game::BuildGameScene(*world_, game::FirstScreen::BATTLE);
        ASSERT_GT(game::CreateLevelAndRunUntilReady(*world_, 0, 0), 0);
        offscreen_ = std::make_unique<platform::sdl::SdlOffscreen>(kPicture, kPicture);
        ASSERT_TRUE(offscreen_->ok()) << offscreen_->error();
        view_ = game::WholeMapView(kPicture, kPicture);
    }
    void TearDown() override {
        offscreen_.reset();
        world_.reset();
        profile_.reset();
        engine::Debug::SetEchoToStderr(true);
    }

    // The picture's pixels, top row first.
    // The map alone, as the overview screenshot shows it: the camera's panels are hidden.
    std::vector<Rgb> Render() {
        game::InterfaceHiddenScope mapAlone;
        offscreen_->Render(builder_.Build(*world_, view_));
        std::vector<Rgb> pixels(static_cast<std::size_t>(kPicture) * kPicture);
        for (int y = 0; y < kPicture; ++y)
            for (int x = 0; x < kPicture; ++x)
                pixels[static_cast<std::size_t>(y) * kPicture + x] = Split(offscreen_->PixelRGBA(x, y));
        return pixels;
    }
    // Hides the two cloud meshes, so that what lies under the fog of the map shows.
    static void LiftTheFog() {
        game::NamesHolder* names = game::NamesHolder::Instance();
        names->battleScreenCloudObjectTop->SetActive(false);
        names->battleScreenCloudObjectBottom->SetActive(false);
    }
    // The picture pixel of a world point.
    static std::size_t At(const engine::CameraView& view, engine::Vector3 world) {
        engine::Vector2 s = view.WorldToScreenPoint(world);
        int x = static_cast<int>(s.x), y = kPicture - 1 - static_cast<int>(s.y);
        return static_cast<std::size_t>(y) * kPicture + static_cast<std::size_t>(x);
    }

    std::unique_ptr<engine::World> world_;
    std::unique_ptr<platform::sdl::SdlOffscreen> offscreen_;
    engine::DrawListBuilder builder_;
    engine::CameraView view_;
    std::unique_ptr<test_support::ScratchProfile> profile_;
};

TEST_F(LevelMapScreenshot, EveryKindOfPlacedObjectIsDrawnAtItsPlaceAboveTheLand) {
    game::BattleData& battle = *game::BattleData::Instance();
    struct Kind {
        const char* name;
        game::ObjectList* list;
        float halfSize;  // of the square around the object's position that its sprite covers, world units
        bool required;   // every level has some
    };
    const Kind kinds[] = {{"bases", &battle.baseList, 1.4f, true},
                          {"turret foundations", &battle.turretFoundationList, 0.9f, false},
                          {"trap foundations", &battle.trapFoundationList, 0.4f, false},
                          {"ore deposits", &battle.GetOreList(), 0.35f, true},
                          {"plants", &battle.GetEnergySourceList(), 0.15f, true},
                          {"sleeping bugs", &battle.GetEnemiesList(), 0.3f, false}};
    LiftTheFog();
    const std::vector<Rgb> full = Render();
    const float pixelsPerUnit = view_.PixelsPerWorldUnit();
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        if (kind.required) {
            ASSERT_FALSE(kind.list->empty());
        }
        if (kind.list->empty()) continue;
        // Hidden, the kind leaves the land showing: around each object many pixels change.
        for (auto& ref : *kind.list) ref->SetActive(false);
        const std::vector<Rgb> without = Render();
        for (auto& ref : *kind.list) ref->SetActive(true);
        int drawn = 0;
        const int reach = std::max(1, static_cast<int>(kind.halfSize * pixelsPerUnit));
        for (auto& ref : *kind.list) {
            std::size_t centre = At(view_, ref->transform().position());
            int cx = static_cast<int>(centre % kPicture), cy = static_cast<int>(centre / kPicture);
            int changed = 0, all = 0;
            for (int y = cy - reach; y <= cy + reach; ++y) {
                for (int x = cx - reach; x <= cx + reach; ++x) {
                    if (x < 0 || y < 0 || x >= kPicture || y >= kPicture) continue;
                    std::size_t i = static_cast<std::size_t>(y) * kPicture + static_cast<std::size_t>(x);
                    ++all;
                    if (Distance(full[i], without[i]) > 40) ++changed;
                }
            }
            if (changed * 5 >= all) ++drawn;
        }
        EXPECT_GE(drawn * 10, static_cast<int>(kind.list->size()) * 9)
            << drawn << " of " << kind.list->size();
    }
}

TEST_F(LevelMapScreenshot, TheLandFillsTheMapAndTheFogOnlyWhatLiesBeyondIt) {
    LiftTheFog();
    const std::vector<Rgb> pixels = Render();
    const Rgb fog{0xd3, 0xdb, 0xe5};
    // Just beyond each edge: fog, give or take the puffs' shading.
    const float beyond = 56.5f;
    for (engine::Vector3 p :
         {engine::Vector3{-beyond, 0, 0}, {beyond, 10, 0}, {5, -beyond, 0}, {-20, beyond, 0}}) {
        EXPECT_LT(Distance(pixels[At(view_, p)], fog), 90) << p.x << "," << p.y;
    }
    // Inside, tile centres show land, not fog: fog-coloured centres are rare.
    int foggy = 0, samples = 0;
    for (int c = 2; c < 112; c += 5) {
        for (int r = 2; r < 112; r += 5) {
            ++samples;
            Rgb px = pixels[At(view_, {static_cast<float>(c) - 55.5f, static_cast<float>(r) - 55.5f, 0})];
            if (Distance(px, fog) < 30) ++foggy;
        }
    }
    EXPECT_LT(foggy * 50, samples) << foggy << " of " << samples;
}

TEST_F(LevelMapScreenshot, TheFogCoversTheMapButTheFourCellsAtItsCentre) {
    if (engine::SpriteLoader::TextureFile("Textures/Clouds/Clouds").empty())
        GTEST_SKIP() << "the cloud strip Textures/Clouds/Clouds is not baked";
    const std::vector<Rgb> pixels = Render();
    const Rgb fog{0xd3, 0xdb, 0xe5};
    // Tile centres outside the clear 8 x 8 tiles in the middle are fog, give or take shading.
    int clear = 0, samples = 0;
    for (int c = 2; c < 112; c += 5) {
        for (int r = 2; r < 112; r += 5) {
            if (c >= 52 && c < 60 && r >= 52 && r < 60) continue;
            ++samples;
            Rgb px = pixels[At(view_, {static_cast<float>(c) - 55.5f, static_cast<float>(r) - 55.5f, 0})];
            if (Distance(px, fog) >= 90) ++clear;
        }
    }
    EXPECT_EQ(clear, 0) << clear << " of " << samples;
    // The base ground around the base, well inside the clear cells, shows.
    for (engine::Vector3 p :
         {engine::Vector3{-1.8f, -1.8f, 0}, {1.8f, -1.8f, 0}, {1.8f, 1.8f, 0}, {-1.8f, 1.8f, 0}})
        EXPECT_GE(Distance(pixels[At(view_, p)], fog), 30) << p.x << "," << p.y;
}

}  // namespace
