/*
 * Turns an asset path into a Sprite describing a rectangle of a PNG, reading image headers but no
 * pixels. A request tries the atlas index first and falls back to the asset's own file; both
 * routes end in MakeSprite, which checks the rectangle and fills the sprite. The index is one
 * process-wide object, rebuilt when the asset root's generation changes. ParseAtlas checks each
 * entry before storing it, so lookups can use the result without further tests.
 */
#include "engine/render/sprite_loader.h"

#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/render/image_limits.h"
#include "engine/storage.h"

namespace engine {
namespace {

struct AtlasPage {
    std::string file;  // full path, as Assets::FindFile gives it
    std::uint32_t width = 0, height = 0;
};

struct AtlasSprite {
    std::size_t page = 0;
    std::uint32_t x = 0, y = 0, width = 0, height = 0;  // pixels, origin top left of the page
};

// An index with read set and no sprites is a valid state: it stands for a root whose atlas is
// absent or was rejected.
struct AtlasIndex {
    bool read = false;
    std::uint64_t rootGeneration = 0;
    std::vector<AtlasPage> pages;
    std::map<std::string, AtlasSprite, std::less<>> sprites;
};

bool atlasEnabled = true;

AtlasIndex& Atlas() {
    static AtlasIndex index;
    return index;
}

// A count of pixels: digits only, at most an image side.
bool ParsePixels(const std::string& field, std::uint32_t& value) {
    const char* end = field.data() + field.size();
    // For an unsigned value from_chars takes no sign and stops at the first other character, so
    // "12a" leaves 'at' short of the end and is refused.
    auto [at, error] = std::from_chars(field.data(), end, value);
    return error == std::errc() && at == end && !field.empty() && value <= ImageLimits::kMaxSide;
}

// Fills the index from the text of Atlas.txt; "" when every line was sound, else why not.
std::string ParseAtlas(const std::string& text, const std::string& folder, AtlasIndex& index) {
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in a message matches the line in the
    // file.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        std::vector<std::string> f;
        for (std::string word; in >> word;) f.push_back(word);
        const std::string where = "line " + std::to_string(number) + ": ";
        if (f.size() == 4 && f[0] == "page") {
            const std::string& name = f[1];
            // Pages lie beside the index: a plain PNG file name, nothing that leads elsewhere.
            if (name.find_first_of("/\\") != std::string::npos || name[0] == '.' || name.size() < 5 ||
                name.compare(name.size() - 4, 4, ".png") != 0)
                return where + "page file \"" + name + "\" is not a PNG file name of this folder";
            AtlasPage page;
            page.file = folder + "/" + name;
            std::uint32_t w = 0, h = 0;
            std::string why;
            if (!ParsePixels(f[2], page.width) || !ParsePixels(f[3], page.height))
                return where + "bad page size";
            // The page's real header is compared with the listed size, because a page repacked
            // without its index would make every rectangle point at the wrong pixels.
            if (!SpriteLoader::ReadPngSize(page.file, w, h, &why)) return where + name + " " + why;
            if (w != page.width || h != page.height)
                return where + name + " is " + std::to_string(w) + " x " + std::to_string(h) + ", not " +
                       f[2] + " x " + f[3];
            index.pages.push_back(std::move(page));
        } else if (f.size() == 7 && f[0] == "sprite") {
            std::uint32_t p = 0;
            AtlasSprite s;
            if (!ParsePixels(f[2], p) || !ParsePixels(f[3], s.x) || !ParsePixels(f[4], s.y) ||
                !ParsePixels(f[5], s.width) || !ParsePixels(f[6], s.height))
                return where + "bad number";
            // Pages must be listed before the sprites that use them. This keeps s.page a valid
            // subscript, which LoadPacked relies on.
            if (p >= index.pages.size()) return where + "no page " + f[2] + " above it";
            s.page = p;
            const AtlasPage& page = index.pages[p];
            // The sums cannot wrap, since ParsePixels holds each term to 8192. On a page 1024
            // wide, x = 1000 with width 24 just fits and width 25 is refused.
            if (s.width == 0 || s.height == 0 || s.x + s.width > page.width || s.y + s.height > page.height)
                return where + "the rectangle of " + f[1] + " leaves its page";
            // emplace keeps the first entry and reports the duplicate, which rejects the whole
            // index.
            if (!index.sprites.emplace(f[1], s).second) return where + f[1] + " is listed twice";
        } else {
            return where +
                   "neither \"page <file> <width> <height>\" nor \"sprite <path> <page> <x> <y> <width> "
                   "<height>\"";
        }
    }
    return {};
}

// The index of the current asset root, read when the root was set since the last look.
const AtlasIndex& CurrentAtlas() {
    AtlasIndex& index = Atlas();
    const std::uint64_t generation = Assets::RootGeneration();
    if (index.read && index.rootGeneration == generation) return index;
    // Starting from an empty index drops the previous root's sprites, whose page paths belong to
    // that root.
    index = AtlasIndex{};
    // Marked as read before anything can fail, so a missing or broken atlas is neither reopened
    // nor logged again at every sprite request until the generation changes.
    index.read = true;
    index.rootGeneration = generation;
    const std::string folder = Assets::Root() + "/Atlases";
    const std::string file = folder + "/Atlas.txt";
    if (!Storage::FileExists(file)) return index;
    std::string error;
    std::optional<std::string> text = Storage::ReadFile(file, 4 << 20, &error);
    std::string why = text ? ParseAtlas(*text, folder, index) : error;
    // Parsing stops at the first bad line with earlier entries already stored; clearing both
    // containers makes the atlas all or nothing.
    if (!why.empty()) {
        index.pages.clear();
        index.sprites.clear();
        Debug::LogError("sprite atlas " + file + " not used (" + why +
                        "); every sprite loads from its own file");
    }
    return index;
}

}  // namespace

