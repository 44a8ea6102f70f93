/*
 * Makes a sprite from a PNG on disk by reading only its header; the pixels are not decoded here.
 * The sprite gets the requested path as its name, plus the found file and its size in pixels, and
 * a missing or unreadable file gives an empty pointer.
 */
#include "game/core/sprite_loading.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>

#include "engine/assets.h"

namespace game {
namespace {

// Width and height from the PNG signature and IHDR chunk; false for anything else.
bool ReadPngSize(const std::string& file, std::uint32_t& width, std::uint32_t& height) {
    std::ifstream in(file, std::ios::binary);
    // Bytes 0 to 7 are the signature, 12 to 15 the chunk type, 16 to 23 the width and height; a
    // shorter file fails the read.
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (std::size_t i = 0; i < kSignature.size(); ++i)
        if (head[i] != kSignature[i]) return false;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
    // PNG stores integers high byte first: 0, 0, 1, 0 gives 256.
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
               (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]};
    };
    width = be32(16);
    height = be32(20);
    // Both outputs are already written when this refuses, so callers must check the result first.
    return width > 0 && height > 0 && width <= 16384 && height <= 16384;
}

}  // namespace

engine::SpritePtr LoadSpriteAtPath(const std::string& path) {
    auto file = engine::Assets::FindFile(path, {".png"});
    if (!file) return nullptr;
    std::uint32_t width = 0, height = 0;
    if (!ReadPngSize(*file, width, height)) return nullptr;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = path;
    sprite->texturePath = *file;
    sprite->width = static_cast<float>(width);
    sprite->height = static_cast<float>(height);
    return sprite;
}

}  // namespace game
