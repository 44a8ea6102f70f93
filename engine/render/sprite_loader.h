#pragma once
// Sprites by asset path: "Textures/Bases/BaseFinished" -> the baked PNG below the asset root.
// Only the PNG header is read here, so logic tests and headless runs get true sizes without a
// renderer; the backend decodes the pixels when it first draws the texture.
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
    // The baked file of a texture asset path, or "" when there is none.
    static std::string TextureFile(const std::string& assetPath);

private:
    // LoadRect once the asset's file is known.
    static SpritePtr LoadRectFrom(const std::string& file, const std::string& assetPath, float x, float y,
                                  float width, float height, Vector2 pivot, float pixelsPerUnit);
};

}  // namespace engine
