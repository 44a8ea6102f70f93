#pragma once
// Loads a sprite by asset path from the baked PNG files. A stop-gap beside the catalogue until
// the engine's sprite-loading service is in place; the catalogue is its only caller.
#include <string>

#include "engine/render/sprite.h"

namespace game {

// The whole image at "<asset root>/<path>.png" as a sprite, or empty when there is no readable
// PNG there.
engine::SpritePtr LoadSpriteAtPath(const std::string& path);

}  // namespace game
