#include "platform/sdl/sdl_offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/screen.h"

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
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

RenderStats SdlOffscreen::Render(const engine::DrawList& list) {
    if (!renderer_) return {};
    RenderStats stats = drawer_->Submit(list);
    drawer_->Flush();
    return stats;
}

std::uint32_t SdlOffscreen::PixelRGBA(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const auto* row =
        static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(argb, surface_->format, &r, &g, &b, &a);
    return (std::uint32_t{r} << 24) | (std::uint32_t{g} << 16) | (std::uint32_t{b} << 8) | a;
}

bool SdlOffscreen::SavePng(const std::string& file) {
    if (!surface_) return false;
    if (IMG_SavePNG(surface_, file.c_str()) != 0) {
        error_ = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace platform::sdl
