// tavrenhold_atlas <asset dir> <sprite list>: packs baked sprite PNGs into atlas pages.
//
// The sprite list has one line per sprite, "<group> <asset path>", the group a small number
// saying which sprites are drawn together (lower groups go first). The sprites are read from
// <asset dir>/<asset path>.png and written to <asset dir>/Atlases/Page<N>.png, each with 2 px of
// its own edge pixels repeated outwards so that filtering at its border never reads a neighbour.
// The index <asset dir>/Atlases/Atlas.txt, written last, says where each one went. Pages past
// the last one written are removed, so an index never sits beside pages of an older packing.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/image_limits.h"
#include "shelf_packer.h"

namespace {

// The largest page the engine's image caps let a phone load.
constexpr int kPageSide = 4096;
static_assert((kPageSide & (kPageSide - 1)) == 0, "pages are a power of two a side");
static_assert(kPageSide <= engine::ImageLimits::kMaxSide &&
                  std::uint64_t{kPageSide} * kPageSide <= engine::ImageLimits::kMaxPixels,
              "pages must pass the loader's size caps");
// Pixels of edge repeated on each side of a sprite: a linear filter reads one texel beyond a
// sample point, and a sprite drawn at half size reads two.
constexpr int kExtrude = 2;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct Sprite {
    int group = 0;
    std::string path;  // asset path
    Surface pixels;    // RGBA32
};

int Fail(const std::string& what) {
    std::fprintf(stderr, "tavrenhold_atlas: %s\n", what.c_str());
    return 1;
}

// The image as 8-bit RGBA in memory order R, G, B, A, or null.
Surface LoadRgba(const std::string& file) {
    Surface loaded(IMG_Load(file.c_str()));
    if (!loaded) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

std::uint32_t* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * s->pitch);
}

// The smallest power of two not below n (n is at most a page's side, itself a power of two).
int PowerOfTwoAtLeast(int n) {
    int side = 1;
    while (side < n) side *= 2;
    return side;
}

// Copies the sprite to (x, y) of the page with its edges repeated kExtrude pixels outwards.
void Blit(SDL_Surface* sprite, SDL_Surface* page, int x, int y) {
    for (int py = y - kExtrude; py < y + sprite->h + kExtrude; ++py) {
        const std::uint32_t* from = Row(sprite, std::clamp(py - y, 0, sprite->h - 1));
        std::uint32_t* to = Row(page, py);
        for (int px = x - kExtrude; px < x + sprite->w + kExtrude; ++px)
            to[px] = from[std::clamp(px - x, 0, sprite->w - 1)];
    }
}

bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