// Only LoadPacked looks at the flag, so switching leaves an index already read in place for when
// it is turned on again.
void SpriteLoader::SetAtlasEnabled(bool enabled) { atlasEnabled = enabled; }

bool SpriteLoader::AtlasEnabled() { return atlasEnabled; }

bool SpriteLoader::ReadPngSize(const std::string& file, std::uint32_t& width, std::uint32_t& height,
                               std::string* why) {
    std::ifstream in(file, std::ios::binary);
    std::string head(ImageLimits::kPngHeaderBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // Cut to what was really read; otherwise the zero padding of a short file would be judged as
    // header bytes instead of being reported as too short.
    head.resize(static_cast<std::size_t>(in.gcount()));
    // A read that hits the end of the file leaves the stream open, so is_open still tells a short
    // file from one that could not be opened.
    std::string refusal =
        in.is_open() ? ImageLimits::CheckPngHeader(head, width, height) : std::string("cannot be opened");
    if (why) *why = refusal;
    return refusal.empty();
}

std::string SpriteLoader::TextureFile(const std::string& assetPath) {
    auto file = Assets::FindFile(assetPath, {".png"});
    return file ? *file : std::string();
}

SpritePtr SpriteLoader::LoadRect(const std::string& assetPath, float x, float y, float width, float height,
                                 Vector2 pivot, float pixelsPerUnit) {
    // A nullptr also comes back when the packed rectangle is refused, and the single file is then
    // tried as well.
    if (SpritePtr packed = LoadPacked(assetPath, x, y, width, height, pivot, pixelsPerUnit)) return packed;
    auto file = Assets::FindFile(assetPath, {".png"});
    if (!file) {
        // Failed loads are tried again at each request (and atlas cells share a file): once is enough.
        Debug::WriteOnce(LogLevel::ERROR, "no sprite file " + assetPath,
                         "sprite \"" + assetPath + "\": no image file");
        return nullptr;
    }
    return LoadRectFrom(*file, assetPath, x, y, width, height, pivot, pixelsPerUnit);
}

SpritePtr SpriteLoader::LoadRectFrom(const std::string& file, const std::string& assetPath, float x, float y,
                                     float width, float height, Vector2 pivot, float pixelsPerUnit) {
    std::uint32_t w = 0, h = 0;
    std::string why;
    if (!ReadPngSize(file, w, h, &why)) {
        Debug::WriteOnce(LogLevel::ERROR, "bad sprite file " + file,
                         "sprite \"" + assetPath + "\": " + file + " not loaded: " + why);
        return nullptr;
    }
    auto fw = static_cast<float>(w), fh = static_cast<float>(h);
    // A file of its own is the case where the picture starts at (0, 0) and covers the whole
    // texture.
    return MakeSprite(file, assetPath, {0, 0, fw, fh}, fw, fh, x, y, width, height, pivot, pixelsPerUnit);
}

SpritePtr SpriteLoader::LoadPacked(const std::string& assetPath, float x, float y, float width, float height,
                                   Vector2 pivot, float pixelsPerUnit) {
    if (!atlasEnabled) return nullptr;
    const AtlasIndex& index = CurrentAtlas();
    auto found = index.sprites.find(assetPath);
    if (found == index.sprites.end()) return nullptr;
    const AtlasSprite& s = found->second;
    const AtlasPage& page = index.pages[s.page];
    // The caller's rectangle is relative to the original picture; this one places that picture on
    // the page, and MakeSprite adds the two.
    const Rect image{static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.width),
                     static_cast<float>(s.height)};
    return MakeSprite(page.file, assetPath, image, static_cast<float>(page.width),
                      static_cast<float>(page.height), x, y, width, height, pivot, pixelsPerUnit);
}

