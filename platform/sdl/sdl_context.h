#pragma once
// SDL, SDL_image and SDL_ttf set up for as long as the object lives; nested use is fine.
#include <string>

namespace platform::sdl {

class SdlContext {
public:
    // withVideo: also the video subsystem (a window); without it only what offscreen drawing needs.
    explicit SdlContext(bool withVideo);
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

private:
    bool ok_ = false;
    bool video_ = false;
    std::string error_;
};

}  // namespace platform::sdl
