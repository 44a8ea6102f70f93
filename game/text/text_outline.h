#pragma once
// An outline around a text: eight copies of its text field in the outline colour, each shifted
// by `shift` towards one of the eight compass points and set just behind the text. The copies
// take the text as it is when the component is created; later changes do not reach them.
#include "engine/component.h"
#include "engine/math.h"

namespace game {

class TextOutline : public engine::Component {
public:
    // Offset of the copies in the object's local units.
    float shift = 0;
    engine::Color outlineColor{0, 0, 0, 1};

    void Awake() override { Createoutline(); }

    void Createoutline();
    // One copy, a child at local (xShift, yShift) just behind the text.
    void CreateOutlineWithThisShift(float xShift, float yShift);

    // How far behind the text the copies sit (a larger z is further back).
    static constexpr float kDepthBehind = 0.1f;
};

}  // namespace game
