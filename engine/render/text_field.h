#pragma once
// A text field: UTF-8 text drawn at its object's transform.
#include <string>

#include "engine/component.h"

namespace engine {

enum class TextAnchor { UPPER_LEFT, UPPER_CENTER, UPPER_RIGHT, MIDDLE_LEFT, MIDDLE_CENTER, MIDDLE_RIGHT, LOWER_LEFT, LOWER_CENTER, LOWER_RIGHT };
enum class TextAlignment { LEFT, CENTER, RIGHT };

class TextField : public Component {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    int fontSize = 40;            // rasterisation size in points
    float characterSize = 0.05f;  // world units per point
    TextAnchor anchor = TextAnchor::MIDDLE_CENTER;
    TextAlignment alignment = TextAlignment::CENTER;
    float lineSpacing = 1;
    int sortingOrder = 0;

private:
    std::string text_;
    Color color_{};
};

}  // namespace engine
