// Batching is only a way of handing geometry to SDL: drawn batched or one item per call, a list
// gives the same pixels, and text layouts kept from frame to frame give the pixels a fresh
// layout gives. Kept layouts follow every change they depend on and go when unused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_holder.h"
#include "engine/render/screen.h"
#include "engine/render/text_field.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/battle_data.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/z_positions.h"
#include "game/level/battle_runner.h"
#include "game/scene/game_scene.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform/sdl/sdl_text.h"
#include "tests/platform/platform_fixture.h"
#include "tests/scratch_profile.h"

namespace {

using engine::DrawItem;
using engine::DrawKind;
using engine::Vector2;
using platform::sdl::RenderStats;
using platform::sdl::SdlOffscreen;

// Renders draw lists offscreen and compares the pictures pixel by pixel, along with the renderer's
// counts of batches and layouts. A list built by hand and a frame of a real battle go through one
// shared check, which draws them with a batching renderer twice and with an unbatched one once.
// The fixture further down keeps one renderer alive over many frames and measures it against a new
// renderer that has no layouts to reuse. Screen size and log echo are shared by the whole process,
// so the code that changes them sets them again at the end.
std::vector<std::uint32_t> Pixels(const SdlOffscreen& offscreen) {
    std::vector<std::uint32_t> px;
    px.reserve(static_cast<std::size_t>(offscreen.width()) * static_cast<std::size_t>(offscreen.height()));
    for (int y = 0; y < offscreen.height(); ++y)
        for (int x = 0; x < offscreen.width(); ++x) px.push_back(offscreen.PixelRGBA(x, y));
    return px;
}

// Pixels that differ, for a failure message that says how far apart two pictures are.
std::size_t Differences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    // Pictures of different sizes count as wholly different; the larger size is at least 1, so
    // this can't pass for a match.
    if (a.size() != b.size()) return std::max(a.size(), b.size());
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] ? 1 : 0;
    return n;
}

// The list drawn batched by one renderer and one item per call by another: the same pixels, and
// unbatched, a call for every item that draws (when drawnItems is known; at most one an item).
void ExpectSamePixelsBatchedAndNot(const engine::DrawList& list, int width, int height,
                                   std::optional<std::size_t> drawnItems) {
    SdlOffscreen batched(width, height), single(width, height);
    ASSERT_TRUE(batched.ok()) << batched.error();
    ASSERT_TRUE(single.ok()) << single.error();
    // Has to come before the first Render, since the counts compared below are those of a fully
    // unbatched frame.
    single.renderer().SetBatching(false);
    RenderStats first = batched.Render(list);
    // The pixels are copied out at once because the next Render draws over the same target.
    const std::vector<std::uint32_t> fresh = Pixels(batched);
    // Again, with every text's layout kept from the first frame.
    RenderStats again = batched.Render(list);
    const std::vector<std::uint32_t> kept = Pixels(batched);
    RenderStats one = single.Render(list);
    const std::vector<std::uint32_t> unbatched = Pixels(single);
    EXPECT_EQ(Differences(fresh, unbatched), 0u) << "of " << fresh.size() << " pixels";
    EXPECT_EQ(Differences(fresh, kept), 0u) << "of " << fresh.size() << " pixels";
    // The exact count holds only if no item is empty. Without that knowledge the number of items
    // is just an upper limit.
    if (drawnItems) {
        EXPECT_EQ(one.batches, *drawnItems);
    } else {
        EXPECT_LE(one.batches, list.items.size());
    }
    EXPECT_EQ(one.items, first.items);
    EXPECT_EQ(one.triangles, first.triangles);
    // Strictly fewer calls, so a list passed in needs at least two neighbouring items that can
    // share a batch; one without them would fail here even with equal pixels.
    EXPECT_LT(again.batches, one.batches);
    EXPECT_LE(again.batches, first.batches);
    for (const RenderStats* s : {&first, &again, &one}) {
        // Together the two limits say that a frame with batches changes texture between once and
        // once per batch, and a frame without batches not at all.
        EXPECT_LE(s->textureChanges, s->batches);
        EXPECT_GE(s->textureChanges, s->batches > 0 ? 1u : 0u);
    }
}