SpritePtr SpriteLoader::MakeSprite(const std::string& file, const std::string& assetPath, Rect image,
                                   float textureWidth, float textureHeight, float x, float y, float width,
                                   float height, Vector2 pivot, float pixelsPerUnit) {
    // Defaults are filled in before the bounds check and ignore x and y: a width of 0 with x = 10
    // asks for the full width from 10 on, and is refused.
    if (width <= 0) width = image.width;
    if (height <= 0) height = image.height;
    // Checked against the picture, not the texture, so a packed sprite cannot reach into its
    // neighbours on the page. The negated comparison also refuses a NaN pixelsPerUnit.
    if (x < 0 || y < 0 || x + width > image.width || y + height > image.height || !(pixelsPerUnit > 0)) {
        Debug::LogError("sprite \"" + assetPath + "\": rectangle outside the image");
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = assetPath;
    sprite->texturePath = file;
    // For a picture at (100, 40) on its page, a cell at x = 32, y = 0 ends up at (132, 40).
    sprite->x = image.x + x;
    sprite->y = image.y + y;
    sprite->width = width;
    sprite->height = height;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->textureWidth = textureWidth;
    sprite->textureHeight = textureHeight;
    return sprite;
}

SpritePtr SpriteLoader::Load(const std::string& assetPath, float pixelsPerUnit) {
    return LoadRect(assetPath, 0, 0, 0, 0, {0.5f, 0.5f}, pixelsPerUnit);
}

// Looks the file up itself instead of calling LoadRect, which would log its absence.
SpritePtr SpriteLoader::LoadIfPresent(const std::string& assetPath, float pixelsPerUnit) {
    if (SpritePtr packed = LoadPacked(assetPath, 0, 0, 0, 0, {0.5f, 0.5f}, pixelsPerUnit)) return packed;
    auto file = Assets::FindFile(assetPath, {".png"});
    if (!file) return nullptr;
    return LoadRectFrom(*file, assetPath, 0, 0, 0, 0, {0.5f, 0.5f}, pixelsPerUnit);
}

}  // namespace engine