bool WritePng(SDL_Surface* page, const std::filesystem::path& file) {
    std::filesystem::path temp = file.string() + ".tmp";
    if (IMG_SavePNG(page, temp.string().c_str()) != 0) return false;
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

int Run(const std::filesystem::path& assetDir, const std::string& listFile) {
    std::ifstream list(listFile);
    if (!list) return Fail("cannot read the sprite list " + listFile);
    std::vector<Sprite> sprites;
    std::string line;
    for (int number = 1; std::getline(list, line); ++number) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        Sprite s;
        std::string rest;
        if (!(fields >> s.group >> s.path) || (fields >> rest))
            return Fail(listFile + " line " + std::to_string(number) + ": not \"<group> <asset path>\"");
        std::string file = (assetDir / (s.path + ".png")).string();
        s.pixels = LoadRgba(file);
        if (!s.pixels) return Fail("cannot read " + file + ": " + IMG_GetError());
        sprites.push_back(std::move(s));
    }
    // Group by group, tallest first within one, then widest; the path breaks the last ties.
    std::sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.pixels->h != b.pixels->h) return a.pixels->h > b.pixels->h;
        if (a.pixels->w != b.pixels->w) return a.pixels->w > b.pixels->w;
        return a.path < b.path;
    });
    for (std::size_t i = 1; i < sprites.size(); ++i)
        if (sprites[i].path == sprites[i - 1].path) return Fail("sprite listed twice: " + sprites[i].path);

    std::vector<atlas::Box> boxes;
    for (const Sprite& s : sprites) boxes.push_back({s.pixels->w + 2 * kExtrude, s.pixels->h + 2 * kExtrude});
    const atlas::Packing packing = atlas::PackShelves(boxes, kPageSide);

    const std::filesystem::path outDir = assetDir / "Atlases";
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) return Fail("cannot make " + outDir.string() + ": " + ec.message());
    std::ostringstream index;
    index
        << "# Sprites packed by tavrenhold_atlas. \"page <file> <width> <height>\": a page of this folder,\n"
           "# numbered from 0 in this order. \"sprite <asset path> <page> <x> <y> <width> <height>\":\n"
           "# where a sprite lies, pixels from the page's top left.\n";
    std::vector<std::uint64_t> used(packing.pages.size(), 0);
    for (std::size_t p = 0; p < packing.pages.size(); ++p) {
        // Each side a power of two: on pages of other sizes the renderers' texture coordinates
        // (fractions of the side) land off the texel grid here and there, and a sprite drawn
        // from the page then differs from its own file by whole texels along sharp outlines.
        atlas::PageSize size = packing.pages[p];
        size.width = PowerOfTwoAtLeast(size.width);
        size.height = PowerOfTwoAtLeast(size.height);
        Surface page(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32));
        if (!page) return Fail(std::string("cannot make a page: ") + SDL_GetError());
        for (int y = 0; y < size.height; ++y) std::memset(Row(page.get(), y), 0, 4 * std::size_t(size.width));
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            const atlas::Place& at = packing.places[i];
            if (at.page != static_cast<int>(p)) continue;
            Blit(sprites[i].pixels.get(), page.get(), at.x + kExtrude, at.y + kExtrude);
            used[p] += std::uint64_t(sprites[i].pixels->w) * std::uint64_t(sprites[i].pixels->h);
        }
        std::string name = "Page" + std::to_string(p) + ".png";
        if (!WritePng(page.get(), outDir / name)) return Fail("cannot write " + (outDir / name).string());
        index << "page " << name << ' ' << size.width << ' ' << size.height << '\n';
    }
    for (std::size_t p = packing.pages.size();; ++p) {
        std::filesystem::path stale = outDir / ("Page" + std::to_string(p) + ".png");
        if (!std::filesystem::remove(stale, ec)) break;
    }

    // Sprite lines by asset path, so that the index reads like a listing.
    std::vector<std::size_t> byPath;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (packing.places[i].page >= 0) {
            byPath.push_back(i);
        } else {
            std::fprintf(stderr, "tavrenhold_atlas: %s is larger than a page; it stays a file of its own\n",
                         sprites[i].path.c_str());
        }
    }
    std::sort(byPath.begin(), byPath.end(),
              [&](std::size_t a, std::size_t b) { return sprites[a].path < sprites[b].path; });
    for (std::size_t i : byPath) {
        const atlas::Place& at = packing.places[i];
        index << "sprite " << sprites[i].path << ' ' << at.page << ' ' << at.x + kExtrude << ' '
              << at.y + kExtrude << ' ' << sprites[i].pixels->w << ' ' << sprites[i].pixels->h << '\n';
    }
    if (!WriteText(outDir / "Atlas.txt", index.str()))
        return Fail("cannot write " + (outDir / "Atlas.txt").string());

    std::printf("tavrenhold_atlas: %zu sprites on %zu pages:", byPath.size(), packing.pages.size());
    for (std::size_t p = 0; p < packing.pages.size(); ++p) {
        const atlas::PageSize& size = packing.pages[p];
        std::printf(" %d x %d (%.0f%% filled)", size.width, size.height,
                    100.0 * static_cast<double>(used[p]) / (double(size.width) * double(size.height)));
    }
    std::printf("\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: tavrenhold_atlas <asset dir> <sprite list>");
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        return Fail(std::string("SDL_image: ") + IMG_GetError());
    int result = Run(argv[1], argv[2]);
    IMG_Quit();
    return result;
}
