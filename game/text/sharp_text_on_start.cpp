#include "game/text/sharp_text_on_start.h"

#include <cmath>

#include "engine/log.h"
#include "engine/render/screen.h"
#include "game/core/game_data.h"
#include "game/text/languages.h"
#include "game/ui/battle/camera_aspect_script.h"

namespace game {
namespace {

// Half the world height the screen shows at zoom 1, from the battle camera or, before there is
// one, from the screen's shape as the camera would take it.
float OrthographicSizeWithoutZoom() {
    if (CameraAspectScript* camera = CameraAspectScript::ExistingInstance())
        return camera->CameraOrthographicSizeWithoutZoom();
    const int height = engine::Screen::height();
    const float aspect = height > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(height)
                                    : CameraAspectScript::kNarrowestAspect;
    return CameraAspectScript::OrthographicSizeFor(CameraAspectScript::_startingWidthInWorldPoints, aspect);
}

}  // namespace

void SharpTextOnStart::ChangeValues() {
    ChangeValuesFor(static_cast<float>(engine::Screen::height()), OrthographicSizeWithoutZoom());
}

void SharpTextOnStart::ChangeValuesFor(float screenHeightPixels, float orthographicSizeWithoutZoom) {
    engine::TextField* field = textMesh.Get();
    if (!field) {
        engine::Debug::LogError("ERROR! SharpTextOnStart on \"" + gameObject().name() +
                                "\" has no text field");
        return;
    }
    float size = sizeInUnits;
    // Japanese glyphs fill more of their em than the others; the text is set smaller.
    const GameData* profile = GameData::ExistingInstance();
    if (profile && profile->languageID == kJapaneseLanguageID) size = sizeInUnits / 1.4f;

    sharpness = screenHeightPixels / (smoothCoef * orthographicSizeWithoutZoom);
    // A screen or camera of no size yet: leave the field as the scene set it.
    if (!std::isfinite(sharpness) || sharpness <= 0) return;
    field->fontSize = static_cast<int>(std::lround(size * sharpness));
    const float characterSize = 1 / sharpness;
    if (characterSize > 0 && characterSize < 1000) field->characterSize = characterSize;
}

}  // namespace game
