#include "game/ui/battle/camera_aspect_script.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/world.h"
#include "game/core/names_holder.h"
#include "game/scene/game_scene.h"

namespace {

struct ScreenSize {
    int width, height;
};

// Restores the default screen after each test; the screen size is process-wide.
class CameraAspect : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }
};

float VisibleWidth(const engine::Camera& c) { return c.orthographicSize * 2 * c.aspect(); }
float VisibleHeight(const engine::Camera& c) { return c.orthographicSize * 2; }

TEST_F(CameraAspect, NarrowScreensSeeSixteenUnitsAcrossAndWideOnesTheHeightOfNineBySixteen) {
    struct Case {
        ScreenSize screen;
        float zoom;
        float width;   // expected visible width, or 0 when the height is what is kept
        float height;  // expected visible height, or 0 when the width is what is kept
    };
    const Case cases[] = {
        {{540, 960}, 1, 16, 16 / 0.5625f},   // exactly 9:16: both hold
        {{540, 1080}, 1, 16, 0},             // 9:18
        {{768, 1024}, 1, 0, 16 / 0.5625f},   // 3:4, about 28.4 high
        {{1920, 1080}, 1, 0, 16 / 0.5625f},  // landscape: height kept, far more across
        {{540, 1080}, 2, 32, 0},
        {{768, 1024}, 0.5f, 0, 8 / 0.5625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height) + " zoom " +
                     std::to_string(c.zoom));
        engine::Screen::SetSize(c.screen.width, c.screen.height);
        engine::World world;
        game::BuildGameScene(world, game::FirstScreen::BATTLE);
        auto* aspect = game::CameraAspectScript::Instance();
        ASSERT_NE(aspect, nullptr);
        aspect->ChangeCameraZoom(c.zoom);
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        if (c.width > 0) {
            EXPECT_NEAR(VisibleWidth(*camera), c.width, 1e-3);
        }
        if (c.height > 0) {
            EXPECT_NEAR(VisibleHeight(*camera), c.height, 1e-3);
        }
        // The size without zoom is the zoom-1 size whatever the zoom now.
        EXPECT_NEAR(aspect->CameraOrthographicSizeWithoutZoom(), camera->orthographicSize / c.zoom, 1e-3);
        // The panels under the camera keep their size on screen.
        EXPECT_FLOAT_EQ(game::NamesHolder::Instance()->battleUIPanelsHolder->transform().localScale().x,
                        c.zoom);
    }
}

TEST_F(CameraAspect, TheViewFollowsAResizedWindowAndTheCameraSitsAtDepthMinusHundred) {
    engine::Screen::SetSize(540, 960);
    engine::World world;
    game::BuildGameScene(world, game::FirstScreen::BATTLE);
    world.Frame(1.0f / 60);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->transform().position().z, -100);
    EXPECT_NEAR(VisibleWidth(*camera), 16, 1e-3);
    engine::Screen::SetSize(500, 1000);  // turned narrower: still 16 across
    world.Frame(1.0f / 60);
    EXPECT_NEAR(VisibleWidth(*camera), 16, 1e-3);
    EXPECT_NEAR(VisibleHeight(*camera), 32, 1e-3);
    engine::Screen::SetSize(1000, 1000);  // square: the 9:16 height stays
    world.Frame(1.0f / 60);
    EXPECT_NEAR(VisibleHeight(*camera), 16 / 0.5625f, 1e-3);
    EXPECT_NEAR(game::CameraAspectScript::Instance()->CameraOrthographicSizeWithoutZoom(), 8 / 0.5625f, 1e-3);
}

}  // namespace
