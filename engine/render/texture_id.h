#pragma once
// Textures by number: every baked image file a sprite or mesh draws gets a small number the first
// time it is named, so a frame hands the backend numbers to index by instead of paths to hash.
// Numbers live as long as the process and never change meaning.
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

class TextureIds {
public:
    // The number of a file; the same file always gets the same number, "" gets kNoTexture.
    static TextureId Intern(const std::string& file);
    // The file of a number; "" for kNoTexture and for numbers never handed out.
    static const std::string& File(TextureId id);
    // One more than the largest number handed out so far: a size for tables indexed by id.
    static std::size_t Count();
};

}  // namespace engine
