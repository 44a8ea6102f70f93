#pragma once
// One size rule for every image the game loads, checked from the PNG header before any pixel is
// decoded: a decoder allocates whatever size the header claims, so a file of a few bytes can ask
// for terabytes, and one of a megabyte of compressed zeros really fills gigabytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class ImageLimits {
public:
    // The largest baked image is 1920 x 640. Either cap alone still leaves an image of 8192 x
    // 2048 or 4096 x 4096: 64 MB as RGBA, about the largest texture a phone takes.
    static constexpr std::uint32_t kMaxSide = 8192;
    static constexpr std::uint64_t kMaxPixels = std::uint64_t{4096} * 4096;
    // An uncompressed PNG of kMaxPixels RGBA pixels with room for its chunks; no file of ours
    // comes near it, and no file above it holds an image that passes the caps.
    static constexpr std::size_t kMaxFileBytes = std::size_t{72} << 20;

    static bool SizeAllowed(std::uint32_t width, std::uint32_t height);
    // Width and height from a PNG's first 24 bytes (signature and IHDR chunk). Returns "" when
    // the image may be decoded, else one line saying why not (without the file's name).
    static std::string CheckPngHeader(std::string_view head, std::uint32_t& width, std::uint32_t& height);
    // How many leading bytes CheckPngHeader reads.
    static constexpr std::size_t kPngHeaderBytes = 24;
};

}  // namespace engine
