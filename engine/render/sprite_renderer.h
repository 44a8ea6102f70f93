#pragma once
// Draws a sprite at its object's transform, tinted by colour (alpha included).
#include "engine/component.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX = false;
    bool flipY = false;
    // Among equal depths, higher orders are drawn later (on top).
    int sortingOrder = 0;

private:
    SpritePtr sprite_;
    Color color_{};
};

}  // namespace engine
