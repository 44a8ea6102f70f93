#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/log.h"
#include "engine/render/image_limits.h"
#include "engine/render/render_fixture.h"
#include "engine/render/sprite_loader.h"

namespace {

using engine::SpriteLoader;

TEST(SpriteLoader, ReadsTheSizeFromThePngHeader) {
    render_test::TempAssetRoot root("sprite_loader_size");
    render_test::WritePngHeader(root.dir() / "Textures/Bases/Base.png", 200, 120);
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
    std::ofstream(root.dir() / "T/Short.png") << "\x89PNG";
    render_test::WritePngHeader(root.dir() / "T/Empty.png", 0, 10);
    render_test::WritePngHeader(root.dir() / "T/Huge.png", 100000, 10);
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
    for (int round = 0; round < 3; ++round) {
        for (const char* path : {"T/Missing", "T/Text", "T/Other", "T/Huge", "../T/Text"}) {
            EXPECT_FALSE(SpriteLoader::Load(path)) << path;
            EXPECT_FALSE(SpriteLoader::LoadRect(path, 0, 0, 1, 1)) << path;
            EXPECT_FALSE(SpriteLoader::LoadIfPresent(path)) << path;
        }
    }
    const char* needles[] = {"\"T/Missing\": no image file",     "T/Text.png not loaded",
                             "T/Other.png not loaded",           "T/Huge.png not loaded",
                             "refused asset path \"../T/Text\"", "\"../T/Text\": no image file"};
    for (const char* needle : needles) EXPECT_EQ(engine::Debug::Count(needle), 1u) << needle;
    EXPECT_EQ(engine::Debug::Lines().size(), std::size(needles));
}

// Every image is held to one cap on each side and on the pixel count, read from its header.
TEST(SpriteLoader, TheImageSizeCapsApplyToEachSideAndToThePixelCount) {
    render_test::TempAssetRoot root("sprite_loader_caps");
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
    auto cell = SpriteLoader::LoadRect("Atlas", 128, 0, 128, 128);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->x, 128);
    EXPECT_EQ(cell->textureWidth, 256);
    EXPECT_FALSE(SpriteLoader::LoadRect("Atlas", 200, 0, 128, 128));
    EXPECT_FALSE(SpriteLoader::LoadRect("Atlas", -1, 0, 10, 10));
}

}  // namespace
