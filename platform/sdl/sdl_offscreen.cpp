/*
 * Builds a memory surface, a software renderer that draws into it and an SdlRenderer on top, each
 * step needing the one before; a failure sets error_ and leaves the later pointers null. Render
 * rasterises a draw list into the surface, and PixelRGBA and SavePng read that same memory.
 * SavePng encodes through a custom SDL stream into a string, then hands the finished bytes to the
 * engine's storage.
 */
#include "platform/sdl/sdl_offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>

#include "engine/render/screen.h"
#include "engine/storage.h"

namespace platform::sdl {

SdlOffscreen::SdlOffscreen(int width, int height) : width_(width), height_(height) {
    if (!context_.ok()) {
        error_ = context_.error();
        return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = SDL_GetError();
        return;
    }
    drawer_ = std::make_unique<SdlRenderer>(renderer_);
}

SdlOffscreen::~SdlOffscreen() {
    // Teardown runs against the order of construction: the drawer destroys textures that belong to
    // the renderer, and the renderer draws into the surface. context_ is a member, so SDL itself
    // shuts down after this body.
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

RenderStats SdlOffscreen::Render(const engine::DrawList& list) {
    if (!renderer_) return {};
    RenderStats stats = drawer_->Submit(list);
    // SDL queues draw calls, so without the flush the surface could still hold older pixels when
    // they are read.
    drawer_->Flush();
    return stats;
}

std::uint32_t SdlOffscreen::PixelRGBA(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // pitch is the length of a row in bytes and may include padding, so the row is found in bytes
    // and only then indexed by 32-bit pixels.
    const auto* row =
        static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(argb, surface_->format, &r, &g, &b, &a);
    // Red ends up in the highest byte: opaque red reads as 0xFF0000FF. The 0 returned for a
    // position outside the surface is the same value as fully transparent black.
    return (std::uint32_t{r} << 24) | (std::uint32_t{g} << 16) | (std::uint32_t{b} << 8) | a;
}

namespace {

// An SDL stream that grows a string in memory, so the PNG is whole before any file is touched.
struct MemoryStream {
    std::string bytes;
    std::size_t at = 0;
};

MemoryStream& StreamOf(SDL_RWops* rw) { return *static_cast<MemoryStream*>(rw->hidden.unknown.data1); }

Sint64 StreamSize(SDL_RWops* rw) { return static_cast<Sint64>(StreamOf(rw).bytes.size()); }

Sint64 StreamSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    MemoryStream& s = StreamOf(rw);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(s.at)
                                                : static_cast<Sint64>(s.bytes.size());
    // The end itself is a valid position, the one appending writes use: in 10 bytes, 10 is
    // accepted and 11 refused. SDL_SetError returns -1, the failure value of a seek.
    if (base + offset < 0 || base + offset > static_cast<Sint64>(s.bytes.size()))
        return SDL_SetError("bad seek");
    s.at = static_cast<std::size_t>(base + offset);
    return static_cast<Sint64>(s.at);
}

size_t StreamRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t StreamWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    MemoryStream& s = StreamOf(rw);
    const std::size_t length = size * count;
    // Grows only by what passes the end, so a write after seeking back overwrites in place: 4
    // bytes written at 8 of 10 give 12.
    if (s.at + length > s.bytes.size()) s.bytes.resize(s.at + length);
    std::memcpy(s.bytes.data() + s.at, data, length);
    s.at += length;
    return count;
}

// Nothing to release: the MemoryStream is a local of SavePng, which also frees the SDL_RWops
// itself.
int StreamClose(SDL_RWops*) { return 0; }

}  // namespace

bool SdlOffscreen::SavePng(const std::string& file) {
    if (!surface_) return false;
    MemoryStream png;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        error_ = SDL_GetError();
        return false;
    }
    rw->size = StreamSize;
    rw->seek = StreamSeek;
    rw->read = StreamRead;
    rw->write = StreamWrite;
    rw->close = StreamClose;
    rw->hidden.unknown.data1 = &png;
    // The 0 tells SDL_image not to close the stream, which leaves the SDL_FreeRW below as its
    // single release.
    const bool encoded = IMG_SavePNG_RW(surface_, rw, 0) == 0;
    SDL_FreeRW(rw);
    if (!encoded || png.bytes.empty()) {
        error_ =
            std::string("cannot encode the PNG: ") + (encoded ? "the encoder wrote nothing" : IMG_GetError());
        return false;
    }
    // The same atomic write as the saves: a full disk or a kill leaves the previous picture.
    return engine::Storage::WriteFileAtomic(file, png.bytes, &error_);
}

}  // namespace platform::sdl
