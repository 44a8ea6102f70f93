/*
 * Brings up SDL's events and timer, video if asked for, then PNG support and fonts, stopping at
 * the first step that fails. A failure leaves its message in error_ and ok_ false, and releases
 * any SDL subsystems already started here, so the destructor only has work to do after a full
 * success.
 */
#include "platform/sdl/sdl_context.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace platform::sdl {

SdlContext::SdlContext(bool withVideo) : video_(withVideo) {
    // One pointer per finger: no mouse events made from touches, no touches made from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER | (withVideo ? SDL_INIT_VIDEO : 0);
    if (SDL_InitSubSystem(flags) != 0) {
        error_ = SDL_GetError();
        video_ = false;
        return;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error_ = std::string("SDL_image: ") + IMG_GetError();
        SDL_QuitSubSystem(flags);
        return;
    }
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf: ") + TTF_GetError();
        SDL_QuitSubSystem(flags);
        return;
    }
    ok_ = true;
}

SdlContext::~SdlContext() {
    if (!ok_) return;
    TTF_Quit();
    // SDL counts references per subsystem, so the flags must match those the constructor took;
    // another live context keeps its own.
    SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER | (video_ ? SDL_INIT_VIDEO : 0));
}

}  // namespace platform::sdl
