#pragma once
// Draws an engine draw list with an SDL_Renderer: consecutive items that share a texture go to
// the GPU (or the software rasteriser) as one geometry batch. Texts laid out in an earlier frame
// join the batch of the glyph atlas like sprites do; the batch is flushed only before new glyphs
// are written into the atlas.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

class SdlText;

struct RenderStats {
    std::size_t items = 0;
    std::size_t batches = 0;  // geometry calls
    std::size_t triangles = 0;
    // Geometry calls drawing with another texture than the call before them (the first counts).
    std::size_t textureChanges = 0;
};

class SdlRenderer {
public:
    // Does not own the SDL renderer; it must outlive this object.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears to the list's background and queues every item; SDL draws on Flush or present.
    RenderStats Submit(const engine::DrawList& list);
    // Makes SDL carry out what was queued (the software renderer rasterises here).
    void Flush();
    SdlText& text() { return *text_; }
    // Off: every item goes as a geometry call of its own, to check that batching changes no pixel.
    void SetBatching(bool on) { batching_ = on; }
    // The texture of a PNG file, loaded on first use; nullptr (logged once) when unreadable or
    // larger than engine::ImageLimits allows.
    SDL_Texture* Texture(engine::TextureId id);

private:
    struct Batch;
    void FlushBatch();
    void AddSprite(const engine::DrawItem& item);
    void AddMesh(const engine::DrawItem& item);
    void AddText(const engine::DrawItem& item);
    void Begin(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    std::unique_ptr<SdlText> text_;
    struct Loaded {
        SDL_Texture* texture = nullptr;
        bool tried = false;
    };
    std::vector<Loaded> textures_;  // by texture number
    std::unique_ptr<Batch> batch_;
    RenderStats stats_;  // of the list being submitted
    bool batching_ = true;
};

}  // namespace platform::sdl
