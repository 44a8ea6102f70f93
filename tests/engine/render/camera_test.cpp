/*
 * Checks the camera from its arithmetic up to its place in a world. The first tests cover the
 * fitting of a view to a screen shape and the conversion between pixels and world units, using
 * plain values. The later ones build worlds and check which camera counts as the main one: the
 * first in creation order that is enabled and not hidden by an inactive object. The screen size is
 * global state, so tests that depend on a particular size set it through a guard object.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/camera_fit.h"
#include "engine/render/draw_list.h"
#include "engine/world.h"

namespace {

using engine::CameraFit;
using engine::CameraView;

// Sets the global screen size for one scope. The destructor goes back to the defaults, not to the
// size found before, so nested guards would not restore the outer one's size.
struct ScreenSize {
    ScreenSize(int w, int h) { engine::Screen::SetSize(w, h); }
    ~ScreenSize() { engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }
};

TEST(CameraFit, NarrowScreensShowTheWidthWideOnesTheHeightOfNineBySixteen) {
    struct Case {
        float aspect, visibleWidth, visibleHeight;
    };
    // 16 units across at zoom 1; screens wider than 9:16 keep a height of 16 / 0.5625.
    const Case cases[] = {
        {0.5f, 16, 32},
        {0.5625f, 16, 16 / 0.5625f},
        {0.75f, 0.75f * 16 / 0.5625f, 16 / 0.5625f},
        {16.0f / 9.0f, 16.0f / 9.0f * 16 / 0.5625f, 16 / 0.5625f},
    };
    for (const Case& c : cases) {
        // The orthographic size is half the visible height. At aspect 0.5, 16 units of width need
        // a height of 32, so the size is 16; at 0.75 the height stays at 28.44 and the width grows
        // to 21.33.
        float size = CameraFit::OrthographicSizeForWidth(16, c.aspect, 0.5625f);
        EXPECT_NEAR(2 * size, c.visibleHeight, 1e-3) << c.aspect;
        EXPECT_NEAR(2 * size * c.aspect, c.visibleWidth, 1e-3) << c.aspect;
    }
    EXPECT_NEAR(CameraFit::OrthographicSizeForWidth(16, 0.75f, 0.5625f) * 2, 28.444f, 1e-3);
    EXPECT_GT(CameraFit::OrthographicSizeForWidth(16, 0, 0.5625f), 0);  // a zero-size window
    // Containing a 10 x 10 area: portrait keeps the width, landscape the height.
    EXPECT_FLOAT_EQ(CameraFit::OrthographicSizeToContain(10, 10, 0.5f), 10);
    // At aspect 0.5 a width of 10 needs a height of 20, hence size 10 above; at 2.0 a height of 10
    // is enough and 20 units of width are visible.
    EXPECT_FLOAT_EQ(CameraFit::OrthographicSizeToContain(10, 10, 2.0f), 5);
}

TEST(CameraView, ScreenAndWorldConvertBothWaysAlsoWhenTurned) {
    CameraView v;
    v.position = {3, -2, -10};
    v.orthographicSize = 5;
    v.pixelWidth = 200;
    v.pixelHeight = 400;
    // 40 pixels per unit; the middle of the screen is the camera's position.
    EXPECT_FLOAT_EQ(v.PixelsPerWorldUnit(), 40);
    engine::Vector3 centre = v.ScreenToWorldPoint({100, 200});
    EXPECT_FLOAT_EQ(centre.x, 3);
    EXPECT_FLOAT_EQ(centre.y, -2);
    // Pixel (0, 0) is the bottom left: 100 pixels left of the middle is 2.5 units, and 200 pixels
    // below it is 5.
    engine::Vector3 corner = v.ScreenToWorldPoint({0, 0});
    EXPECT_FLOAT_EQ(corner.x, 3 - 2.5f);
    EXPECT_FLOAT_EQ(corner.y, -2 - 5);
    v.eulerZ = 90;
    // Turned a quarter counter-clockwise, the screen's right points up the world.
    engine::Vector3 right = v.ScreenToWorldPoint({140, 200});
    // 40 pixels right of the middle is one unit, which the turn sends along +y: from (3, -2) to
    // (3, -1).
    EXPECT_NEAR(right.x, 3, 1e-5);
    EXPECT_NEAR(right.y, -1, 1e-5);
    engine::Vector2 back = v.WorldToScreenPoint(right);
    EXPECT_NEAR(back.x, 140, 1e-3);
    EXPECT_NEAR(back.y, 200, 1e-3);
    engine::WorldRect r = v.VisibleRect();
    EXPECT_NEAR(r.xMax - r.xMin, 10, 1e-4);  // the height now runs along x
    EXPECT_NEAR(r.yMax - r.yMin, 5, 1e-4);
}

TEST(Camera, MainCameraFollowsItsObjectAndTheScreen) {
    // With size 10 the 600 pixels span 20 units, so one unit is 30 pixels.
    ScreenSize screen(300, 600);
    engine::World world;
    engine::SceneObject* holder = world.CreateObject("holder");
    holder->transform().SetLocalPosition({4, 5, 0});
    engine::SceneObject* camObject = world.CreateObject("camera", holder);
    camObject->transform().SetLocalPosition({1, 0, -100});
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographicSize = 10;
    ASSERT_EQ(engine::Camera::main(), cam);
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
    // The middle of the screen is the camera's world position, its parent's (4, 5) plus its own
    // (1, 0).
    engine::Vector3 w = cam->ScreenToWorldPoint({150, 300, 0});
    EXPECT_FLOAT_EQ(w.x, 5);
    EXPECT_FLOAT_EQ(w.y, 5);
    // Ten units above the camera is 300 + 10 * 30 = 600, the top edge.
    engine::Vector3 s = cam->WorldToScreenPoint({5, 15, 0});
    EXPECT_FLOAT_EQ(s.y, 600);
    cam->SetEnabled(false);
    // Without a usable camera the default view shows 16 units across the portrait screen.
    engine::CameraView fallback = engine::Camera::MainView();
    EXPECT_NEAR(fallback.orthographicSize * 2 * fallback.aspect(), 16, 1e-4);
}

TEST(Camera, MainIsTheFirstEnabledCameraAndTheDrawListUsesIt) {
    ScreenSize screen(300, 600);
    engine::World world;
    // Created first but disabled, so creation order alone would pick the wrong camera.
    world.CreateObject("off")->AddComponent<engine::Camera>()->SetEnabled(false);
    engine::SceneObject* onObject = world.CreateObject("on");
    onObject->transform().SetLocalPosition({7, 0, -10});
    auto* on = onObject->AddComponent<engine::Camera>();
    on->backgroundColor = {1, 0, 0, 1};
    EXPECT_EQ(engine::Camera::main(), on);
    EXPECT_FLOAT_EQ(engine::Camera::MainView().position.x, 7);
    engine::DrawListBuilder builder;
    // The view and the background colour must both come from the main camera.
    const engine::DrawList& list = builder.Build(world);
    EXPECT_FLOAT_EQ(list.view.position.x, 7);
    EXPECT_EQ(list.background, on->backgroundColor);
}

TEST(Camera, MainFollowsEnablingActivationAndDestruction) {
    engine::World world;
    engine::SceneObject* parent = world.CreateObject("parent");
    auto* first = world.CreateObject("first", parent)->AddComponent<engine::Camera>();
    auto* second = world.CreateObject("second")->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), second);
    // Enabling it again gives the first camera its old place back: creation order counts, not the
    // order of enabling.
    first->SetEnabled(true);
    parent->SetActive(false);  // an inactive parent hides the camera below it
    EXPECT_EQ(engine::Camera::main(), second);
    parent->SetActive(true);
    EXPECT_EQ(engine::Camera::main(), first);
    world.Destroy(first);
    EXPECT_EQ(engine::Camera::main(), first);  // until the end-of-frame flush
    world.FlushDestroyed();
    EXPECT_EQ(engine::Camera::main(), second);
    // Destroying the object takes its camera with it, which leaves the world without a main
    // camera.
    world.Destroy(&second->gameObject());
    world.FlushDestroyed();
    EXPECT_EQ(engine::Camera::main(), nullptr);
    auto* again = world.CreateObject("again")->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), again);
}

// The list the world keeps gives what a search of every component in creation order gives,
// through any mix of new cameras, toggles, (de)activation of them or their parents, and
// destruction of cameras or whole objects.
TEST(Camera, MainAnswersAsASearchOfEveryComponentWould) {
    engine::World world;
    // The handles stay in these lists after their targets are destroyed, so Get() can return null
    // and its result is tested before use.
    std::vector<engine::Ref<engine::SceneObject>> objects;
    std::vector<engine::Ref<engine::Camera>> cameras;
    // A fixed seed and a plain remainder make the steps repeat from run to run, so a failing step
    // number can be reproduced.
    std::mt19937 rng(7);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    auto anyObject = [&]() -> engine::SceneObject* {
        if (objects.empty()) return nullptr;
        return objects[pick(objects.size())].Get();
    };
    for (int step = 0; step < 600; ++step) {
        switch (pick(7)) {
            // Half of the new objects ask for a random parent, which builds the hierarchies that
            // the activation steps need; a null parent makes a root object.
            case 0: objects.emplace_back(world.CreateObject("o", pick(2) ? anyObject() : nullptr)); break;
            case 1:
            case 2:
                if (engine::SceneObject* o = anyObject())
                    cameras.emplace_back(o->AddComponent<engine::Camera>());
                break;
            case 3:
                if (!cameras.empty())
                    if (engine::Camera* c = cameras[pick(cameras.size())].Get()) c->SetEnabled(!c->enabled());
                break;
            case 4:
                if (engine::SceneObject* o = anyObject()) o->SetActive(!o->activeSelf());
                break;
            case 5:
                if (!cameras.empty() && pick(2)) {
                    // The handle goes in untested, so this can also meet a camera that is already
                    // gone.
                    world.Destroy(cameras[pick(cameras.size())]);
                } else if (engine::SceneObject* o = anyObject()) {
                    world.Destroy(o);
                }
                break;
            // Frames come only now and then, so destroyed cameras can stay pending over several
            // steps, and both answers must agree during that time too.
            case 6: world.Frame(0.02f); break;
        }
        // The filter tests only the enabled flag; leaving out cameras on inactive objects is up to
        // the search itself. Comparing after each step ties a mismatch to the operation that
        // caused it.
        ASSERT_EQ(engine::Camera::main(), world.FindObjectOfType<engine::Camera>([](const engine::Camera& c) {
            return c.enabled();
        })) << "step "
            << step;
    }
}

}  // namespace
