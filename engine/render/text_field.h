#pragma once
// A text field: UTF-8 text drawn at its object's transform.
#include <string>

#include "engine/component.h"

namespace engine {

enum class TextAnchor {
    UPPER_LEFT,
    UPPER_CENTER,
    UPPER_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    LOWER_LEFT,
    LOWER_CENTER,
    LOWER_RIGHT
};
enum class TextAlignment { LEFT, CENTER, RIGHT };

class TextField : public Component {
public:
    // One em of text is fontSize x characterSize x this many world units, so a field sized for
    // a screen with p pixels per world unit draws sharp at fontSize = p and characterSize = 1/p x 10.
    static constexpr float kWorldUnitsPerPointAndCharacterSize = 0.1f;

    const std::string& text() const { return text_; }
    void SetText(std::string text) {
        if (text == text_) return;
        text_ = std::move(text);
        gameObject().MarkRenderChanged();
    }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    int fontSize = 40;            // nominal size in points; the backend rasterises at the on-screen size
    float characterSize = 0.05f;  // scales the em: see kWorldUnitsPerPointAndCharacterSize
    TextAnchor anchor = TextAnchor::MIDDLE_CENTER;
    TextAlignment alignment = TextAlignment::CENTER;
    float lineSpacing = 1;
    int sortingOrder = 0;

    // Height of one em in the object's local units.
    float EmHeight() const {
        return static_cast<float>(fontSize) * characterSize * kWorldUnitsPerPointAndCharacterSize;
    }

private:
    std::string text_;
    Color color_{};
};

}  // namespace engine
