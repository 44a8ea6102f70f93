#pragma once
// Small helpers of the SDL backend's tests: a scratch folder, image and sound files made on the
// spot, pixel colours with a tolerance, and environment variables set for one test only.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace platform_test {

// A folder of its own for one test, removed afterwards.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() /
               ("tavrenhold_platform_" + name + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

inline void WriteBytes(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The first n bytes of a file, for truncated copies of real files.
inline std::string ReadPrefix(const std::string& file, std::size_t n) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Writes a PNG of the given RGBA pixels (0xRRGGBBAA, rows from the top); false when it failed.
inline bool WritePng(const std::string& file, int width, int height, const std::vector<std::uint32_t>& rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
    if (!s) return false;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < width; ++x) row[x] = rgba[static_cast<std::size_t>(y * width + x)];
    }
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// A grey 8-bit PNG whose image data inflates to dataBytes zeros: height * (width + 1) fills the
// image, fewer cut it short. Zeros go as repeats of the previous 258 bytes in 13 bits, so a large
// one is a decompression bomb: 1.6 MB of file for a 16000 x 16000 image.
inline std::string GreyPngOfZeros(std::uint32_t width, std::uint32_t height, std::uint64_t dataBytes) {
    auto be32 = [](std::string& out, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
    };
    auto crc32 = [](const std::string& bytes) {
        std::uint32_t c = 0xFFFFFFFF;
        for (unsigned char b : bytes) {
            c ^= b;
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return c ^ 0xFFFFFFFF;
    };
    std::string png = "\x89PNG\r\n\x1a\n";
    auto chunk = [&](const char* type, const std::string& data) {
        be32(png, static_cast<std::uint32_t>(data.size()));
        std::string body = type + data;
        png += body;
        be32(png, crc32(body));
    };
    std::string header;
    be32(header, width);
    be32(header, height);
    header += std::string("\x08\0\0\0\0", 5);  // 8-bit grey, deflate, no filter, no interlace
    // A zlib stream of one deflate block with the fixed codes. Bits go into each byte from its
    // lowest; Huffman codes go in from their highest bit, other fields from their lowest.
    std::string z = "\x78\x01";
    std::uint32_t acc = 0;
    int bits = 0;
    auto put = [&](std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            acc |= ((value >> i) & 1u) << bits;
            if (++bits == 8) {
                z.push_back(static_cast<char>(acc));
                acc = 0;
                bits = 0;
            }
        }
    };
    auto code = [&](std::uint32_t value, int count) {
        for (int i = count - 1; i >= 0; --i) put((value >> i) & 1u, 1);
    };
    put(1, 1);  // the last block
    put(1, 2);  // fixed codes
    std::uint64_t left = dataBytes;
    if (left > 0) {
        code(0x30, 8);  // the literal 0
        --left;
    }
    for (; left >= 258; left -= 258) {
        code(0xC5, 8);  // length 258
        code(0, 5);     // distance 1
    }
    for (; left > 0; --left) code(0x30, 8);
    code(0, 7);  // end of block
    if (bits > 0) z.push_back(static_cast<char>(acc));
    // Adler-32 of zeros: the sum is 1, the sum of sums one per byte.
    be32(z, static_cast<std::uint32_t>((dataBytes % 65521) << 16 | 1));
    chunk("IHDR", header);
    chunk("IDAT", z);
    chunk("IEND", "");
    return png;
}

// A 16-bit mono PCM WAV file: a sine tone of the given length.
inline void WriteWav(const std::string& file, double seconds, int rate = 22050) {
    auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::string b;
    auto u32 = [&b](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&b](std::uint32_t v) {
        for (int i = 0; i < 2; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    std::uint32_t dataBytes = frames * 2;
    b += "RIFF";
    u32(36 + dataBytes);
    b += "WAVEfmt ";
    u32(16);  // size of the format chunk
    u16(1);   // PCM
    u16(1);   // mono
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);  // bytes per second
    u16(2);                                     // bytes per frame
    u16(16);                                    // bits per sample
    b += "data";
    u32(dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / rate;
        auto sample = static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265358979 * 440 * t));
        u16(static_cast<std::uint16_t>(sample));
    }
    WriteBytes(file, b);
}

// A pixel as 0-255 channels, for readable failure messages.
struct Rgba {
    int r = 0, g = 0, b = 0, a = 255;
    static Rgba Of(std::uint32_t rgba) {
        return {static_cast<int>(rgba >> 24), static_cast<int>((rgba >> 16) & 0xFF),
                static_cast<int>((rgba >> 8) & 0xFF), static_cast<int>(rgba & 0xFF)};
    }
    // Every colour channel within tolerance (alpha is not compared: the target is opaque).
    bool Near(Rgba o, int tolerance) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance &&
               std::abs(b - o.b) <= tolerance;
    }
    bool operator==(const Rgba&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Sets an environment variable for as long as the object lives.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (previous_) {
            ::setenv(name_.c_str(), previous_->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

}  // namespace platform_test
