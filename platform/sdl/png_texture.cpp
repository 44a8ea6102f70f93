#include "platform/sdl/png_texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform::sdl {
namespace {

// Rows decoded before they go to the texture: 64 rows of a 4096-wide page are 1 MB.
constexpr int kBandRows = 64;

// Where libpng reads from and where its error goes.
struct Reader {
    const std::string* bytes = nullptr;
    std::size_t at = 0;
    char error[160] = {};
};

void Read(png_structp png, png_bytep into, png_size_t length) {
    auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
    if (reader->bytes->size() - reader->at < length) png_error(png, "the file ends early");
    std::memcpy(into, reader->bytes->data() + reader->at, length);
    reader->at += length;
}

// libpng's errors end the decode through its jump buffer; the message is kept for the log.
[[noreturn]] void Error(png_structp png, png_const_charp message) {
    auto* reader = static_cast<Reader*>(png_get_error_ptr(png));
    std::snprintf(reader->error, sizeof reader->error, "%s", message);
    png_longjmp(png, 1);
}

// Warnings (an unknown chunk, a gamma out of range) change nothing that is drawn.
void Warning(png_structp, png_const_charp) {}

SDL_Texture* LoadWithSdlImage(SDL_Renderer* renderer, const std::string& bytes, std::string& why) {
    if (bytes.size() > INT_MAX) {
        why = "the file is too large";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (SDL_Texture* texture = rw ? IMG_LoadTextureTyped_RW(renderer, rw, 1, "PNG") : nullptr) return texture;
    why = IMG_GetError();
    return nullptr;
}

// Everything the decode touches lives here, outside the function that calls setjmp, so that a
// jump out of libpng skips no destructor.
struct Decode {
    Reader reader;
    png_structp png = nullptr;
    png_infop info = nullptr;
    SDL_Texture* texture = nullptr;
    std::vector<std::uint8_t> band;
    std::vector<png_bytep> rows;
    bool interlaced = false;

    ~Decode() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

// Decodes into d.texture; false after a libpng error (its message in d.reader.error) or a
// failed texture (SDL's error).
bool Run(SDL_Renderer* renderer, Decode& d) {
    if (setjmp(png_jmpbuf(d.png))) return false;
    png_set_read_fn(d.png, &d.reader, Read);
    png_read_info(d.png, d.info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(d.png, d.info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
    if (interlace != PNG_INTERLACE_NONE) {
        d.interlaced = true;
        return true;
    }
    // Whatever the file holds becomes 8-bit R, G, B, A, the texture's byte order.
    png_set_expand(d.png);
    png_set_strip_16(d.png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(d.png);
    png_set_add_alpha(d.png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(d.png, d.info);
    const std::size_t pitch = png_get_rowbytes(d.png, d.info);
    if (pitch != std::size_t{width} * 4) png_error(d.png, "rows are not 4 bytes a pixel after conversion");
    d.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                  static_cast<int>(width), static_cast<int>(height));
    if (!d.texture) return false;
    const int bandRows = std::min<int>(kBandRows, static_cast<int>(height));
    d.band.resize(pitch * static_cast<std::size_t>(bandRows));
    d.rows.resize(static_cast<std::size_t>(bandRows));
    for (int r = 0; r < bandRows; ++r) d.rows[static_cast<std::size_t>(r)] = d.band.data() + pitch * r;
    for (int y = 0; y < static_cast<int>(height); y += bandRows) {
        const int count = std::min(bandRows, static_cast<int>(height) - y);
        png_read_rows(d.png, d.rows.data(), nullptr, static_cast<png_uint_32>(count));
        const SDL_Rect rect{0, y, static_cast<int>(width), count};
        if (SDL_UpdateTexture(d.texture, &rect, d.band.data(), static_cast<int>(pitch)) != 0) return false;
    }
    return true;
}

}  // namespace

SDL_Texture* LoadPngTexture(SDL_Renderer* renderer, const std::string& bytes, std::string& why) {
    Decode d;
    d.reader.bytes = &bytes;
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d.reader, Error, Warning);
    d.info = d.png ? png_create_info_struct(d.png) : nullptr;
    if (!d.info) {
        why = "libpng could not start";
        return nullptr;
    }
    const bool ok = Run(renderer, d);
    if (ok && d.interlaced) return LoadWithSdlImage(renderer, bytes, why);
    if (ok) return d.texture;
    why = d.reader.error[0] ? d.reader.error : SDL_GetError();
    if (d.texture) SDL_DestroyTexture(d.texture);
    return nullptr;
}

}  // namespace platform::sdl
