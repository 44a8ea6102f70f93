// Textures decoded a band of rows at a time hold the pixels SDL_image decodes from the same
// file, whatever kind of PNG it is: grey, grey with alpha, a palette with transparency, 16-bit
// channels, RGB without alpha, interlaced (decoded whole), and heights that end inside a band.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/sdl/png_texture.h"
#include "platform_fixture.h"

namespace {

// Writes PNGs of several colour types and depths with libpng into a scratch folder and holds the
// project's texture loader to what SDL_image makes of the same file. The loaded texture is drawn
// onto a surface of the image's own size and read back, while SDL_image's surface is converted to
// the same byte order, so the two byte lists can be compared position by position. A second test
// hands the loader damaged bytes and expects a null texture with a reason.
struct Kind {
    const char* name;
    int colour;  // PNG_COLOR_TYPE_*
    int depth;
    bool interlaced;
    int width, height;
};

// A palette image falls under the default: its one sample per pixel is an index, not a colour.
int Channels(int colour) {
    switch (colour) {
        case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
        case PNG_COLOR_TYPE_RGB: return 3;
        case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
        default: return 1;
    }
}

// A sample of channel c at (x, y): every value of a channel's range turns up somewhere.
int Sample(int x, int y, int c, int max) { return (x * 37 + y * 11 + c * 71 + (x ^ y) * 5) % (max + 1); }

// Writes a PNG of the kind with libpng, which writes every kind (SDL_image saves only RGBA).
bool WriteKind(const std::string& file, const Kind& k) {
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    // With no error callbacks given, libpng reports an error by jumping to the setjmp point below.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const int channels = Channels(k.colour);
    const int bytesPerSample = k.depth == 16 ? 2 : 1;
    // Both vectors exist before setjmp, so a jump back there skips no constructor and the return
    // still frees them. The 9 x 65 image with 16-bit RGB needs 9 * 65 * 3 * 2 = 3510 bytes.
    std::vector<png_byte> pixels(static_cast<std::size_t>(k.width * k.height * channels * bytesPerSample));
    std::vector<png_bytep> rows(static_cast<std::size_t>(k.height));
    // Returns 0 when first passed. An error in a later libpng call lands here again with a
    // non-zero value, so the calls that can fail have to come after this line.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(k.width), static_cast<png_uint_32>(k.height), k.depth,
                 k.colour, k.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Palette samples stop at 15 because the table below has 16 entries. Otherwise the depth sets
    // the limit: 3 for 2 bits, 255 for 8 and 65535 for 16.
    const int max = k.colour == PNG_COLOR_TYPE_PALETTE ? 15 : (1 << k.depth) - 1;
    if (k.colour == PNG_COLOR_TYPE_PALETTE) {
        png_color palette[16];
        png_byte alpha[16];
        for (int i = 0; i < 16; ++i) {
            palette[i] = {static_cast<png_byte>(i * 16), static_cast<png_byte>(255 - i * 9),
                          static_cast<png_byte>(i * 5)};
            // Alpha runs from 0 for entry 0 to 15 * 17 = 255 for the last, so the palette covers
            // clear, partly clear and opaque colours.
            alpha[i] = static_cast<png_byte>(i * 17);
        }
        // The palette and its transparency have to be set before png_write_info, which writes the
        // chunks that precede the image data.
        png_set_PLTE(png, info, palette, 16);
        png_set_tRNS(png, info, alpha, 16, nullptr);
    }
    png_write_info(png, info);
    // Depths below 8 take one byte a sample here; libpng packs them.
    png_set_packing(png);
    std::size_t at = 0;
    for (int y = 0; y < k.height; ++y) {
        // The row pointers stay valid because pixels got its full size at the start and never
        // grows. The whole image is kept in memory since interlacing goes over the rows several
        // times, which png_write_image does by itself.
        rows[static_cast<std::size_t>(y)] = pixels.data() + at;
        for (int x = 0; x < k.width; ++x)
            for (int c = 0; c < channels; ++c) {
                const int v = Sample(x, y, c, max);
                // PNG stores 16-bit samples with the high byte first: 258 becomes 1, then 2.
                if (bytesPerSample == 2) pixels[at++] = static_cast<png_byte>(v >> 8);
                pixels[at++] = static_cast<png_byte>(v & 0xff);
            }
    }
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes what is still buffered, so a failed write at this point also counts as
    // failure.
    return std::fclose(out) == 0;
}

// The texture's pixels as RGBA bytes, copied onto a software target without blending.
std::vector<std::uint8_t> TexturePixels(SDL_Renderer* renderer, SDL_Surface* target, SDL_Texture* texture) {
    // Blending would mix translucent texels with the target; without it the alpha byte is copied
    // along with the colours.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    // SDL may queue the copy, so presenting comes before the surface is read.
    SDL_RenderPresent(renderer);
    std::vector<std::uint8_t> out;
    for (int y = 0; y < target->h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(target->pixels) + static_cast<std::ptrdiff_t>(y) * target->pitch;
        // Goes row by row because the pitch may be wider than the 4 bytes per pixel that are
        // wanted.
        out.insert(out.end(), row, row + target->w * 4);
    }
    return out;
}

// A file that fails to load or convert gives an empty result, which the caller's size check
// catches.
std::vector<std::uint8_t> SdlImagePixels(const std::string& file) {
    std::vector<std::uint8_t> out;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rgba) {
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row =
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
            out.insert(out.end(), row, row + rgba->w * 4);
        }
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    return out;
}

