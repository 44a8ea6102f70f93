#pragma once
// Small builders shared by the battle panels: every panel is made of plain scene objects with
// sprites, text fields and touch areas, placed in the panel's own world units.
#include <string>

#include "engine/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_field.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game::ui {

// A white text field whose em is 'em' local units high.
engine::TextField* AddText(engine::World& world, const char* name, engine::SceneObject* parent,
                           engine::Vector3 at, float em = 0.2f,
                           engine::TextAnchor anchor = engine::TextAnchor::MIDDLE_CENTER);

// The same showing the text of 'textID' in the current language, read again each time the
// field is enabled (its panel shown), so a change of language reaches it; wrapped to lines of at
// most maxSymbols symbols when that is above 0.
engine::TextField* AddTranslatedText(engine::World& world, const char* name, engine::SceneObject* parent,
                                     const std::string& textID, engine::Vector3 at, float em = 0.2f,
                                     engine::TextAnchor anchor = engine::TextAnchor::MIDDLE_CENTER,
                                     int maxSymbols = 0);

// A child object showing the sprite at 'path' (nothing when the file is missing).
engine::SpriteRenderer* AddSpriteObject(engine::World& world, const char* name, engine::SceneObject* parent,
                                        const std::string& path, engine::Vector3 at);

}  // namespace game::ui
