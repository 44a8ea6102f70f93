#include "engine/render/sprite_loader.h"

#include <array>
#include <fstream>

#include "engine/assets.h"
#include "engine/log.h"

namespace engine {

bool SpriteLoader::ReadPngSize(const std::string& file, std::uint32_t& width, std::uint32_t& height) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (std::size_t i = 0; i < kSignature.size(); ++i)
        if (head[i] != kSignature[i]) return false;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
               (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]};
    };
    width = be32(16);
    height = be32(20);
    // Larger images than this are no sprite of ours and would not fit a texture anyway.
    return width > 0 && height > 0 && width <= 16384 && height <= 16384;
}

std::string SpriteLoader::TextureFile(const std::string& assetPath) {
    auto file = Assets::FindFile(assetPath, {".png"});
    return file ? *file : std::string();
}

SpritePtr SpriteLoader::LoadRect(const std::string& assetPath, float x, float y, float width, float height,
                                 Vector2 pivot, float pixelsPerUnit) {
    auto file = Assets::FindFile(assetPath, {".png"});
    if (!file) {
        Debug::LogError("sprite \"" + assetPath + "\": no image file");
        return nullptr;
    }
    return LoadRectFrom(*file, assetPath, x, y, width, height, pivot, pixelsPerUnit);
}

SpritePtr SpriteLoader::LoadRectFrom(const std::string& file, const std::string& assetPath, float x, float y,
                                     float width, float height, Vector2 pivot, float pixelsPerUnit) {
    std::uint32_t w = 0, h = 0;
    if (!ReadPngSize(file, w, h)) {
        Debug::LogError("sprite \"" + assetPath + "\": " + file + " is not a readable PNG");
        return nullptr;
    }
    auto fw = static_cast<float>(w), fh = static_cast<float>(h);
    if (width <= 0) width = fw;
    if (height <= 0) height = fh;
    if (x < 0 || y < 0 || x + width > fw || y + height > fh || !(pixelsPerUnit > 0)) {
        Debug::LogError("sprite \"" + assetPath + "\": rectangle outside the image");
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = assetPath;
    sprite->texturePath = file;
    sprite->x = x;
    sprite->y = y;
    sprite->width = width;
    sprite->height = height;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->textureWidth = fw;
    sprite->textureHeight = fh;
    return sprite;
}

SpritePtr SpriteLoader::Load(const std::string& assetPath, float pixelsPerUnit) {
    return LoadRect(assetPath, 0, 0, 0, 0, {0.5f, 0.5f}, pixelsPerUnit);
}

SpritePtr SpriteLoader::LoadIfPresent(const std::string& assetPath, float pixelsPerUnit) {
    auto file = Assets::FindFile(assetPath, {".png"});
    if (!file) return nullptr;
    return LoadRectFrom(*file, assetPath, 0, 0, 0, 0, {0.5f, 0.5f}, pixelsPerUnit);
}

}  // namespace engine