// A square mesh of the given size with its bottom left at the origin.
void Square(engine::MeshHolder& mesh, float size) {
    // Corners run counter-clockwise from the bottom left, and the two triangles share the diagonal
    // from corner 0 to corner 2.
    mesh.vertices = {{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0}};
    mesh.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh.triangles = {0, 1, 2, 0, 2, 3};
}

TEST(BatchingTest, OverlappingSpritesTextsAndMeshesAtEqualAndOtherDepthsDrawTheSameUnbatched) {
    platform_test::ScratchDir dir("batching");
    // Three small images of their own colours and a soft edge of alpha, so blending order shows.
    std::vector<std::string> images;
    const std::uint32_t colours[] = {0xE03020FF, 0x20C040FF, 0x3050E0FF};
    for (int k = 0; k < 3; ++k) {
        std::vector<std::uint32_t> px(64);
        // Index i % 8 == 0 is the left column and i < 8 the top row. The mask turns their alpha
        // from 0xFF into 0x80, about half, and leaves the colour alone.
        for (int i = 0; i < 64; ++i)
            px[static_cast<std::size_t>(i)] = (i % 8 == 0 || i < 8) ? colours[k] & 0xFFFFFF80u : colours[k];
        images.push_back(dir.File("image" + std::to_string(k) + ".png"));
        ASSERT_TRUE(platform_test::WritePng(images.back(), 8, 8, px));
    }
    engine::World world;  // owns the text fields the list points at
    std::vector<engine::TextField*> texts;
    // Mixes scripts and includes a text of two lines, so the layouts compared are more than one
    // row of Latin letters.
    for (const char* s : {"Tavrenhold", "Дом 日本", "한국\n简体"}) {
        auto* field = world.CreateObject("text")->AddComponent<engine::TextField>();
        field->SetText(s);
        field->fontSize = 40;
        field->characterSize = 0.05f;
        texts.push_back(field);
    }
    engine::MeshHolder textured, plain, odd;
    Square(textured, 3);
    Square(plain, 2.5f);
    // Without texture coordinates this mesh is drawn untextured, coloured by its four vertices.
    plain.uv.clear();
    plain.colors = {{1, 0, 0, 0.7f}, {0, 1, 0, 0.7f}, {0, 0, 1, 0.7f}, {1, 1, 1, 0.7f}};
    // An odd number of triangles ahead of a sprite in the same batch.
    odd.vertices = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}};
    odd.uv = {{0, 0}, {1, 0}, {0, 1}};
    odd.triangles = {0, 1, 2};

    engine::DrawList list;
    list.view.position = {0, 0, -10};
    list.view.orthographicSize = 6;
    list.view.pixelWidth = list.view.pixelHeight = 240;
    std::uint32_t sequence = 0;
    // Items of equal z and order still differ in sequence, which rises in the order of the calls
    // below.
    auto add = [&](DrawItem item, float z, int order) {
        item.z = z;
        item.sortingOrder = order;
        item.sequence = sequence++;
        list.items.push_back(item);
    };
    // The corners are those of a square of side 2 * half, turned about its centre. With half 1.5
    // and 90 degrees, c is 0 and s is 1.5, so the bottom left offset (-1.5, -1.5) becomes (1.5,
    // -1.5): a counter-clockwise turn.
    auto sprite = [&](int image, Vector2 centre, float half, float degrees, engine::Color colour) {
        DrawItem item;
        item.kind = DrawKind::SPRITE;
        item.texture = engine::TextureIds::Intern(images[static_cast<std::size_t>(image)]);
        item.color = colour;
        float c = std::cos(degrees * 0.017453292f) * half, s = std::sin(degrees * 0.017453292f) * half;
        const Vector2 offsets[4] = {{-c + s, -s - c}, {c + s, s - c}, {c - s, s + c}, {-c - s, -s + c}};
        for (int i = 0; i < 4; ++i) item.corners[i] = {centre.x + offsets[i].x, centre.y + offsets[i].y};
        return item;
    };
    // The item keeps a pointer to the mesh, so the holder has to outlive the list. A negative
    // image number means no texture.
    auto mesh = [&](const engine::MeshHolder& m, int image, Vector2 at, engine::Color colour) {
        DrawItem item;
        item.kind = DrawKind::MESH;
        item.mesh = &m;
        item.texture = image < 0 ? engine::kNoTexture
                                 : engine::TextureIds::Intern(images[static_cast<std::size_t>(image)]);
        item.color = colour;
        item.transform.tx = at.x;
        item.transform.ty = at.y;
        return item;
    };
    // The first two pairs of the transform are the turned x and y axes: at 90 degrees (0, 1) and
    // (-1, 0). The id goes in as the source next to the field pointer.
    auto text = [&](std::size_t k, Vector2 at, float degrees, engine::Color colour) {
        DrawItem item;
        item.kind = DrawKind::TEXT;
        item.text = texts[k];
        item.source = texts[k]->Id();
        item.color = colour;
        float c = std::cos(degrees * 0.017453292f), s = std::sin(degrees * 0.017453292f);
        item.transform = {c, s, -s, c, at.x, at.y};
        return item;
    };
    const engine::Color white{1, 1, 1, 1}, half{1, 1, 1, 0.5f}, tint{1, 0.8f, 0.4f, 0.8f};
    // Far to near, with runs of one texture broken by others and texts among sprites of a depth.
    add(mesh(textured, 0, {-5, -5}, white), 5, 0);
    // An untextured item straight after a textured one at the same depth, so the texture has to
    // change between them.
    add(mesh(plain, -1, {-4, -3}, white), 5, 0);
    add(sprite(0, {-2, -2}, 2, 0, white), 4, 0);
    add(sprite(0, {-1, -1.5f}, 1.5f, 90, half), 4, 0);
    add(sprite(1, {0, -1}, 1.5f, 30, tint), 4, 0);
    // Order 1 at the depth of the three sprites before it, followed by a sprite of order 1 that
    // overlaps it.
    add(text(0, {0, -1}, 0, white), 4, 1);
    add(sprite(1, {1, 0}, 1.5f, 0, half), 4, 1);
    add(text(1, {0.5f, 1}, 15, {0.2f, 0.9f, 1, 0.9f}), 3, 0);
    add(text(2, {-2, 2}, 0, white), 3, 0);
    // This mesh and the two sprites after it use the same image, so three items in a row can share
    // a batch.
    add(mesh(odd, 2, {1, 1}, half), 3, 0);
    add(sprite(2, {2, 2}, 1, 45, white), 3, 0);
    add(sprite(2, {2.5f, 2.5f}, 1, 0, tint), 3, 0);
    // The field of the first text again, now turned and tinted: two items in one frame that share
    // a source.
    add(text(0, {3, -3}, 90, tint), 2, 0);
    add(sprite(0, {3, -3}, 1.2f, 0, half), 2, 0);
    add(mesh(textured, 1, {-1, 3}, tint), 1, 0);
    add(text(1, {-1, 4}, 0, {0, 0, 0, 1}), 1, 0);
    engine::SortDrawItems(list.items);
    // None of the 16 items is empty, so the unbatched renderer is expected to make exactly 16
    // calls.
    ExpectSamePixelsBatchedAndNot(list, 240, 240, list.items.size());
}

