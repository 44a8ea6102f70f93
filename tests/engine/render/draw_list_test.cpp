/*
 * Checks what a draw list holds, in which order and with which corners, and that keeping records
 * between builds does not change the result. The fixture gives each test its own world, camera and
 * builder; a test adds objects, builds, and looks at the items or at the culled and skipped
 * counts. As one builder serves the fixture's builds, a second build can lean on what the first
 * recorded. The sort and the transform arithmetic are tested without the fixture, against
 * std::sort and a directly computed mapping. The random tests set a fixed seed first, so a failing
 * run can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_holder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_field.h"
#include "engine/world.h"
#include "tests/engine/render/draw_list_match.h"

namespace {

using engine::DrawKind;
using engine::SceneObject;
using engine::SpriteRenderer;

// With the default 100 pixels the sprite is one world unit wide and high, centred on its object;
// the positions in the tests below count on that.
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
        // The view runs towards larger z from -10, so z = 2 is further away than z = -1, and z =
        // -20 lies behind the camera.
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
    // Goes through the fixture's one builder, so calls within a test are not independent: a later
    // one may pass over subtrees an earlier one recorded.
    const engine::DrawList& Build() { return builder.Build(world); }

    // The world owns its objects and components, and the tests hold plain pointers into it. The
    // builder is declared after the world and so is destroyed before it.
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
    // The sprite made first comes last, as depth outranks scene order. Among the three at z = 2,
    // order 0 goes before order 5, and the two with order 0 keep the order in which they were
    // made.
    const engine::ObjectId expected[] = {backLow->Id(), backLowLater->Id(), backHigh->Id(), middle->Id(),
                                         front->Id()};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(list.items[i].source, expected[i]) << i;
}

TEST_F(DrawListTest, LeavesOutWhatIsHiddenOffScreenOrBehindTheCamera) {
    AddSprite("visible", {0, 0, 0});
    AddSprite("farRight", {20, 0, 0});
    // At x = 3.2 the sprite spans 2.7 to 3.7 and the view ends at 2.8125, so a test of the centre
    // alone would wrongly drop it.
    AddSprite("edge", {2.8f + 0.4f, 0, 0});  // half a unit wide, overlapping the right edge
    AddSprite("behindCamera", {0, 0, -20});
    AddSprite("disabled", {0, 0, 0})->SetEnabled(false);
    SceneObject* hiddenParent = world.CreateObject("hidden");
    AddSprite("child", {0, 0, 0}, 0, hiddenParent);
    hiddenParent->SetActive(false);
    AddSprite("noSprite", {0, 0, 0})->SetSprite(nullptr);
    SpriteRenderer* clear = AddSprite("clear", {0, 0, 0});
    clear->SetColor({1, 1, 1, 0});  // on screen, but blending it changes nothing
    const auto& list = Build();
    // The two drawn are "visible" and "edge". Only "farRight" and "behindCamera" count as culled;
    // what is disabled, inactive, without a sprite or fully transparent is in neither number.
    EXPECT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.culled, 2u);
    // Turned visible with nothing else changed, it is drawn at once.
    clear->SetColor({1, 1, 1, 0.01f});
    EXPECT_EQ(Build().items.size(), 3u);
}

TEST_F(DrawListTest, SpriteCornersFollowPivotParentRotationAndScale) {
    SceneObject* parent = world.CreateObject("parent");
    parent->transform().SetLocalPosition({1, 1, 0});
    parent->transform().SetLocalEulerZ(90);
    parent->transform().SetLocalScale({2, 2, 1});
    // The parent's scale acts before its turn: the child's (1, 0) becomes (2, 0), then (0, 2)
    // after 90 degrees, and (1, 3) once the parent's position is added.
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
    // Corner 1 is the bottom right one: a further local unit along x, doubled and turned, goes
    // from (1, 3) to (1, 5).
    EXPECT_NEAR(item.corners[1].x, 1, 1e-5);
    EXPECT_NEAR(item.corners[1].y, 5, 1e-5);
    // Corner 3 is the top left one: local (0, 1) becomes (0, 2), then (-2, 0), and ends at (-1,
    // 3). The flip has not moved a corner; it shows only in the swapped u coordinates below.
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
    // A texture that is named but cannot be found keeps the mesh out of the list, unlike the first
    // mesh, which names none and is drawn untextured.
    noTexture->texturePath = "Nowhere/Texture";
    const auto& list = Build();
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].kind, DrawKind::MESH);
    EXPECT_EQ(list.items[0].mesh, mesh);
    EXPECT_EQ(list.items[0].texture, engine::kNoTexture);  // untextured: drawn in its colours
    // The item's transform still has to be applied to the mesh's vertices: local x = 1 on an
    // object at x = -1 gives 0. The mesh comes first because its z is 5 and the label's is 0.
    EXPECT_FLOAT_EQ(list.items[0].transform.Apply({1, 1}).x, 0);
    EXPECT_EQ(list.items[1].kind, DrawKind::TEXT);
    EXPECT_EQ(list.items[1].text, text);
}

TEST_F(DrawListTest, TiledSpritesFillOnlyTheVisiblePartWithGridAlignedTilesClippedAtTheEdges) {
    // A 1 x 1 sprite scaled to 224 x 224 units whose right edge ends at x = 1.5, tiles of 2 units.
    auto* r = AddSprite("fog", {1.5f - 112, 0, 0});
    r->transform().SetLocalScale({224, 224, 1});
    // A size above zero turns tiling on; one renderer then gives one item for each visible tile,
    // each with this object as its source.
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
        // std::remainder measures the distance to the nearest multiple of 2, so a rounding error
        // on either side stays near zero; fmod of -3.99999 would give -1.99999 and fail.
        EXPECT_NEAR(std::remainder(left, 2.0f), 0, 1e-4) << left;
    }
    EXPECT_EQ(list.items.size(), 3u * 6u);  // columns -4, -2, 0; rows -6 .. 4
    EXPECT_FLOAT_EQ(xMax, 1.5f);
    // Tiles are cut at the sprite's edge but not at the view's: the view ends at y = -5 and 5, yet
    // the outer rows reach -6 and 6 whole.
    EXPECT_FLOAT_EQ(yMin, -6);
    EXPECT_FLOAT_EQ(yMax, 6);
    // The clipped tile shows the left three quarters of the image.
    auto clipped = std::find_if(list.items.begin(), list.items.end(),
                                [](const engine::DrawItem& i) { return i.corners[1].x == 1.5f; });
    ASSERT_NE(clipped, list.items.end());
    EXPECT_FLOAT_EQ(clipped->uvMin.x, 0);
    // The last column covers 1.5 of its 2 units, and 1.5 / 2 = 0.75 of the image; without the cut
    // in u the picture would be squeezed instead.
    EXPECT_FLOAT_EQ(clipped->uvMax.x, 0.75f);
    EXPECT_FLOAT_EQ(clipped->uvMin.y, 0);  // texture top at the tile's top
    EXPECT_FLOAT_EQ(clipped->uvMax.y, 1);
}

TEST(SortDrawItemsTest, GivesTheComparatorsOrderOnListsWithManyTies) {
    // Few distinct depths and orders, so most items tie on both; the two zeros are one depth.
    const float depths[] = {-1e30f,
                            -3.25f,
                            -1,
                            -0.0f,
                            0.0f,
                            1e-40f,
                            0.5f,
                            2,
                            7.75f,
                            1e30f,
                            std::numeric_limits<float>::infinity()};
    const int orders[] = {INT_MIN, -3, -1, 0, 1, 2, 1000, INT_MAX};
    // One list to sort: its length, and how its sequences and depths are laid out.
    struct Case {
        std::size_t size;
        bool inSequence;          // as the builder hands them over; otherwise sequences are shuffled
        bool manyDepths = false;  // thousands of distinct depths: more keys than ranks pay for
    };
    const Case cases[] = {{0, true},    {1, true},    {2, false},         {60, true},         {700, true},
                          {700, false}, {5000, true}, {3000, true, true}, {3000, false, true}};
    engine::Random::InitState(77);
    for (const Case& c : cases) {
        std::vector<engine::DrawItem> items(c.size);
        std::uint32_t sequence = 0;
        for (std::size_t i = 0; i < c.size; ++i) {
            engine::DrawItem& item = items[i];
            // The integer Range leaves out its upper bound, so the array's size can be passed as
            // it is and the result is still a valid index.
            item.z = c.manyDepths ? engine::Random::Range(-100.0f, 100.0f)
                                  : depths[engine::Random::Range(0, static_cast<int>(std::size(depths)))];
            item.sortingOrder = orders[engine::Random::Range(0, static_cast<int>(std::size(orders)))];
            // Each step is at least 1, so no two items share a sequence and the expected order is
            // unique. At most 5000 steps below 70000 stay under 350 million, far from overflowing
            // 32 bits.
            sequence +=
                static_cast<std::uint32_t>(engine::Random::Range(1, 70000));  // gaps of all byte widths
            item.sequence = sequence;
            // The source records the item's place before sorting, which tells apart items that tie
            // on depth and sorting order.
            item.source = {static_cast<std::uint32_t>(i), 1};
        }
        if (!c.inSequence) {
            // A Fisher-Yates shuffle of the sequences alone; the items stay where they are, and
            // the sequences stay distinct. Stopping at 1 keeps the unsigned i - 1 from wrapping on
            // an empty list.
            for (std::size_t i = c.size; i > 1; --i)
                std::swap(
                    items[i - 1].sequence,
                    items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(i)))].sequence);
        }
        std::vector<engine::DrawItem> expected = items;
        // The order written out plainly: larger z first, then lower sorting order, then lower
        // sequence. As floats, -0.0f and 0.0f tie and pass on to the next key, while 1e-40f is a
        // depth of its own.
        std::sort(expected.begin(), expected.end(), [](const engine::DrawItem& x, const engine::DrawItem& y) {
            if (x.z != y.z) return x.z > y.z;
            if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
            return x.sequence < y.sequence;
        });
        engine::SortDrawItems(items);
        ASSERT_EQ(items.size(), expected.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            ASSERT_EQ(items[i].source, expected[i].source) << "size " << c.size << ", position " << i;
            // The whole item is compared as well, since a sort that works on separate keys must
            // still move every field along, and must give back a z of -0.0f with its sign.
            ASSERT_TRUE(draw_list_test::SameItem(items[i], expected[i]));
        }
    }
}

TEST(Affine2Test, KeptCosinesGiveTheSameMappingAsTheAngle) {
    engine::World world;
    SceneObject* o = world.CreateObject("turning");
    o->transform().SetLocalPosition({1.5f, -2, 3});
    o->transform().SetLocalScale({2, -0.5f, 1});
    // The parent is itself moved, turned and scaled, so that a difference in the child's cosine or
    // sine reaches the compared numbers.
    const engine::Affine2 parent = engine::Affine2{}.Then({0.25f, 0.5f, 0}, 33, {3, 3, 1});
    // One object goes through all the angles, so cosines left over from the previous angle would
    // show. Repeats test the unchanged case, and the step from -0.0f to 0.0f tests two angles that
    // compare equal but differ in their bits.
    for (float degrees : {0.0f, 90.0f, 90.0f, -0.0f, 0.0f, 359.5f, -45.0f, 1e-7f, 180.0f, 180.0f}) {
        o->transform().SetLocalEulerZ(degrees);
        const engine::Affine2 kept = parent.Then(o->transform());
        const engine::Affine2 direct =
            parent.Then(o->transform().localPosition(), degrees, o->transform().localScale());
        for (auto [p, q] : {std::pair{kept.a, direct.a},
                            {kept.b, direct.b},
                            {kept.c, direct.c},
                            {kept.d, direct.d},
                            {kept.tx, direct.tx},
                            {kept.ty, direct.ty}})
            EXPECT_TRUE(draw_list_test::SameBits(p, q)) << degrees;
    }
}

TEST_F(DrawListTest, AnUnchangedSubtreeOffScreenIsPassedOverUntilItOrItsPlacementChanges) {
    SceneObject* holder = world.CreateObject("holder");
    SceneObject* squad = world.CreateObject("squad", holder);
    squad->transform().SetLocalPosition({20, 0, 0});
    SpriteRenderer* first = AddSprite("a", {0, 0, 0}, 0, squad);
    AddSprite("b", {1, 1, 0}, 0, squad);
    SceneObject* far = world.CreateObject("far with a label");
    far->transform().SetLocalPosition({-20, 0, 0});
    far->AddComponent<engine::TextField>()->SetText("far");
    EXPECT_EQ(Build().culled, 3u);
    EXPECT_EQ(Build().skipped,
              2u);  // the camera (nothing to draw) and the holder; the label is always looked at
    // The squad is passed over in this build, yet its two culled sprites still count, together
    // with the label.
    EXPECT_EQ(Build().culled, 3u);

    // The squad stands at x = 20, so a local x of -20 puts the sprite at world x = 0.
    first->transform().SetLocalPosition({-20, 0, 0});  // onto the screen through its parent
    EXPECT_EQ(Build().items.size(), 1u);
    first->transform().SetLocalPosition({0, 0, 0});
    // This build walks the changed subtree and records it anew; the next one can pass over it
    // again.
    Build();
    EXPECT_EQ(Build().skipped, 2u);
    // Both sprites come into view, at (0, 0) and (1, 1), though neither they nor their direct
    // parent changed. A record that looked only at its own subtree's values would miss this.
    holder->transform().SetLocalPosition({-20, 0, 0});  // moves the squad without touching it
    EXPECT_EQ(Build().items.size(), 2u);
    holder->transform().SetLocalPosition({0, 0, 0});
    Build();
    // A disabled sprite is not counted as culled, so the count falls from 3 to 2; a stale record
    // would still say 3.
    first->SetEnabled(false);
    EXPECT_EQ(Build().culled, 2u);
    first->SetEnabled(true);
    Build();
    EXPECT_EQ(Build().culled, 3u);
    world.Destroy(first);
    EXPECT_EQ(Build().culled, 2u);  // condemned: no longer drawn, even before the flush
    // The flush takes the component away for good; the count must not move, since the sprite had
    // already stopped counting when it was condemned.
    world.FlushDestroyed();
    EXPECT_EQ(Build().culled, 2u);
}

// A scene of sprites (some turned, some tiled), meshes and texts in a random hierarchy, changed
// at random between builds: the builder that keeps its records gives a fresh builder's list.
TEST_F(DrawListTest, PassingOverSubtreesGivesTheFullWalksListThroughRandomChanges) {
    engine::Random::InitState(2024);
    auto pick = [](float lo, float hi) { return engine::Random::Range(lo, hi); };
    auto chance = [](float p) { return engine::Random::Value() < p; };
    // The null entry makes some renderers have nothing to draw. With the sprite pushed below there
    // are five entries, the bound that the Range(0, 5) calls rely on.
    std::vector<engine::SpritePtr> sprites{Square(), Square(40), Square(300), nullptr};
    auto otherSprite = std::make_shared<engine::Sprite>(*Square(80));
    otherSprite->pivot = {0, 1};
    sprites.push_back(otherSprite);
    // References rather than plain pointers, because the steps destroy objects while their entries
    // stay in the list; whoever picks one checks it for null and for being live.
    std::vector<engine::Ref<SceneObject>> objects;
    auto anyObject = [&]() -> SceneObject* {
        if (objects.empty()) return nullptr;
        return objects[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(objects.size())))]
            .Get();
    };
    auto makeObject = [&] {
        SceneObject* parent = chance(0.7f) ? anyObject() : nullptr;
        SceneObject* o = world.CreateObject("o", parent);
        o->transform().SetLocalPosition({pick(-25, 25), pick(-25, 25), pick(-2, 2)});
        if (chance(0.3f)) o->transform().SetLocalEulerZ(pick(0, 360));
        // One draw decides the kind: 75 in 100 get a sprite, 10 a mesh, 7 a text, and the
        // remaining 8 stay bare and only carry children.
        float kind = engine::Random::Value();
        if (kind < 0.75f) {
            auto* r = o->AddComponent<SpriteRenderer>();
            r->SetSprite(sprites[static_cast<std::size_t>(engine::Random::Range(0, 5))]);
            r->sortingOrder = engine::Random::Range(-2, 3);
            if (chance(0.05f)) r->tileWorldSize = 1;
        } else if (kind < 0.85f) {
            auto* mesh = o->AddComponent<engine::MeshHolder>();
            mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
            mesh->triangles = {0, 1, 2};
        } else if (kind < 0.92f) {
            o->AddComponent<engine::TextField>()->SetText("label");
        }
        objects.emplace_back(o);
    };
    for (int i = 0; i < 80; ++i) makeObject();

    // A copy of the camera's view, moved on its own below. It keeps its place between steps, so in
    // most steps the records meet the view they were made with.
    engine::CameraView view = camera->View();
    std::size_t skipped = 0;
    for (int step = 0; step < 400; ++step) {
        int changes = engine::Random::Range(0, 4);  // sometimes none: the best case for passing over
        for (int k = 0; k < changes; ++k) {
            SceneObject* o = anyObject();
            if (!o || !world.IsLive(o->Id())) continue;
            engine::Transform& t = o->transform();
            auto* r = o->GetComponent<SpriteRenderer>();
            // Gives 0 to 14, so the default branch is taken for 14 alone.
            switch (engine::Random::Range(0, 15)) {
                case 0: t.SetLocalPosition({pick(-25, 25), pick(-25, 25), pick(-2, 2)}); break;
                case 1: t.SetPosition(t.position() + engine::Vector3{pick(-3, 3), pick(-3, 3), 0}); break;
                case 2: t.SetLocalEulerZ(chance(0.3f) ? -0.0f : pick(-360, 360)); break;
                case 3: t.SetLocalScale({pick(-2, 2), pick(0.1f, 3), 1}); break;
                case 4: {
                    SceneObject* p = anyObject();
                    // The new parent must not hang below the object itself, which would close a
                    // loop in the hierarchy, nor be on its way to destruction. If it does not fit,
                    // the object becomes a root.
                    bool fits =
                        p && world.IsLive(p->Id()) && !p->IsCondemned() && !p->transform().IsChildOf(o);
                    t.SetParent(fits ? p : nullptr, chance(0.5f));
                    break;
                }
                case 5: o->SetActive(!o->activeSelf()); break;
                case 6:
                    if (r) r->SetEnabled(!r->enabled());
                    break;
                case 7:
                    if (r) r->SetSprite(sprites[static_cast<std::size_t>(engine::Random::Range(0, 5))]);
                    break;
                case 8:
                    if (r) {
                        r->flipX = !r->flipX;
                        r->sortingOrder = engine::Random::Range(-2, 3);
                        // Half the time the alpha is zero, which takes the sprite off the list
                        // without disabling it.
                        r->SetColor({1, 0, 0, chance(0.5f) ? 0.0f : 0.5f});
                    }
                    break;
                case 9:
                    if (r && chance(0.3f)) r->tileWorldSize = r->tileWorldSize > 0 ? 0 : 2;
                    break;
                case 10:
                    if (r) world.Destroy(r);
                    break;
                case 11:
                    if (chance(0.3f)) world.Destroy(o);
                    break;
                case 12: makeObject(); break;
                case 13: o->AddComponent<SpriteRenderer>()->SetSprite(Square(60)); break;
                default:
                    if (auto* text = o->GetComponent<engine::TextField>())
                        text->fontSize = engine::Random::Range(10, 200);
                    if (auto* mesh = o->GetComponent<engine::MeshHolder>()) {
                        // The vertices are changed in place in a plain vector, so the version is
                        // raised along with them to make the edit noticeable.
                        mesh->vertices[1].x = pick(-30, 30);
                        ++mesh->version;
                    }
                    break;
            }
        }
        if (chance(0.5f)) world.FlushDestroyed();  // or build with condemned ones still there
        if (chance(0.2f)) view.position = {pick(-20, 20), pick(-20, 20), -10};
        // A fresh builder has no records to lean on and must walk the whole scene, which makes its
        // list the measure for the kept builder's.
        engine::DrawListBuilder full;
        const engine::DrawList& got = builder.Build(world, view);
        skipped += got.skipped;
        ASSERT_TRUE(draw_list_test::SameDrawList(got, full.Build(world, view))) << "step " << step;
    }
    // Without this the comparison could succeed with a builder that skips nothing. Over 400 steps
    // it asks for more than one skip per build on average.
    EXPECT_GT(skipped, 400u);  // the passing over did happen, and often
}

}  // namespace
