/*
 * Checks how an asset path without an extension becomes a sprite: from a PNG file of its own below
 * the root or, where an atlas index lists it, from a rectangle of a page. The files hold only
 * headers, so the tests look at sizes, positions, paths and log lines, not at pixels. Asset root,
 * atlas switch and log are shared by the process; so the log is cleared before its lines are
 * counted, and the root is set again after the index changes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/render/image_limits.h"
#include "engine/render/render_fixture.h"
#include "engine/render/sprite_loader.h"

namespace {

using engine::SpriteLoader;

TEST(SpriteLoader, ReadsTheSizeFromThePngHeader) {
    render_test::TempAssetRoot root("sprite_loader_size");
    render_test::WritePngHeader(root.dir() / "Textures/Bases/Base.png", 200, 120);
    // The second argument is pixels per world unit: 200 / 50 = 4 units wide and 120 / 50 = 2.4
    // high.
    engine::SpritePtr s = SpriteLoader::Load("Textures/Bases/Base", 50);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->width, 200);
    EXPECT_EQ(s->height, 120);
    EXPECT_EQ(s->textureWidth, 200);
    EXPECT_FLOAT_EQ(s->WorldSize().x, 4.0f);
    EXPECT_FLOAT_EQ(s->WorldSize().y, 2.4f);
    EXPECT_EQ(s->name, "Textures/Bases/Base");
    EXPECT_EQ(s->texturePath, (root.dir() / "Textures/Bases/Base.png").string());
}

TEST(SpriteLoader, BadFilesGiveNoSpriteAndALogLine) {
    render_test::TempAssetRoot root("sprite_loader_bad");
    std::filesystem::create_directories(root.dir() / "T");
    std::ofstream(root.dir() / "T/Text.png") << "this is not an image at all, only text";
    // Only four bytes, too few for even the signature. The hex escape ends at P because that is
    // not a hex digit.
    std::ofstream(root.dir() / "T/Short.png") << "\x89PNG";
    render_test::WritePngHeader(root.dir() / "T/Empty.png", 0, 10);
    render_test::WritePngHeader(root.dir() / "T/Huge.png", 100000, 10);
    // Covers a missing file, wrong content, a cut-off header, a zero side and an oversized one,
    // then two paths that lead out of the root, one by a parent step and one by being absolute.
    for (const char* path :
         {"T/Missing", "T/Text", "T/Short", "T/Empty", "T/Huge", "../T/Text", "/etc/passwd"}) {
        engine::Debug::Clear();
        EXPECT_FALSE(SpriteLoader::Load(path)) << path;
        EXPECT_GE(engine::Debug::Lines().size(), 1u) << path;
    }
}

// The catalogue asks again after each failed load, and atlas cells share a file: a fault is told
// once per file, however often that file is asked for and by whichever call.
TEST(SpriteLoader, AFaultIsLoggedOncePerFileHoweverOftenTheFileIsAskedFor) {
    render_test::TempAssetRoot root("sprite_loader_once");
    std::filesystem::create_directories(root.dir() / "T");
    std::ofstream(root.dir() / "T/Text.png") << "this is not an image at all, only text";
    std::ofstream(root.dir() / "T/Other.png") << "nor is this one";
    render_test::WritePngHeader(root.dir() / "T/Huge.png", 100000, 10);
    engine::Debug::Clear();
    // Each path is asked for nine times, three rounds of three different calls, so a record kept
    // per call instead of per file would show up as extra lines.
    for (int round = 0; round < 3; ++round) {
        for (const char* path : {"T/Missing", "T/Text", "T/Other", "T/Huge", "../T/Text"}) {
            EXPECT_FALSE(SpriteLoader::Load(path)) << path;
            EXPECT_FALSE(SpriteLoader::LoadRect(path, 0, 0, 1, 1)) << path;
            EXPECT_FALSE(SpriteLoader::LoadIfPresent(path)) << path;
        }
    }
    // Six lines for five paths: the one that leaves the root is told twice, once as refused and
    // once as having no image.
    const char* needles[] = {"\"T/Missing\": no image file",     "T/Text.png not loaded",
                             "T/Other.png not loaded",           "T/Huge.png not loaded",
                             "refused asset path \"../T/Text\"", "\"../T/Text\": no image file"};
    for (const char* needle : needles) EXPECT_EQ(engine::Debug::Count(needle), 1u) << needle;
    EXPECT_EQ(engine::Debug::Lines().size(), std::size(needles));
}

// Every image is held to one cap on each side and on the pixel count, read from its header.
TEST(SpriteLoader, TheImageSizeCapsApplyToEachSideAndToThePixelCount) {
    render_test::TempAssetRoot root("sprite_loader_caps");
    // The cases pin the limits from both sides: 8192 for a side, and 16777216 pixels, which both
    // 8192 x 2048 and 4096 x 4096 reach exactly. 4097 x 4096 keeps to the side limit and fails on
    // the count alone. In 32 bits the product of the last case would wrap to 1.
    const struct {
        std::uint32_t width, height;
        bool allowed;
    } cases[] = {
        {1, 1, true},
        {1920, 640, true},  // the largest baked image
        {8192, 2048, true},
        {2048, 8192, true},
        {4096, 4096, true},
        {8193, 1, false},
        {1, 8193, false},
        {8192, 2049, false},
        {4097, 4096, false},
        {16384, 16384, false},
        {20000, 20000, false},
        {1000000, 1000000, false},
        {0xFFFFFFFF, 0xFFFFFFFF, false},
    };
    for (const auto& c : cases) {
        const std::string name = "Caps/" + std::to_string(c.width) + "x" + std::to_string(c.height);
        render_test::WritePngHeader(root.dir() / (name + ".png"), c.width, c.height);
        // The bare size check and the loader must agree, so both are asked about each size.
        EXPECT_EQ(engine::ImageLimits::SizeAllowed(c.width, c.height), c.allowed) << name;
        engine::Debug::Clear();
        engine::SpritePtr sprite = SpriteLoader::Load(name);
        EXPECT_EQ(sprite != nullptr, c.allowed) << name;
        if (!c.allowed) {
            // The line names the claimed size, so a refused file is told from a broken one.
            const std::string size = std::to_string(c.width) + " x " + std::to_string(c.height);
            EXPECT_EQ(engine::Debug::Count("claims " + size + " pixels; refused before decoding"), 1u)
                << name;
        }
    }
}

TEST(SpriteLoader, RectanglesMustLieInsideTheImage) {
    render_test::TempAssetRoot root("sprite_loader_rect");
    render_test::WritePngHeader(root.dir() / "Atlas.png", 256, 128);
    // 128 + 128 = 256 touches the right edge exactly, which is still inside; below, 200 + 128 =
    // 328 runs past it.
    auto cell = SpriteLoader::LoadRect("Atlas", 128, 0, 128, 128);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->x, 128);
    EXPECT_EQ(cell->textureWidth, 256);
    EXPECT_FALSE(SpriteLoader::LoadRect("Atlas", 200, 0, 128, 128));
    EXPECT_FALSE(SpriteLoader::LoadRect("Atlas", -1, 0, 10, 10));
}

// An asset root holding a 512 x 256 atlas page and an index, beside single files of two sprites.
class SpriteLoaderAtlas : public ::testing::Test {
protected:
    // "A" exists as a file and in the index, so its texture path tells which of the two was used.
    // "Single" is only a file, and "OnlyPacked" is only in the index.
    void SetUp() override {
        render_test::WritePngHeader(root_.dir() / "Atlases/Page0.png", 512, 256);
        render_test::WritePngHeader(root_.dir() / "Textures/A.png", 100, 50);
        render_test::WritePngHeader(root_.dir() / "Textures/Single.png", 30, 40);
    }
    // The switch outlives the fixture, so a test that turned it off, or failed halfway, must not
    // pass that on to the next.
    void TearDown() override { SpriteLoader::SetAtlasEnabled(true); }
    // Writes the index and sets the root again, as a new asset root would be.
    void WriteIndex(const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the root is set and the index can be read.
        std::ofstream(root_.dir() / "Atlases/Atlas.txt", std::ios::binary | std::ios::trunc) << text;
        engine::Assets::SetRoot(root_.dir().string());
    }
    std::string File(const std::string& name) const { return (root_.dir() / name).string(); }

    // A folder per test: the tests of this binary run side by side.
    render_test::TempAssetRoot root_{std::string("sprite_loader_atlas_") +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name()};
    // A sprite line gives path, page number from 0, x, y, width and height: "A" covers x 10 to 110
    // and y 20 to 70 of the page.
    static constexpr const char* kIndex =
        "# a comment\n"
        "page Page0.png 512 256\n"
        "sprite Textures/A 0 10 20 100 50\n"
        "sprite Textures/OnlyPacked 0 200 0 64 64\n";
};

TEST_F(SpriteLoaderAtlas, APackedSpriteIsItsRectangleOfThePage) {
    WriteIndex(kIndex);
    engine::Debug::Clear();
    engine::SpritePtr a = SpriteLoader::Load("Textures/A", 50);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name, "Textures/A");
    EXPECT_EQ(a->texturePath, File("Atlases/Page0.png"));
    EXPECT_EQ(a->x, 10);
    EXPECT_EQ(a->y, 20);
    EXPECT_EQ(a->width, 100);
    EXPECT_EQ(a->height, 50);
    EXPECT_EQ(a->textureWidth, 512);
    EXPECT_EQ(a->textureHeight, 256);
    EXPECT_FLOAT_EQ(a->WorldSize().x, 2.0f);
    // A rectangle of a packed sprite is offset into the page, and must stay inside the sprite,
    // not merely inside the page.
    engine::SpritePtr cell = SpriteLoader::LoadRect("Textures/A", 50, 10, 50, 40, {0, 0});
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->x, 60);
    EXPECT_EQ(cell->y, 30);
    EXPECT_EQ(cell->width, 50);
    // 60 + 50 = 110 is past the sprite's 100, though the page is wide enough for it; the next one
    // is a single pixel too high, 10 + 41 = 51.
    EXPECT_FALSE(SpriteLoader::LoadRect("Textures/A", 60, 0, 50, 10));
    EXPECT_FALSE(SpriteLoader::LoadRect("Textures/A", 0, 10, 10, 41));
    // Packed without a file of its own, and a file of its own without being packed.
    engine::SpritePtr onlyPacked = SpriteLoader::LoadIfPresent("Textures/OnlyPacked");
    ASSERT_TRUE(onlyPacked);
    EXPECT_EQ(onlyPacked->texturePath, File("Atlases/Page0.png"));
    engine::SpritePtr single = SpriteLoader::Load("Textures/Single");
    ASSERT_TRUE(single);
    EXPECT_EQ(single->texturePath, File("Textures/Single.png"));
    EXPECT_EQ(single->textureWidth, 30);
    EXPECT_EQ(engine::Debug::Count("sprite atlas"), 0u);
}

TEST_F(SpriteLoaderAtlas, SwitchedOffOrWithoutAnIndexEverySpriteIsItsOwnFile) {
    WriteIndex(kIndex);
    SpriteLoader::SetAtlasEnabled(false);
    engine::SpritePtr a = SpriteLoader::Load("Textures/A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->texturePath, File("Textures/A.png"));
    EXPECT_EQ(a->x, 0);
    EXPECT_EQ(a->textureWidth, 100);
    // With the atlas off, a sprite that has no file of its own is simply not there.
    EXPECT_FALSE(SpriteLoader::LoadIfPresent("Textures/OnlyPacked"));
    SpriteLoader::SetAtlasEnabled(true);
    EXPECT_EQ(SpriteLoader::Load("Textures/A")->texturePath, File("Atlases/Page0.png"));

    // The index is read again for a new root: gone, the sprites are single files without a word.
    std::filesystem::remove(root_.dir() / "Atlases/Atlas.txt");
    // The path is the same as before; setting it is what makes the loader drop the index it had
    // read.
    engine::Assets::SetRoot(root_.dir().string());
    engine::Debug::Clear();
    EXPECT_EQ(SpriteLoader::Load("Textures/A")->texturePath, File("Textures/A.png"));
    EXPECT_FALSE(SpriteLoader::LoadIfPresent("Textures/OnlyPacked"));
    EXPECT_TRUE(engine::Debug::Lines().empty());
}

TEST_F(SpriteLoaderAtlas, ABrokenIndexIsToldOnceAndNotUsedAtAll) {
    std::ofstream(root_.dir() / "Atlases/Text.png") << "not an image";
    // A valid page line, so that in the cases built on it the fault lies in the sprite lines
    // alone.
    const std::string sound = "page Page0.png 512 256\n";
    // The rectangles miss by one pixel: 413 + 100 = 513 on a width of 512, and 207 + 50 = 257 on a
    // height of 256. With 4294967295, adding 100 in 32 bits would wrap to 99 and seem to fit. The
    // page outside the folder exists and has the stated size, so only its place can rule it out.
    const struct {
        const char* what;
        std::string index;
    } cases[] = {
        {"unknown keyword", sound + "sprit Textures/A 0 10 20 100 50\n"},
        {"a field short", sound + "sprite Textures/A 0 10 20 100\n"},
        {"a field too many", "page Page0.png 512 256 1\n"},
        {"negative number", sound + "sprite Textures/A 0 -1 20 100 50\n"},
        {"not a number", sound + "sprite Textures/A 0 1O 20 100 50\n"},
        {"hex number", sound + "sprite Textures/A 0 0x10 20 100 50\n"},
        {"rectangle past the right", sound + "sprite Textures/A 0 413 20 100 50\n"},
        {"rectangle past the bottom", sound + "sprite Textures/A 0 10 207 100 50\n"},
        {"huge numbers", sound + "sprite Textures/A 0 4294967295 1 100 50\n"},
        {"empty rectangle", sound + "sprite Textures/A 0 10 20 0 50\n"},
        {"no such page", sound + "sprite Textures/A 1 10 20 100 50\n"},
        {"sprite before its page", "sprite Textures/A 0 10 20 100 50\n" + sound},
        {"listed twice", sound + "sprite Textures/A 0 10 20 100 50\nsprite Textures/A 0 0 0 5 5\n"},
        {"page file missing", "page Page7.png 512 256\nsprite Textures/A 0 10 20 100 50\n"},
        {"page of another size", "page Page0.png 512 300\nsprite Textures/A 0 10 20 100 50\n"},
        {"page not a PNG", "page Text.png 512 256\n"},
        {"page outside the folder", "page ../Textures/A.png 100 50\n"},
        {"page not a PNG name", "page Page0 512 256\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A sound sprite line is added to each index. If the loader kept the good lines of a
        // broken index, "OnlyPacked" could be found below.
        WriteIndex(c.index + "sprite Textures/OnlyPacked 0 200 0 64 64\n");
        // Cleared after the index is written and the root set, yet the complaint is still
        // expected: the index is read at the first load, not when the root is set.
        engine::Debug::Clear();
        for (int round = 0; round < 2; ++round) {
            engine::SpritePtr a = SpriteLoader::Load("Textures/A");
            ASSERT_TRUE(a);
            EXPECT_EQ(a->texturePath, File("Textures/A.png"));
            EXPECT_FALSE(SpriteLoader::LoadIfPresent("Textures/OnlyPacked"));
        }
        EXPECT_EQ(engine::Debug::Count("sprite atlas"), 1u);
        // The single line is the index fault itself; falling back to the file of "A" and not
        // finding "OnlyPacked" add nothing to the log.
        EXPECT_EQ(engine::Debug::Lines().size(), 1u);
    }
}

}  // namespace
