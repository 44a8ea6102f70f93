#include "engine/render/sprite_loader.h"

#include <fstream>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/render/image_limits.h"

namespace engine {

bool SpriteLoader::ReadPngSize(const std::string& file, std::uint32_t& width, std::uint32_t& height,
                               std::string* why) {
    std::ifstream in(file, std::ios::binary);
    std::string head(ImageLimits::kPngHeaderBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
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