// A frame of a level-0 battle from the player's camera: robots fighting bugs around the base,
// fog edges, labels and the battle screen's panels.
TEST(BatchingTest, ABattleFrameDrawsTheSameUnbatched) {
    engine::Debug::SetEchoToStderr(false);
    test_support::ScratchProfile profile("batching_profile");
    engine::Screen::SetSize(540, 960);
    // A fixed seed, so that the random part of the battle starts alike in each run.
    engine::Random::InitState(7);
    {
        // Held by pointer so that the world can be destroyed before the screen size is set back.
        auto world = std::make_unique<engine::World>();
        game::BuildGameScene(*world, game::FirstScreen::BATTLE);
        ASSERT_GT(game::CreateLevelAndRunUntilReady(*world, 0, 0), 0);
        game::BattleData* battle = game::BattleData::Instance();
        battle->levelOfThisBot = {4, 4, 4, 4, 4};
        auto* base = battle->baseList.front()->GetComponent<game::BaseScript>();
        // The type cycles through 0 to 4, which asks for six robots of each; the 180 frames after
        // it are three seconds of game time.
        for (int i = 0; i < 30; ++i) base->PlaceRobotOfThisType(i % 5);
        for (int i = 0; i < 3 * 60; ++i) world->Frame(1.0f / 60);
        engine::Vector3 home = base->transform().position();
        const int kinds[] = {10, 20, 40, 50, 60};
        for (int i = 0; i < 20; ++i) {
            // Places the bugs on a spiral around the base, 0.7 radians apart and from 3 to 7.75
            // units away, so they don't stand on one spot. Each of the five kinds comes up four
            // times.
            float angle = 0.7f * static_cast<float>(i), distance = 3.0f + 0.25f * static_cast<float>(i);
            engine::SceneObject* bug = world->Instantiate(
                *game::PrefabsAndTextures::Instance()->GetBugPrefabWithThisID(kinds[i % 5]),
                {home.x + distance * std::cos(angle), home.y + distance * std::sin(angle),
                 game::ZPositions::bugsZ});
            auto* logic = bug->GetComponent<game::MainBugScript>();
            logic->Initiate();
            logic->bugID = kinds[i % 5];
            battle->AddToEnemiesList(bug);
        }
        // Another half second, so the bugs have moved and acted before the frame is taken.
        for (int i = 0; i < 30; ++i) world->Frame(1.0f / 60);
        engine::DrawListBuilder builder;
        // The items point at text fields owned by the world, so the world has to live until the
        // comparison is done.
        const engine::DrawList& list = builder.Build(*world);
        // Keeps the test from passing on a nearly empty frame, where batching would have little to
        // do.
        ASSERT_GT(list.items.size(), 100u);
        std::size_t texts = 0;
        for (const DrawItem& item : list.items) texts += item.kind == DrawKind::TEXT ? 1 : 0;
        EXPECT_GT(texts, 0u);
        // Labels may be empty, which makes no call of their own.
        ExpectSamePixelsBatchedAndNot(list, 540, 960, std::nullopt);
        world.reset();
    }
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    engine::Debug::SetEchoToStderr(true);
}

