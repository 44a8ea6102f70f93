// The atlas pages the build packs, decoded as the backend decodes them: every sprite of the
// index is its own PNG pixel for pixel with its edges repeated around it, the packer run on a
// few files of our own gives the same bytes twice, and a level-0 battle drawn from the pages
// looks as it does drawn from single files.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_loader.h"
#include "engine/render/texture_id.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "game/core/names_holder.h"
#include "game/level/battle_runner.h"
#include "game/scene/game_scene.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform_fixture.h"
#include "tests/scratch_profile.h"

namespace {

constexpr int kExtrude = 2;
const std::string kAssets = TAVRENHOLD_BINARY_DIR "/assets";

// An image decoded to 0xRRGGBBAA pixels, top row first; empty when it could not be read.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    static Image Load(const std::string& file) {
        Image image;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) return image;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) return image;
        image.width = rgba->w;
        image.height = rgba->h;
        image.pixels.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                                       static_cast<std::ptrdiff_t>(y) * rgba->pitch);
            std::copy(row, row + rgba->w, image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w);
        }
        SDL_FreeSurface(rgba);
        return image;
    }
    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

struct Page {
    std::string file;
    int width = 0, height = 0;
};
struct Packed {
    std::string path;
    int page = 0, x = 0, y = 0, width = 0, height = 0;
};
struct Index {
    std::vector<Page> pages;
    std::vector<Packed> sprites;
};

// The index as written, read without the engine's parser (which the engine's tests check).
Index ReadIndex(const std::string& file) {
    Index index;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream f(line);
        std::string kind;
        f >> kind;
        if (kind == "page") {
            Page p;
            f >> p.file >> p.width >> p.height;
            index.pages.push_back(p);
        } else if (kind == "sprite") {
            Packed s;
            f >> s.path >> s.page >> s.x >> s.y >> s.width >> s.height;
            index.sprites.push_back(s);
        }
    }
    return index;
}

// How many pixels of the sprite's rectangle and the ring of kExtrude around it differ from the
// sprite's own file, its edge pixels standing in for the ring.
int Mismatches(const Image& page, const Image& own, const Packed& s) {
    int wrong = 0;
    for (int y = -kExtrude; y < s.height + kExtrude; ++y)
        for (int x = -kExtrude; x < s.width + kExtrude; ++x)
            if (page.At(s.x + x, s.y + y) !=
                own.At(std::clamp(x, 0, s.width - 1), std::clamp(y, 0, s.height - 1)))
                ++wrong;
    return wrong;
}

TEST(SpriteAtlas, EveryPackedSpriteIsItsOwnPngWithItsEdgesRepeatedAroundIt) {
    const Index index = ReadIndex(kAssets + "/Atlases/Atlas.txt");
    ASSERT_FALSE(index.pages.empty());
    std::vector<Image> pages;
    for (const Page& p : index.pages) {
        SCOPED_TRACE(p.file);
        pages.push_back(Image::Load(kAssets + "/Atlases/" + p.file));
        ASSERT_EQ(pages.back().width, p.width);
        ASSERT_EQ(pages.back().height, p.height);
        EXPECT_LE(p.width, 4096);
        EXPECT_LE(p.height, 4096);
    }
    for (const Packed& s : index.sprites) {
        SCOPED_TRACE(s.path);
        ASSERT_GE(s.page, 0);
        ASSERT_LT(s.page, static_cast<int>(pages.size()));
        const Image& page = pages[static_cast<std::size_t>(s.page)];
        ASSERT_TRUE(s.x >= kExtrude && s.y >= kExtrude && s.x + s.width + kExtrude <= page.width &&
                    s.y + s.height + kExtrude <= page.height);
        const Image own = Image::Load(kAssets + "/" + s.path + ".png");
        ASSERT_EQ(own.width, s.width);
        ASSERT_EQ(own.height, s.height);
        EXPECT_EQ(Mismatches(page, own, s), 0);
    }
    // No two sprites share a pixel, their repeated edges included.
    for (std::size_t i = 0; i < index.sprites.size(); ++i) {
        for (std::size_t j = i + 1; j < index.sprites.size(); ++j) {
            const Packed &a = index.sprites[i], &b = index.sprites[j];
            if (a.page != b.page) continue;
            bool apart =
                a.x + a.width + kExtrude <= b.x - kExtrude || b.x + b.width + kExtrude <= a.x - kExtrude ||
                a.y + a.height + kExtrude <= b.y - kExtrude || b.y + b.height + kExtrude <= a.y - kExtrude;
            EXPECT_TRUE(apart) << a.path << " and " << b.path;
        }
    }
}

