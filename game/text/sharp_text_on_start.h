#pragma once
// Sizes a text field so that its glyphs are rasterised at the screen's own resolution while the
// text keeps its height in the world: the font size grows with the pixels a world unit covers at
// zoom 1, and the character size shrinks by as much.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/text_field.h"

namespace game {

class SharpTextOnStart : public engine::Component {
public:
    // The text's size in world units (a tenth of them make one em, see TextField).
    float sizeInUnits = 0;
    engine::Ref<engine::TextField> textMesh;
    bool buttonChangeEditorValues = false;

    void OnEnable() override { ChangeValues(); }
    // Recomputes the font and character size from the screen as it is now.
    void ChangeValues();
    // The same for a screen of that many pixels high whose camera shows twice
    // orthographicSizeWithoutZoom world units at zoom 1.
    void ChangeValuesFor(float screenHeightPixels, float orthographicSizeWithoutZoom);

    // Screen pixels over a twentieth of the world units the screen's height shows at zoom 1.
    float Sharpness() const { return sharpness; }

private:
    float sharpness = 0;
    float smoothCoef = 20;
};

}  // namespace game