// Three text fields under one camera, drawn by a renderer that keeps their layouts.
class KeptLayouts : public ::testing::Test {
protected:
    static constexpr int kWidth = 200, kHeight = 120;
    // The three fields stand one above the other at heights 0.7, 0 and -0.7, so their texts don't
    // cover each other.
    KeptLayouts() : kept(kWidth, kHeight) {
        engine::Screen::SetSize(kWidth, kHeight);
        camera = world.CreateObject("camera")->AddComponent<engine::Camera>();
        camera->transform().SetLocalPosition({0, 0, -10});
        camera->orthographicSize = 1.2f;
        const char* lines[] = {"Tavrenhold", "Дом 日本", "한국어"};
        for (int i = 0; i < 3; ++i) {
            auto* field = world.CreateObject("text")->AddComponent<engine::TextField>();
            field->transform().SetLocalPosition({0, 0.7f - 0.7f * static_cast<float>(i), 0});
            field->SetText(lines[i]);
            field->fontSize = 50;
            field->characterSize = 0.08f;
            fields.push_back(field);
        }
    }
    ~KeptLayouts() override {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }
    // Builds from the world anew at each call, so changes to fields or camera show in the next
    // list. The background is fixed, which leaves nothing but the texts to make pictures differ.
    engine::DrawList List() {
        engine::DrawList list = builder.Build(world, camera->View());
        list.background = {0, 0, 0, 1};
        return list;
    }
    // The picture a renderer that has laid out nothing before draws.
    std::vector<std::uint32_t> Fresh() {
        SdlOffscreen fresh(kWidth, kHeight);
        fresh.Render(List());
        return Pixels(fresh);
    }
    // A running total over the renderer's life; tests take the difference around a Render to count
    // the layouts of one frame.
    std::size_t Made() { return kept.renderer().text().layoutsMade(); }

