#pragma once
// A sprite: a rectangle of a texture with a pivot, sized in world units by pixels per unit.
#include <memory>
#include <string>

#include "engine/math.h"
#include "engine/render/texture_id.h"

namespace engine {

struct Sprite {
    std::string name;         // asset path it was loaded by, e.g. "Sprites/Bases/Base1"
    std::string texturePath;  // the baked image file
    float x = 0, y = 0;       // rectangle in the texture, pixels, origin top left
    float width = 0, height = 0;
    Vector2 pivot{0.5f, 0.5f};  // fraction of the rectangle, (0, 0) bottom left
    float pixelsPerUnit = 100;
    // Size of the whole image in pixels; 0 means the rectangle is the whole image.
    float textureWidth = 0, textureHeight = 0;

    Vector2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
    // The number of texturePath, found once (a sprite does not change once it is shared).
    TextureId texture() const {
        if (texture_ == kNoTexture) texture_ = TextureIds::Intern(texturePath);
        return texture_;
    }

private:
    mutable TextureId texture_ = kNoTexture;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
