// Pixels of the software renderer: a hand-made draw list whose every colour is known exactly,
// the demo scene's fixed layout, and images that cannot be read or are too large to be.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/demo/demo_scene.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_holder.h"
#include "engine/render/screen.h"
#include "engine/world.h"
#include "platform/sdl/sdl_offscreen.h"
#include "tests/platform/platform_fixture.h"

namespace {

using engine::DrawItem;
using engine::DrawKind;
using engine::Vector2;
using platform::sdl::SdlOffscreen;
using platform_test::Rgba;

constexpr Rgba kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

// 64 x 64 pixels over 8 x 8 world units centred on the origin: 8 pixels per unit, so world
// (x, y) covers the pixels from (32 + 8x, 32 - 8y) to the right and down.
engine::CameraView FixtureView() {
    engine::CameraView v;
    v.position = {0, 0, -10};
    v.orthographicSize = 4;
    v.pixelWidth = v.pixelHeight = 64;
    return v;
}

DrawItem Sprite(const std::string* file, Vector2 min, Vector2 max, engine::Color color,
                Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1}) {
    DrawItem item;
    item.kind = DrawKind::SPRITE;
    item.texture = engine::TextureIds::Intern(*file);
    item.color = color;
    item.corners[0] = {min.x, min.y};
    item.corners[1] = {max.x, min.y};
    item.corners[2] = {max.x, max.y};
    item.corners[3] = {min.x, max.y};
    item.uvMin = uvMin;
    item.uvMax = uvMax;
    return item;
}

DrawItem Mesh(const engine::MeshHolder& mesh, const std::string* file, Vector2 at, engine::Color color = {}) {
    DrawItem item;
    item.kind = DrawKind::MESH;
    item.mesh = &mesh;
    item.texture = file ? engine::TextureIds::Intern(*file) : engine::kNoTexture;
    item.color = color;
    item.transform.tx = at.x;
    item.transform.ty = at.y;
    return item;
}

// A square of local size 'size' with its bottom left at the origin; uv (0, 0) at that corner.
void Square(engine::MeshHolder& mesh, float size) {
    mesh.vertices = {{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0}};
    mesh.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh.triangles = {0, 1, 2, 0, 2, 3};
}

class HandMadeListTest : public ::testing::Test {
protected:
    HandMadeListTest() : dir("hand_made"), offscreen(64, 64) {
        // 4 x 4 texels in 2 x 2 blocks: red top left, green top right, blue bottom left, white
        // bottom right. Blocks, not single texels, so filtered samples inside a block stay pure.
        std::vector<std::uint32_t> px(16);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                px[static_cast<std::size_t>(y * 4 + x)] =
                    y < 2 ? (x < 2 ? 0xFF0000FF : 0x00FF00FF) : (x < 2 ? 0x0000FFFF : 0xFFFFFFFF);
        quads = dir.File("quads.png");
        EXPECT_TRUE(platform_test::WritePng(quads, 4, 4, px));
        list.view = FixtureView();
        list.background = {0.1f, 0.2f, 0.3f, 1};
    }
    Rgba At(int x, int y) const { return Rgba::Of(offscreen.PixelRGBA(x, y)); }

    platform_test::ScratchDir dir;
    SdlOffscreen offscreen;
    std::string quads;
    engine::DrawList list;
};

