#pragma once
// Draws a sprite at its object's transform, tinted by colour (alpha included).
#include "engine/component.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) {
        if (sprite == sprite_) return;
        sprite_ = std::move(sprite);
        gameObject().MarkRenderChanged();  // size and pivot come with the sprite
    }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX = false;
    bool flipY = false;
    // Among equal depths, higher orders are drawn later (on top).
    int sortingOrder = 0;
    // 0: the image is drawn once over the sprite's rectangle. Above 0: the rectangle is filled
    // with copies of the whole image, each this many world units square, laid on a grid from the
    // world origin so that neighbouring tiled sprites join seamlessly; for huge fills such as the
    // fog beyond the map, which would blur if stretched. Rotation is ignored for tiled sprites.
    float tileWorldSize = 0;

private:
    SpritePtr sprite_;
    Color color_{};
};

}  // namespace engine
