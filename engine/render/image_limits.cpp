/*
 * Decides from a PNG's leading bytes whether its image may be decoded, writing out the claimed
 * size and returning the reason for a refusal.
 */
#include "engine/render/image_limits.h"

#include <array>

namespace engine {

bool ImageLimits::SizeAllowed(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           std::uint64_t{width} * height <= kMaxPixels;
}

std::string ImageLimits::CheckPngHeader(std::string_view head, std::uint32_t& width, std::uint32_t& height) {
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Plain char may be signed, so 0x89 would compare as negative and the shifts in be32 would
    // smear sign bits.
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(head[at]); };
    if (head.size() < kPngHeaderBytes) return "not a PNG file (too short)";
    for (std::size_t i = 0; i < kSignature.size(); ++i)
        if (byte(i) != kSignature[i]) return "not a PNG file";
    if (head.substr(12, 4) != "IHDR") return "not a PNG file (no IHDR chunk first)";
    // PNG stores sizes high byte first: 00 00 07 80 gives 7 x 256 + 128 = 1920.
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t{byte(at)} << 24) | (std::uint32_t{byte(at + 1)} << 16) |
               (std::uint32_t{byte(at + 2)} << 8) | std::uint32_t{byte(at + 3)};
    };
    // Both are set even when the size is then refused; the earlier returns leave them untouched.
    width = be32(16);
    height = be32(20);
    if (SizeAllowed(width, height)) return {};
    if (width == 0 || height == 0) return "the header claims an empty image";
    return "the header claims " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels; refused before decoding (images may have at most " + std::to_string(kMaxSide) +
           " per side and " + std::to_string(kMaxPixels) + " in all)";
}

}  // namespace engine
