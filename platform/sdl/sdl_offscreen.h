#pragma once
// Drawing with no display: SDL's software renderer into a memory surface, saved as PNG.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/draw_list.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/sdl_renderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace platform::sdl {

class SdlOffscreen {
public:
    SdlOffscreen(int width, int height);
    ~SdlOffscreen();
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws the list and finishes rasterising.
    RenderStats Render(const engine::DrawList& list);
    // RGBA of a pixel of the last render, origin top left.
    std::uint32_t PixelRGBA(int x, int y) const;
    // Writes the last render as PNG, atomically: on any failure the file at that path is as it was,
    // and error() says why in one line naming the file.
    bool SavePng(const std::string& file);
    SdlRenderer& renderer() { return *drawer_; }

private:
    SdlContext context_{false};
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
    std::string error_;
};

}  // namespace platform::sdl