// The sprite list the build hands the packer: every sprite is packed, the mesh textures are not,
// and the groups fill the pages in order, the battle's first.
TEST(SpriteAtlas, EverySpriteOfTheListIsPackedAndTheGroupsComeInOrder) {
    const Index index = ReadIndex(kAssets + "/Atlases/Atlas.txt");
    std::map<std::string, int> pageOf;
    for (const Packed& s : index.sprites) pageOf[s.path] = s.page;
    std::ifstream list(TAVRENHOLD_BINARY_DIR "/atlas_sprites.txt");
    std::map<int, std::pair<int, int>> pagesOfGroup;  // first and last page
    int listed = 0;
    for (std::string line; std::getline(list, line);) {
        std::istringstream f(line);
        int group = 0;
        std::string path;
        ASSERT_TRUE(f >> group >> path) << line;
        ++listed;
        auto found = pageOf.find(path);
        ASSERT_NE(found, pageOf.end()) << path;
        auto [it, fresh] = pagesOfGroup.try_emplace(group, found->second, found->second);
        it->second.first = std::min(it->second.first, found->second);
        it->second.second = std::max(it->second.second, found->second);
    }
    EXPECT_EQ(listed, static_cast<int>(index.sprites.size()));
    EXPECT_GT(listed, 250);
    for (const char* mesh : {"Textures/Land/LandAtlas", "Textures/Clouds/Clouds", "Demo/Tiles"})
        EXPECT_EQ(pageOf.count(mesh), 0u) << mesh;
    ASSERT_TRUE(pagesOfGroup.count(0));
    EXPECT_EQ(pagesOfGroup[0].second, 0) << "the battle's sprites fit on the first page";
    for (auto it = pagesOfGroup.begin(); std::next(it) != pagesOfGroup.end(); ++it)
        EXPECT_LE(it->second.second, std::next(it)->second.first) << "group " << it->first;
}

