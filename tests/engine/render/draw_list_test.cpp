#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_holder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_field.h"
#include "engine/world.h"

namespace {

using engine::DrawKind;
using engine::SceneObject;
using engine::SpriteRenderer;

engine::SpritePtr Square(float pixels = 100) {
    auto s = std::make_shared<engine::Sprite>();
    s->texturePath = "square.png";
    s->width = s->height = pixels;
    return s;
}

class DrawListTest : public ::testing::Test {
protected:
    DrawListTest() {
        SceneObject* c = world.CreateObject("camera");
        c->transform().SetLocalPosition({0, 0, -10});
        camera = c->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;  // 540 x 960: 5.625 x 10 units visible
    }
    SpriteRenderer* AddSprite(const char* name, engine::Vector3 at, int order = 0,
                              SceneObject* parent = nullptr) {
        SceneObject* o = world.CreateObject(name, parent);
        o->transform().SetLocalPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(Square());
        r->sortingOrder = order;
        return r;
    }
    const engine::DrawList& Build() { return builder.Build(world); }

    engine::World world;
    engine::Camera* camera = nullptr;
    engine::DrawListBuilder builder;
};

TEST_F(DrawListTest, BackToFrontByDepthThenSortingOrderThenSceneOrder) {
    auto* front = AddSprite("front", {0, 0, -1});
    auto* backLow = AddSprite("backLow", {0, 0, 2}, 0);
    auto* backHigh = AddSprite("backHigh", {0, 0, 2}, 5);
    auto* backLowLater = AddSprite("backLowLater", {0, 0, 2}, 0);
    auto* middle = AddSprite("middle", {0, 0, 0});
    const auto& list = Build();
    ASSERT_EQ(list.items.size(), 5u);
    const engine::ObjectId expected[] = {backLow->Id(), backLowLater->Id(), backHigh->Id(), middle->Id(),
                                         front->Id()};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(list.items[i].source, expected[i]) << i;
}

TEST_F(DrawListTest, LeavesOutWhatIsHiddenOffScreenOrBehindTheCamera) {
    AddSprite("visible", {0, 0, 0});
    AddSprite("farRight", {20, 0, 0});
    AddSprite("edge", {2.8f + 0.4f, 0, 0});  // half a unit wide, overlapping the right edge
    AddSprite("behindCamera", {0, 0, -20});
    AddSprite("disabled", {0, 0, 0})->SetEnabled(false);
    SceneObject* hiddenParent = world.CreateObject("hidden");
    AddSprite("child", {0, 0, 0}, 0, hiddenParent);
    hiddenParent->SetActive(false);
    AddSprite("noSprite", {0, 0, 0})->SetSprite(nullptr);
    const auto& list = Build();
    EXPECT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.culled, 2u);
}

TEST_F(DrawListTest, SpriteCornersFollowPivotParentRotationAndScale) {
    SceneObject* parent = world.CreateObject("parent");
    parent->transform().SetLocalPosition({1, 1, 0});
    parent->transform().SetLocalEulerZ(90);
    parent->transform().SetLocalScale({2, 2, 1});
    auto* r = AddSprite("child", {1, 0, 0}, 0, parent);
    auto sprite = std::make_shared<engine::Sprite>(*Square());
    sprite->pivot = {0, 0};  // bottom left corner at the object's origin
    r->SetSprite(sprite);
    r->flipX = true;
    const auto& list = Build();
    ASSERT_EQ(list.items.size(), 1u);
    const engine::DrawItem& item = list.items[0];
    // The child's origin: parent (1, 1) + turned (1, 0) x 2 = (1, 3); its local x runs up the world.
    EXPECT_NEAR(item.corners[0].x, 1, 1e-5);
    EXPECT_NEAR(item.corners[0].y, 3, 1e-5);
    EXPECT_NEAR(item.corners[1].x, 1, 1e-5);
    EXPECT_NEAR(item.corners[1].y, 5, 1e-5);
    EXPECT_NEAR(item.corners[3].x, -1, 1e-5);
    EXPECT_FLOAT_EQ(item.uvMin.x, 1);  // flipped
    EXPECT_FLOAT_EQ(item.uvMax.x, 0);
}

TEST_F(DrawListTest, MeshesAndTextsCarryTheirComponents) {
    SceneObject* land = world.CreateObject("land");
    land->transform().SetLocalPosition({-1, -1, 5});
    auto* mesh = land->AddComponent<engine::MeshHolder>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    mesh->triangles = {0, 1, 2};
    SceneObject* label = world.CreateObject("label");
    auto* text = label->AddComponent<engine::TextField>();
    text->SetText("Hello");
    label->AddComponent<engine::TextField>();  // empty: nothing to draw
    SceneObject* missing = world.CreateObject("missing");
    auto* noTexture = missing->AddComponent<engine::MeshHolder>();
    noTexture->vertices = mesh->vertices;
    noTexture->triangles = mesh->triangles;
    noTexture->texturePath = "Nowhere/Texture";
    const auto& list = Build();
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].kind, DrawKind::MESH);
    EXPECT_EQ(list.items[0].mesh, mesh);
    EXPECT_EQ(list.items[0].texture, engine::kNoTexture);  // untextured: drawn in its colours
    EXPECT_FLOAT_EQ(list.items[0].transform.Apply({1, 1}).x, 0);
    EXPECT_EQ(list.items[1].kind, DrawKind::TEXT);
    EXPECT_EQ(list.items[1].text, text);
}

TEST_F(DrawListTest, TiledSpritesFillOnlyTheVisiblePartWithGridAlignedTilesClippedAtTheEdges) {
    // A 1 x 1 sprite scaled to 224 x 224 units whose right edge ends at x = 1.5, tiles of 2 units.
    auto* r = AddSprite("fog", {1.5f - 112, 0, 0});
    r->transform().SetLocalScale({224, 224, 1});
    r->tileWorldSize = 2;
    const auto& list = Build();
    // Visible: x -2.8125 .. 2.8125, y -5 .. 5; the fog covers x up to 1.5: tiles from x = -4
    // (clipped to the view's reach) and the last one, [0, 2], clipped to [0, 1.5].
    float xMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
    for (const engine::DrawItem& item : list.items) {
        ASSERT_EQ(item.source, r->Id());
        for (const engine::Vector2& c : item.corners) {
            xMax = std::max(xMax, c.x);
            yMin = std::min(yMin, c.y);
            yMax = std::max(yMax, c.y);
        }
        // Every tile starts on the 2-unit grid or at the sprite's edge.
        float left = item.corners[0].x;
        EXPECT_NEAR(std::remainder(left, 2.0f), 0, 1e-4) << left;
    }
    EXPECT_EQ(list.items.size(), 3u * 6u);  // columns -4, -2, 0; rows -6 .. 4
    EXPECT_FLOAT_EQ(xMax, 1.5f);
    EXPECT_FLOAT_EQ(yMin, -6);
    EXPECT_FLOAT_EQ(yMax, 6);
    // The clipped tile shows the left three quarters of the image.
    auto clipped = std::find_if(list.items.begin(), list.items.end(),
                                [](const engine::DrawItem& i) { return i.corners[1].x == 1.5f; });
    ASSERT_NE(clipped, list.items.end());
    EXPECT_FLOAT_EQ(clipped->uvMin.x, 0);
    EXPECT_FLOAT_EQ(clipped->uvMax.x, 0.75f);
    EXPECT_FLOAT_EQ(clipped->uvMin.y, 0);  // texture top at the tile's top
    EXPECT_FLOAT_EQ(clipped->uvMax.y, 1);
}

}  // namespace