    // Members are destroyed in reverse order, so the renderer and the builder go before the world
    // that owns the camera and the fields.
    engine::World world;
    engine::Camera* camera = nullptr;
    std::vector<engine::TextField*> fields;
    engine::DrawListBuilder builder;
    SdlOffscreen kept;
};

// The total stays at 3 after the second frame, so that frame made no layout. Its three texts go
// out in a single batch because their glyphs come from one texture.
TEST_F(KeptLayouts, UnchangedTextsAreNotLaidOutAgainAndShareTheAtlasBatch) {
    ASSERT_TRUE(kept.ok()) << kept.error();
    ASSERT_TRUE(kept.renderer().text().HasFonts());
    kept.Render(List());
    EXPECT_EQ(Made(), 3u);
    RenderStats stats = kept.Render(List());
    EXPECT_EQ(Made(), 3u);
    EXPECT_EQ(stats.items, 3u);
    EXPECT_EQ(stats.batches, 1u);
    EXPECT_EQ(stats.textureChanges, 1u);
    EXPECT_EQ(Pixels(kept), Fresh());
}

TEST_F(KeptLayouts, EveryChangeALayoutDependsOnLaysItOutAgain) {
    ASSERT_TRUE(kept.ok()) << kept.error();
    ASSERT_TRUE(kept.renderer().text().HasFonts());
    // The cases run in order on the same first field and add up: setting the same text again costs
    // nothing only because the case before it has set that text. Moving or inserting a case can
    // change the counts of those after it.
    struct Case {
        const char* what;
        void (*change)(engine::TextField& field, engine::Camera& camera);
        std::size_t layouts;  // fields laid out again
    } cases[] = {
        {"text", [](engine::TextField& f, engine::Camera&) { f.SetText("Tavrenhold!"); }, 1},
        {"the same text again", [](engine::TextField& f, engine::Camera&) { f.SetText("Tavrenhold!"); }, 0},
        {"font size", [](engine::TextField& f, engine::Camera&) { f.fontSize = 60; }, 1},
        {"anchor", [](engine::TextField& f, engine::Camera&) { f.anchor = engine::TextAnchor::UPPER_LEFT; },
         1},
        {"alignment, one line",
         [](engine::TextField& f, engine::Camera&) { f.alignment = engine::TextAlignment::RIGHT; }, 1},
        {"two lines", [](engine::TextField& f, engine::Camera&) { f.SetText("Tavren\nhold"); }, 1},
        {"alignment, two lines",
         [](engine::TextField& f, engine::Camera&) { f.alignment = engine::TextAlignment::LEFT; }, 1},
        {"line spacing", [](engine::TextField& f, engine::Camera&) { f.lineSpacing = 1.6f; }, 1},
        {"colour only",
         [](engine::TextField& f, engine::Camera&) {
             // Colour is no part of a kept layout, so no new one is expected, yet the picture must
             // still show the new colour.
             f.SetColor({1, 0.5f, 0, 1});
         },
         0},
        {"position only",
         [](engine::TextField& f, engine::Camera&) {
             // The same goes for position: the kept layout is drawn in another place.
             f.transform().SetLocalPosition({0.2f, 0.6f, 0});
         },
         0},
        {"zoom: every field's pixel size",
         [](engine::TextField&, engine::Camera& c) { c.orthographicSize = 0.8f; }, 3},
    };
    // Makes the first three layouts before counting starts; otherwise the first case would be
    // charged for them.
    kept.Render(List());
    for (const Case& c : cases) {
        c.change(*fields[0], *camera);
        std::size_t before = Made();
        kept.Render(List());
        EXPECT_EQ(Made() - before, c.layouts) << c.what;
        // Checked even where no layout is expected, since a stale layout would show up here as
        // wrong pixels.
        EXPECT_EQ(Differences(Pixels(kept), Fresh()), 0u) << c.what;
    }
}