TEST_F(HandMadeListTest, TexturesFaceUpListOrderIsDepthOrderAndEdgesLandOnPixels) {
    ASSERT_TRUE(offscreen.ok()) << offscreen.error();
    engine::MeshHolder texturedMesh, middle;
    Square(texturedMesh, 4);
    // A triangle naming a vertex that is not there: left out, never read.
    texturedMesh.triangles.insert(texturedMesh.triangles.end(), {0, 2, 99});
    Square(middle, 3);
    middle.uv.clear();
    const Vector2 whiteMin{0.5f, 0.5f}, whiteMax{1, 1};  // the white block of the texture

    // Top left quarter: the whole image, which must stand upright (red at the top left).
    list.items.push_back(Sprite(&quads, {-4, 0}, {0, 4}, {}));
    // Top right: one block of the image, tinted orange, smaller than the quarter.
    list.items.push_back(Sprite(&quads, {1, 1}, {3, 3}, {1, 0.5f, 0, 1}, whiteMin, whiteMax));
    // Bottom left: a textured mesh; a mesh's uv (0, 0) is the image's bottom left, so it shows
    // the image upright too.
    list.items.push_back(Mesh(texturedMesh, &quads, {-4, -4}));
    // Bottom right, back to front: a red sprite, an untextured green mesh, a blue sprite of the
    // red one's texture, and half-transparent white over the red. Drawing by texture instead of
    // in list order would put the green over the blue.
    list.items.push_back(Sprite(&quads, {0, -4}, {4, 0}, {1, 0, 0, 1}, whiteMin, whiteMax));
    list.items.push_back(Mesh(middle, nullptr, {0, -3}, {0, 1, 0, 1}));
    list.items.push_back(Sprite(&quads, {0, -2}, {2, 0}, {0, 0, 1, 1}, whiteMin, whiteMax));
    list.items.push_back(Sprite(&quads, {3, -1}, {4, 0}, {1, 1, 1, 0.5f}, whiteMin, whiteMax));

    platform::sdl::RenderStats stats = offscreen.Render(list);
    EXPECT_EQ(stats.items, 7u);
    // The first four share the texture and go as one batch; the untextured mesh breaks it, and
    // the last two are the third.
    EXPECT_EQ(stats.batches, 3u);
    EXPECT_EQ(stats.triangles, 14u);

    const Rgba background{26, 51, 77}, orange{255, 128, 0}, pink{255, 128, 128};
    struct Case {
        const char* what;
        int x, y;
        Rgba expected;
    } cases[] = {
        {"image top left", 8, 8, kRed},
        {"image top right", 24, 8, kGreen},
        {"image bottom left", 8, 24, kBlue},
        {"image bottom right", 24, 24, kWhite},
        {"last pixel column of the image", 31, 28, kWhite},
        {"first pixel column right of it", 32, 28, background},
        {"background above the block", 48, 7, background},
        {"block, first row", 48, 8, orange},
        {"block, last pixel", 55, 23, orange},
        {"background right of the block", 56, 16, background},
        {"mesh top left", 8, 40, kRed},
        {"mesh top right", 24, 40, kGreen},
        {"mesh bottom left", 8, 56, kBlue},
        {"mesh bottom right", 24, 56, kWhite},
        {"front sprite", 36, 36, kBlue},
        {"middle mesh beside the front sprite", 52, 44, kGreen},
        {"middle mesh below the front sprite", 40, 52, kGreen},
        {"back sprite", 60, 60, kRed},
        {"half white over red", 60, 34, pink},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(At(c.x, c.y).Near(c.expected, 2))
            << c.what << " at " << c.x << "," << c.y << ": " << At(c.x, c.y);
}

TEST_F(HandMadeListTest, ATurnedViewDrawsWhereTheEngineMapsPointsAndFlippedUvsMirror) {
    ASSERT_TRUE(offscreen.ok()) << offscreen.error();
    // The camera turned a quarter counter-clockwise: the world's right appears at the bottom.
    // Touches are mapped back through the engine's view, so both must agree on every pixel.
    list.view.eulerZ = 90;
    list.items.push_back(Sprite(&quads, {1, -1}, {3, 1}, {0, 1, 0, 1}, {0.5f, 0.5f}, {1, 1}));
    // uvMin.x above uvMax.x: the top half of the image mirrored, green on the sprite's left.
    list.items.push_back(Sprite(&quads, {-3, -1}, {-1, 1}, {}, {1, 0}, {0, 0.5f}));
    // A textured mesh shows the whole image upright in the world, turned on the screen.
    engine::MeshHolder mesh;
    Square(mesh, 2);
    list.items.push_back(Mesh(mesh, &quads, {-3, 1.5f}));
    offscreen.Render(list);
    auto at = [this](float x, float y) {
        Vector2 s = list.view.WorldToScreenPoint({x, y, 0});
        return At(static_cast<int>(s.x), 64 - 1 - static_cast<int>(s.y));
    };
    EXPECT_TRUE(at(2, 0).Near(kGreen, 2)) << at(2, 0);
    EXPECT_TRUE(At(32, 52).Near(kGreen, 2)) << At(32, 52);
    EXPECT_TRUE(At(52, 32).Near({26, 51, 77}, 2)) << "unturned place: " << At(52, 32);
    EXPECT_TRUE(at(-2.5f, 0.5f).Near(kGreen, 2)) << at(-2.5f, 0.5f);
    EXPECT_TRUE(at(-1.5f, 0.5f).Near(kRed, 2)) << at(-1.5f, 0.5f);
    struct Case {
        float x, y;
        Rgba expected;
    } meshCases[] = {{-2.5f, 3, kRed}, {-1.5f, 3, kGreen}, {-2.5f, 2, kBlue}, {-1.5f, 2, kWhite}};
    for (const Case& c : meshCases)
        EXPECT_TRUE(at(c.x, c.y).Near(c.expected, 2))
            << "mesh at " << c.x << "," << c.y << ": " << at(c.x, c.y);
}

// A fading mesh (the upper cloud object) is its colour's alpha over what lies behind it: over the
// background and over another mesh of the same texture, whose batch it shares.
TEST_F(HandMadeListTest, ATexturedMeshIsBlendedByTheAlphaOfItsColour) {
    ASSERT_TRUE(offscreen.ok()) << offscreen.error();
    const std::string white = dir.File("white.png");
    ASSERT_TRUE(platform_test::WritePng(white, 4, 4, std::vector<std::uint32_t>(16, 0xFFFFFFFF)));
    engine::MeshHolder square;
    Square(square, 4);
    list.items.push_back(Mesh(square, &white, {0, -4}, {0, 0, 1, 1}));
    list.items.push_back(Mesh(square, &white, {-2, -4}, {1, 1, 1, 0.5f}));
    list.items.push_back(Mesh(square, &white, {-4, 0}, {1, 1, 1, 0}));
    platform::sdl::RenderStats stats = offscreen.Render(list);
    EXPECT_EQ(stats.batches, 1u);
    const struct {
        const char* what;
        int x, y;
        Rgba expected;
    } cases[] = {
        {"half white over the background", 20, 48, {140, 153, 166}},
        {"half white over the opaque blue mesh", 40, 48, {128, 128, 255}},
        {"the opaque blue mesh beside", 56, 48, kBlue},
        {"an invisible mesh shows the background", 16, 16, {26, 51, 77}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(At(c.x, c.y).Near(c.expected, 3))
            << c.what << " at " << c.x << "," << c.y << ": " << At(c.x, c.y);
}

TEST_F(HandMadeListTest, AnUnreadableImageIsLoggedOnceAndDrawnAsNothing) {
    ASSERT_TRUE(offscreen.ok()) << offscreen.error();
    const std::string missing = dir.File("missing.png"), corrupt = dir.File("corrupt.png"),
                      truncated = dir.File("truncated.png");
    platform_test::WriteBytes(corrupt, "\x89PNG\r\n\x1a\n this is no image at all");
    platform_test::WriteBytes(truncated, platform_test::ReadPrefix(quads, 40));
    engine::Debug::Clear();
    for (const std::string* file : {&missing, &corrupt, &truncated}) {
        EXPECT_EQ(offscreen.renderer().Texture(engine::TextureIds::Intern(*file)), nullptr) << *file;
        EXPECT_EQ(engine::Debug::Count(*file), 1u) << *file;
    }
    engine::MeshHolder mesh;
    Square(mesh, 2);
    for (const std::string* file : {&missing, &corrupt, &truncated}) {
        list.items.push_back(Sprite(file, {-4, -4}, {4, 4}, {}));
        list.items.push_back(Mesh(mesh, file, {-1, -1}));
    }
    // A readable item after them still draws.
    list.items.push_back(Sprite(&quads, {0, 0}, {4, 4}, {}, {0.5f, 0}, {1, 0.5f}));
    platform::sdl::RenderStats stats = offscreen.Render(list);
    offscreen.Render(list);
    EXPECT_EQ(stats.items, 7u);
    EXPECT_EQ(stats.batches, 1u);
    EXPECT_TRUE(At(16, 48).Near({26, 51, 77}, 2)) << At(16, 48);
    EXPECT_TRUE(At(48, 16).Near(kGreen, 2)) << At(48, 16);
    // Asked again, drawn twice: still one line each.
    for (const std::string* file : {&missing, &corrupt, &truncated})
        EXPECT_EQ(engine::Debug::Count(*file), 1u) << *file;
}

// The largest resident set the process has had so far, in kilobytes.
long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST_F(HandMadeListTest, ImagesBeyondTheSizeCapsAreRefusedFromTheHeaderBeforeDecoding) {
    ASSERT_TRUE(offscreen.ok()) << offscreen.error();
    const std::string small = dir.File("small.png"), huge = dir.File("huge.png"), bomb = dir.File("bomb.png");
    // Made as the two below, at an allowed size: it loads, so theirs is refused for size alone.
    platform_test::WriteBytes(small, platform_test::GreyPngOfZeros(8, 8, 8 * 9));
    // A million pixels a side, 4 TB as RGBA, behind a token of data.
    platform_test::WriteBytes(huge, platform_test::GreyPngOfZeros(1000000, 1000000, 1000));
    // Whole: 256 MB of zeros from 1.6 MB of file, and four times that as a texture.
    platform_test::WriteBytes(bomb, platform_test::GreyPngOfZeros(16000, 16000, 16000ull * 16001));
    engine::Debug::Clear();
    EXPECT_NE(offscreen.renderer().Texture(engine::TextureIds::Intern(small)), nullptr);
    const long before = PeakRssKb();
    for (const std::string* file : {&huge, &bomb}) {
        EXPECT_EQ(offscreen.renderer().Texture(engine::TextureIds::Intern(*file)), nullptr) << *file;
        EXPECT_EQ(engine::Debug::Count(*file + " not loaded: the header claims"), 1u) << *file;
    }
    EXPECT_LT(PeakRssKb() - before, 64 * 1024) << "a refused image was decoded";
}

// The demo scene as the game's portrait screen shows it, after a few frames.
class DemoSceneTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 540, kHeight = 960;
    DemoSceneTest() : offscreen(kWidth, kHeight) {
        engine::Screen::SetSize(kWidth, kHeight);
        engine::demo::BuildDemoScene(world);
        for (int i = 0; i < 10; ++i) world.Frame(1.0f / 60);
        list = &builder.Build(world);
        offscreen.Render(*list);
    }
    ~DemoSceneTest() override {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }
    // Top-left pixel coordinates of a world point.
    Vector2 Pixel(float x, float y) const {
        Vector2 s = list->view.WorldToScreenPoint({x, y, 0});
        return {s.x, static_cast<float>(kHeight) - s.y};
    }
    Rgba AtWorld(float x, float y) const {
        Vector2 p = Pixel(x, y);
        return Rgba::Of(offscreen.PixelRGBA(static_cast<int>(p.x), static_cast<int>(p.y)));
    }
    // Pixels within the world rectangle whose colour channels all reach 'least'.
    int CountLight(float x0, float y0, float x1, float y1, int least) const {
        Vector2 a = Pixel(x0, y1), b = Pixel(x1, y0);
        int n = 0;
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
                Rgba c = Rgba::Of(offscreen.PixelRGBA(x, y));
                if (c.r >= least && c.g >= least && c.b >= least) ++n;
            }
        return n;
    }

    engine::World world;
    engine::DrawListBuilder builder;
    SdlOffscreen offscreen;
    const engine::DrawList* list = nullptr;
};

TEST_F(DemoSceneTest, PlatesShowTheirColoursAndTheNearerOneCoversTheFarther) {
    ASSERT_TRUE(offscreen.ok()) << offscreen.error();
    using engine::demo::kBluePlate, engine::demo::kGreenPlate, engine::demo::kRedPlate,
        engine::demo::kPlateSize;
    const Rgba red{230, 51, 51}, blue{51, 102, 242}, green{64, 204, 77};
    // The red plate (z -1) was made before the blue one (z -0.5), so scene order alone would
    // put blue on top where they overlap.
    float overlapX = (kRedPlate.x + kBluePlate.x) * 0.5f, overlapY = (kRedPlate.y + kBluePlate.y) * 0.5f;
    ASSERT_LT(std::abs(kBluePlate.x - kRedPlate.x), kPlateSize * 0.75f);
    ASSERT_LT(std::abs(kBluePlate.y - kRedPlate.y), kPlateSize * 0.75f);
    struct Case {
        const char* what;
        float x, y;
        Rgba expected;
    } cases[] = {
        {"overlap of red and blue", overlapX, overlapY, red},
        {"red alone", kRedPlate.x - 0.6f, kRedPlate.y - 0.6f, red},
        {"blue alone", kBluePlate.x + 0.6f, kBluePlate.y + 0.6f, blue},
        {"green", kGreenPlate.x, kGreenPlate.y, green},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(AtWorld(c.x, c.y).Near(c.expected, 12)) << c.what << ": " << AtWorld(c.x, c.y);
}

TEST_F(DemoSceneTest, GroundTilesShowTheAtlasCellTheirUvsName) {
    ASSERT_TRUE(offscreen.ok()) << offscreen.error();
    auto* ground = world.FindObjectOfType<engine::MeshHolder>();
    ASSERT_NE(ground, nullptr);
    // Plain ground colours of the atlas cells, by the cell's uv corner: grass, sand, stone.
    // Water has wave lines through its middle and is left out.
    struct Cell {
        float u, v;
        Rgba colour;
    } cells[] = {{0, 0.5f, {79, 138, 60}}, {0.5f, 0.5f, {217, 193, 124}}, {0.5f, 0, {128, 134, 142}}};
    int checked = 0;
    const engine::Affine2 m = engine::Affine2::Of(ground->transform());
    // The top and bottom rows of tiles on screen have nothing in front of them.
    for (std::size_t q = 0; q + 3 < ground->vertices.size(); q += 4) {
        Vector2 centre = m.Apply({ground->vertices[q].x + 0.5f, ground->vertices[q].y + 0.5f});
        if (!(centre.y > 13 && centre.y < 14) && !(centre.y > -14 && centre.y < -13)) continue;
        if (centre.x < -7.5f || centre.x > 7.5f) continue;
        for (const Cell& cell : cells) {
            if (std::abs(ground->uv[q].x - cell.u) > 0.01f || std::abs(ground->uv[q].y - cell.v) > 0.01f)
                continue;
            ++checked;
            EXPECT_TRUE(AtWorld(centre.x, centre.y).Near(cell.colour, 24))
                << "tile at " << centre.x << "," << centre.y << ": " << AtWorld(centre.x, centre.y)
                << " instead of " << cell.colour;
        }
    }
    EXPECT_GE(checked, 20);
}

TEST_F(DemoSceneTest, EveryTextLineDrawsLightGlyphsInsideItsPanel) {
    ASSERT_TRUE(offscreen.ok()) << offscreen.error();
    // The five lines (Latin, Cyrillic, Japanese, Korean, Chinese) stand 1.1 units apart from
    // y 9.6 down; their em is 0.8 units. The panel behind them is dark.
    for (int i = 0; i < 5; ++i) {
        float y = 9.6f - 1.1f * static_cast<float>(i);
        EXPECT_GT(CountLight(-6, y - 0.4f, 6, y + 0.4f, 200), 150) << "line " << i;
    }
    // Left of the longest line, inside the panel: nothing light.
    EXPECT_EQ(CountLight(-6.2f, 5.2f, -5.2f, 10, 200), 0);
    Rgba panel = AtWorld(-5.7f, 7.4f);
    EXPECT_LT(std::max({panel.r, panel.g, panel.b}), 100) << panel;
    // The title in its warm white, above the panel.
    int title = 0;
    Vector2 a = Pixel(-6, 12.4f), b = Pixel(6, 10.4f);
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
        for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
            if (Rgba::Of(offscreen.PixelRGBA(x, y)).Near({255, 237, 179}, 10)) ++title;
    EXPECT_GT(title, 1000);
}

}  // namespace
