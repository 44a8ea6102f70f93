/*
 * Builds the outline when the component awakes: Createoutline calls CreateOutlineWithThisShift
 * once for each offset around the text, and each call makes a child object with its own text
 * field, set up from the original's.
 */
#include "game/text/text_outline.h"

#include "engine/log.h"
#include "engine/render/text_field.h"
#include "engine/world.h"

namespace game {

void TextOutline::Createoutline() {
    // The offsets form a square, not a circle: with shift 0.05 the side copies lie 0.05 away and
    // the corner ones about 0.07.
    const float s = shift;
    CreateOutlineWithThisShift(s, 0);
    CreateOutlineWithThisShift(s, -s);
    CreateOutlineWithThisShift(0, -s);
    CreateOutlineWithThisShift(-s, -s);
    CreateOutlineWithThisShift(-s, 0);
    CreateOutlineWithThisShift(-s, s);
    CreateOutlineWithThisShift(0, s);
    CreateOutlineWithThisShift(s, s);
}

void TextOutline::CreateOutlineWithThisShift(float xShift, float yShift) {
    const engine::TextField* original = GetComponent<engine::TextField>();
    if (!original) {
        engine::Debug::LogError("ERROR! TextOutline on \"" + gameObject().name() + "\" has no text field");
        return;
    }
    // As a child, the copy follows the text's position and scale. Each call adds another one;
    // earlier copies are not replaced.
    engine::SceneObject* copy = world().CreateObject(gameObject().name() + " outline", &gameObject());
    copy->transform().SetLocalPosition({xShift, yShift, kDepthBehind});
    auto* field = copy->AddComponent<engine::TextField>();
    field->SetText(original->text());
    field->fontSize = original->fontSize;
    field->characterSize = original->characterSize;
    field->anchor = original->anchor;
    field->alignment = original->alignment;
    field->lineSpacing = original->lineSpacing;
    field->sortingOrder = original->sortingOrder;
    field->SetColor(outlineColor);
    // Off and on again, so the copy starts as any object shown afresh does.
    copy->SetActive(false);
    copy->SetActive(true);
}

}  // namespace game