// The atlas starting over moves every glyph: a layout kept from before would point at cleared
// pixels.
TEST_F(KeptLayouts, ANewRoundOfTheAtlasLaysKeptTextsOutAgain) {
    ASSERT_TRUE(kept.ok()) << kept.error();
    platform::sdl::SdlText& text = kept.renderer().text();
    ASSERT_TRUE(text.HasFonts());
    kept.Render(List());
    const std::vector<std::uint32_t> before = Pixels(kept);
    auto* filler = world.CreateObject("filler")->AddComponent<engine::TextField>();
    std::vector<platform::sdl::GlyphQuad> quads;
    bool startedOver = false;
    // Each round lays out 24 characters not used in earlier rounds, so the atlas has to take in
    // new glyphs. The limit of 20 rounds, 480 characters, ends the loop if it never starts over.
    for (int round = 0; round < 20 && !startedOver; ++round) {
        std::string utf8;
        for (int k = 0; k < 24; ++k) {
            auto cp = static_cast<unsigned>(0x4E00 + round * 24 + k);
            // Encodes the code point as three UTF-8 bytes: 0x4E00 gives E4 B8 80. The last one
            // used, 0x4FDF, still fits that form.
            utf8 += static_cast<char>(0xE0 | (cp >> 12));
            utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        }
        filler->SetText(utf8);
        ASSERT_TRUE(text.Layout(*filler, 160, quads));
        // The glyphs are new in each round, so a first quad at the atlas's origin means that
        // filling has begun again from there. Round 0 doesn't count, having no earlier round to
        // start over from.
        startedOver = round > 0 && quads.front().u0 == 0 && quads.front().v0 == 0;
    }
    ASSERT_TRUE(startedOver) << "the atlas never filled";
    // The emptied filler shows nothing and adds no layout, so the count below is that of the three
    // kept fields.
    filler->SetText("");
    std::size_t made = Made();
    kept.Render(List());
    EXPECT_EQ(Made() - made, 3u);
    // Nothing visible has changed since the first frame, so that picture serves as the reference.
    EXPECT_EQ(Differences(Pixels(kept), before), 0u);
}

TEST_F(KeptLayouts, LayoutsOfTextsNoLongerDrawnGo) {
    ASSERT_TRUE(kept.ok()) << kept.error();
    platform::sdl::SdlText& text = kept.renderer().text();
    ASSERT_TRUE(text.HasFonts());
    kept.Render(List());
    EXPECT_EQ(text.cachedLayouts(), 3u);
    // An inactive object is left out of the list, so from here on the renderer no longer sees this
    // text.
    fields[1]->gameObject().SetActive(false);
    // Twice the keeping time, so the test doesn't hang on the exact frame in which an unused
    // layout is dropped. The other two are drawn in each of these frames and stay.
    for (std::uint64_t i = 0; i < 2 * platform::sdl::SdlText::kKeepFrames; ++i) kept.Render(List());
    EXPECT_EQ(text.cachedLayouts(), 2u);
    // Shown again, it is laid out afresh and drawn as before.
    fields[1]->gameObject().SetActive(true);
    // Just one new layout is expected: the returning field's, while its neighbours still use
    // theirs.
    std::size_t made = Made();
    kept.Render(List());
    EXPECT_EQ(Made() - made, 1u);
    EXPECT_EQ(Differences(Pixels(kept), Fresh()), 0u);
}

}  // namespace