TEST(PngTexture, EveryKindOfPngGivesTheTexelsSdlImageDecodes) {
    platform_test::ScratchDir dir("png_texture");
    // The sizes include awkward ones: 17 pixels of 2 bits take 34 bits, so such a row ends inside
    // its fifth byte.
    const Kind kinds[] = {
        {"grey8", PNG_COLOR_TYPE_GRAY, 8, false, 33, 70},
        {"grey2", PNG_COLOR_TYPE_GRAY, 2, false, 17, 5},
        {"greyAlpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, 20, 129},
        {"palette", PNG_COLOR_TYPE_PALETTE, 4, false, 31, 64},
        {"rgb16", PNG_COLOR_TYPE_RGB, 16, false, 9, 65},
        {"rgb", PNG_COLOR_TYPE_RGB, 8, false, 40, 1},
        {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, 64, 200},
        {"rgbaInterlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, 23, 40},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        const std::string file = dir.File(std::string(k.name) + ".png");
        ASSERT_TRUE(WriteKind(file, k));
        // The target has the size of the image, so copying the full texture to the full target
        // maps one texel to one pixel without scaling.
        SDL_Surface* target =
            SDL_CreateRGBSurfaceWithFormat(0, k.width, k.height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        std::string why;
        SDL_Texture* texture =
            platform::sdl::LoadPngTexture(renderer, platform_test::ReadPrefix(file, 1 << 20), why);
        ASSERT_NE(texture, nullptr) << why;
        const std::vector<std::uint8_t> expected = SdlImagePixels(file);
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(k.width * k.height * 4));
        const std::vector<std::uint8_t> drawn = TexturePixels(renderer, target, texture);
        ASSERT_EQ(drawn.size(), expected.size());
        // Counts equal bytes up to the first difference. At width 33, a stop at byte 400 is pixel
        // 100, reported as 1, 3.
        std::size_t same = 0;
        while (same < drawn.size() && drawn[same] == expected[same]) ++same;
        EXPECT_EQ(same, drawn.size())
            << "first differing pixel " << same / 4 % k.width << ", " << same / 4 / k.width;
        // The texture goes before its renderer, and the renderer before the surface it draws on.
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
}

TEST(PngTexture, ABrokenFileGivesNoTextureAndOneLine) {
    platform_test::ScratchDir dir("png_texture_broken");
    const Kind kind{"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, 64, 200};
    const std::string file = dir.File("whole.png");
    ASSERT_TRUE(WriteKind(file, kind));
    // Nothing is drawn here; the small target is there because a renderer needs one.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    std::string whole = platform_test::ReadPrefix(file, 1 << 20);
    std::string flipped = whole;
    // Flips four bits of the middle byte. The length stays the same, so this copy tests damaged
    // content where the halved one tests missing content.
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x55);
    for (const std::string& bytes : {whole.substr(0, whole.size() / 2), flipped}) {
        std::string why;
        EXPECT_EQ(platform::sdl::LoadPngTexture(renderer, bytes, why), nullptr);
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(why.find('\n'), std::string::npos) << why;
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
