#pragma once
// Sprites by asset path: "Textures/Bases/BaseFinished" -> the baked PNG below the asset root.
// Only the PNG header is read here, so logic tests and headless runs get true sizes without a
// renderer; the backend decodes the pixels when it first draws the texture.
//
// The build also packs the sprites into atlas pages, listed in Atlases/Atlas.txt below the root
// (see tools/atlas). A sprite of that index is its rectangle of a page: texturePath names the
// page, x and y are offset into it and textureWidth/Height are the page's size, while name stays
// the asset path, so a frame of many sprites binds few textures. The index is read once per asset
// root (again after Assets::SetRoot). Without one every sprite is its own file; a broken one
// (a bad line, a rectangle outside its page, a page missing or not of the size it says) is
// reported on one log line and then not used at all.
#include <cstdint>
#include <string>

#include "engine/render/sprite.h"

namespace engine {

class SpriteLoader {
public:
    // The whole image as a sprite with a centred pivot, or nullptr when the file is missing or
    // is not a PNG of a size ImageLimits allows (one log line per file, however often asked).
    static SpritePtr Load(const std::string& assetPath, float pixelsPerUnit = 100);
    // The same for callers to whom a missing asset is no error: no file gives nullptr without a
    // log line (a file that is there but unreadable is still logged).
    static SpritePtr LoadIfPresent(const std::string& assetPath, float pixelsPerUnit = 100);
    // A rectangle of the image (pixels, origin top left), e.g. one cell of an atlas; nullptr
    // when the image is unreadable or the rectangle leaves it.
    static SpritePtr LoadRect(const std::string& assetPath, float x, float y, float width, float height,
                              Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    // Width and height from a PNG file's signature and IHDR chunk; false, with why set, for
    // anything else and for sizes ImageLimits refuses.
    static bool ReadPngSize(const std::string& file, std::uint32_t& width, std::uint32_t& height,
                            std::string* why = nullptr);
    // The baked file of a texture asset path, or "" when there is none. Always the single file:
    // meshes repeat their texture's cells and cannot take a rectangle of a page.
    static std::string TextureFile(const std::string& assetPath);
    // Whether sprites come from the atlas pages when there are any (on unless switched off, e.g.
    // to compare a picture drawn from single files). Sprites loaded before a switch keep theirs.
    static void SetAtlasEnabled(bool enabled);
    static bool AtlasEnabled();

private:
    // Where a sprite's picture lies in its texture file, pixels from the top left.
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };
    // LoadRect once the asset's file is known.
    static SpritePtr LoadRectFrom(const std::string& file, const std::string& assetPath, float x, float y,
                                  float width, float height, Vector2 pivot, float pixelsPerUnit);
    // LoadRect from the atlas: nullptr when the atlas is off or does not hold the asset.
    static SpritePtr LoadPacked(const std::string& assetPath, float x, float y, float width, float height,
                                Vector2 pivot, float pixelsPerUnit);
    // The rectangle (x, y, width, height) of the picture at 'image' in 'file'; a width or height
    // of 0 takes the picture's.
    static SpritePtr MakeSprite(const std::string& file, const std::string& assetPath, Rect image,
                                float textureWidth, float textureHeight, float x, float y, float width,
                                float height, Vector2 pivot, float pixelsPerUnit);
};

}  // namespace engine
