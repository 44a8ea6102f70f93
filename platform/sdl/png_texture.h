#pragma once
// Decoding a PNG straight into a texture, a band of rows at a time, so that a 4096 x 2048 atlas
// page never sits in memory twice (as a decoded image and as the texture) while it loads.
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

// The PNG file's bytes as a static RGBA texture of the renderer, or null with why set to one line.
// An interlaced file is decoded whole by SDL_image instead (its rows come in seven passes).
SDL_Texture* LoadPngTexture(SDL_Renderer* renderer, const std::string& bytes, std::string& why);

}  // namespace platform::sdl