std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The packer on files of our own: a sprite wider than a page stays out, pages left from an
// earlier packing go, and a second run writes the same bytes.
TEST(SpriteAtlas, ThePackerWritesTheSameBytesForTheSameSprites) {
    platform_test::ScratchDir dir("atlas_packer");
    std::filesystem::create_directories(dir.dir() / "S");
    std::filesystem::create_directories(dir.dir() / "Atlases");
    // Each sprite's edge pixels differ from its inside, so the repeated ring shows.
    auto sprite = [&](const std::string& name, int w, int h, std::uint32_t inside, std::uint32_t edge) {
        std::vector<std::uint32_t> px(static_cast<std::size_t>(w * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                px[static_cast<std::size_t>(y * w + x)] = (x == 0 || y == 0 || x == w - 1 || y == h - 1)
                                                              ? edge + static_cast<std::uint32_t>(x + y)
                                                              : inside;
        ASSERT_TRUE(platform_test::WritePng(dir.File("S/" + name + ".png"), w, h, px));
    };
    sprite("Tall", 6, 30, 0x336699ff, 0x10000080);
    sprite("Wide", 20, 8, 0xcc3300ff, 0x00100040);
    sprite("Dot", 1, 1, 0x00ff00ff, 0x00ff00ff);
    sprite("TooWide", 4100, 1, 0xffffffff, 0x808080ff);
    platform_test::WriteBytes(dir.File("list.txt"), "1 S/Wide\n0 S/Tall\n1 S/Dot\n0 S/TooWide\n");
    platform_test::WriteBytes(dir.File("Atlases/Page1.png"), "left from an earlier packing");
    const std::string run = std::string(TAVRENHOLD_BINARY_DIR "/tools/atlas/tavrenhold_atlas ") +
                            dir.dir().string() + " " + dir.File("list.txt") + " > " + dir.File("out.txt") +
                            " 2>&1";
    ASSERT_EQ(std::system(run.c_str()), 0) << ReadAll(dir.File("out.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir.dir() / "Atlases/Page1.png"));
    const std::string index = ReadAll(dir.File("Atlases/Atlas.txt")),
                      page = ReadAll(dir.File("Atlases/Page0.png"));
    ASSERT_EQ(std::system(run.c_str()), 0);
    EXPECT_EQ(ReadAll(dir.File("Atlases/Atlas.txt")), index);
    EXPECT_EQ(ReadAll(dir.File("Atlases/Page0.png")), page);

    const Index packed = ReadIndex(dir.File("Atlases/Atlas.txt"));
    ASSERT_EQ(packed.pages.size(), 1u);
    ASSERT_EQ(packed.sprites.size(), 3u);
    const Image pageImage = Image::Load(dir.File("Atlases/Page0.png"));
    for (const Packed& s : packed.sprites) {
        SCOPED_TRACE(s.path);
        EXPECT_EQ(Mismatches(pageImage, Image::Load(dir.File(s.path + ".png")), s), 0);
    }
    // The engine takes the packed ones from the page and the one left out from its own file.
    const std::string previous = engine::Assets::Root();
    engine::Assets::SetRoot(dir.dir().string());
    EXPECT_EQ(engine::SpriteLoader::Load("S/Tall")->texturePath, dir.File("Atlases/Page0.png"));
    EXPECT_EQ(engine::SpriteLoader::Load("S/TooWide")->texturePath, dir.File("S/TooWide.png"));
    engine::Assets::SetRoot(previous);
}

// A level-0 battle drawn offscreen once with every sprite from the pages and once from single
// files: the battle camera's picture and the whole map without its fog.
class SpriteAtlasBattle : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        profile_ = std::make_unique<test_support::ScratchProfile>("atlas_shot_profile");
        engine::Screen::SetSize(kWidth, kHeight);
    }
    void TearDown() override {
        engine::SpriteLoader::SetAtlasEnabled(true);
        profile_.reset();
        engine::Debug::SetEchoToStderr(true);
    }

    struct Picture {
        std::vector<std::uint32_t> pixels;
        std::set<std::string> spriteTextures;  // files the sprites of the frame drew from
    };
    // A fresh level built with the atlas on or off, drawn through the battle camera or over the
    // whole map with the fog lifted.
    Picture Draw(bool atlas, bool wholeMap) {
        engine::SpriteLoader::SetAtlasEnabled(atlas);
        engine::Random::InitState(2024);
        engine::World world;
        game::BuildGameScene(world, game::FirstScreen::BATTLE);
        EXPECT_GT(game::CreateLevelAndRunUntilReady(world, 0, 0), 0);
        platform::sdl::SdlOffscreen offscreen(kWidth, kHeight);
        EXPECT_TRUE(offscreen.ok()) << offscreen.error();
        engine::DrawListBuilder builder;
        std::optional<game::InterfaceHiddenScope> mapAlone;
        if (wholeMap) {
            mapAlone.emplace();
            game::NamesHolder::Instance()->battleScreenCloudObjectTop->SetActive(false);
            game::NamesHolder::Instance()->battleScreenCloudObjectBottom->SetActive(false);
        }
        const engine::DrawList& list =
            wholeMap ? builder.Build(world, game::WholeMapView(kWidth, kHeight)) : builder.Build(world);
        offscreen.Render(list);
        Picture picture;
        for (const engine::DrawItem& item : list.items)
            if (item.kind == engine::DrawKind::SPRITE)
                picture.spriteTextures.insert(engine::TextureIds::File(item.texture));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) picture.pixels.push_back(offscreen.PixelRGBA(x, y));
        return picture;
    }

    static constexpr int kWidth = 540, kHeight = 960;
    std::unique_ptr<test_support::ScratchProfile> profile_;
};

TEST_F(SpriteAtlasBattle, ABattleDrawnFromThePagesLooksAsItDoesFromSingleFiles) {
    for (bool wholeMap : {false, true}) {
        SCOPED_TRACE(wholeMap ? "the whole map" : "the battle camera");
        const Picture packed = Draw(true, wholeMap), single = Draw(false, wholeMap);
        // The pages were really used, and the sprites of the frame need fewer textures.
        int fromPages = 0;
        for (const std::string& file : packed.spriteTextures)
            fromPages += file.find("/Atlases/Page") != std::string::npos;
        EXPECT_GT(fromPages, 0);
        EXPECT_LT(packed.spriteTextures.size(), single.spriteTextures.size());
        ASSERT_EQ(packed.pixels.size(), single.pixels.size());
        // Filtering at a sprite's edge may round a little differently; nothing more may differ.
        int off = 0, far = 0;
        for (std::size_t i = 0; i < packed.pixels.size(); ++i) {
            platform_test::Rgba a = platform_test::Rgba::Of(packed.pixels[i]),
                                b = platform_test::Rgba::Of(single.pixels[i]);
            if (!a.Near(b, 2)) ++off;
            if (!a.Near(b, 24)) ++far;
        }
        EXPECT_LE(off * 200, static_cast<int>(packed.pixels.size())) << off << " pixels differ";
        EXPECT_EQ(far, 0) << far << " pixels differ by more than the tolerance";
    }
}

}  // namespace
