#pragma once
// Builders shared by the menu screens. A screen is a plain scene object under the menu screens'
// holder (which hangs under the camera), laid out in a column 16 units wide and 28.4 high, the
// view of a phone at zoom 1; on a wider screen the column stays in the middle and the backdrop
// covers the rest. Texts with a text id show it in the current language each time their screen
// is shown.
#include <string>

#include "engine/math.h"
#include "engine/render/text_field.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "game/ui/battle/battle_button.h"

namespace game::menu_ui {

// The column every screen is laid out in, and its half height.
constexpr float kColumnWidth = 16;
constexpr float kHalfHeight = 14.2f;

// A hidden screen under 'holder' with the menus' backdrop behind it.
engine::SceneObject* AddScreen(engine::World& world, engine::SceneObject* holder, const char* name);

// A text field showing the text of 'textID' in the current language (re-read whenever the field
// is enabled); wrapped to lines of at most maxSymbols symbols when that is above 0.
engine::TextField* AddTranslatedText(engine::World& world, const char* name, engine::SceneObject* parent,
                                     const std::string& textID, engine::Vector3 at, float em,
                                     engine::TextAnchor anchor = engine::TextAnchor::MIDDLE_CENTER,
                                     int maxSymbols = 0);

// A wide pill button with an icon at its left and a translated label; the touch area covers the
// plate.
BattleButton* AddWideButton(engine::World& world, engine::SceneObject* parent, const char* name,
                            const std::string& iconPath, const std::string& textID, engine::Vector3 at);

// A round icon button with a translated label under it.
BattleButton* AddRoundButton(engine::World& world, engine::SceneObject* parent, const char* name,
                             const std::string& iconPath, const std::string& textID, engine::Vector3 at);

// A translated title at the top of a side plate.
engine::TextField* AddTitle(engine::World& world, engine::SceneObject* parent, const std::string& textID,
                            float y);

// Light text for the dark plates, as the battle's panels have it.
constexpr engine::Color kLightText{0.92f, 0.94f, 0.96f, 1};
// Dimmer light text for notes.
constexpr engine::Color kNoteText{0.72f, 0.76f, 0.82f, 1};
// Dark text for the light plates.
constexpr engine::Color kDarkText{0.12f, 0.14f, 0.19f, 1};

}  // namespace game::menu_ui
