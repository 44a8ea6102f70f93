#pragma once
// Builders shared by the build menus and the turret panels: a modal panel (a dimmed backdrop
// that keeps taps off the map, and a plate), its kind rows and its round icon buttons. Sizes
// are in the panels' units, which are world units at zoom 1 (the view is 16 across).
#include <string>

#include "engine/math.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_field.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "game/ui/battle/battle_button.h"

namespace game::ui {

// Touch targets of at least 7 mm on a 6-inch phone: 16 units span about 75 mm at zoom 1.
constexpr float kSmallestTouchSize = 1.5f;

// A hidden panel under 'panels' at depth z: a backdrop over the whole view and, in front of it,
// the plate art at 'platePath'. Returns the panel's root; its children go on the plate.
engine::SceneObject* AddModalPanel(engine::World& world, engine::SceneObject* panels, const char* name,
                                   const std::string& platePath, float z);

// A round icon button with its label (the text of labelID, none when empty) below; the touch
// area takes in both.
BattleButton* AddIconButton(engine::World& world, engine::SceneObject* parent, const char* name,
                            const std::string& iconPath, const std::string& labelID, engine::Vector3 at);

// One kind's row of a build menu: its picture, name (the text of titleID) and price on a light
// plate.
BattleButton* AddKindRow(engine::World& world, engine::SceneObject* parent, const std::string& name,
                         engine::SpritePtr picture, const std::string& titleID, int price,
                         engine::Vector3 at);

// Scales the renderer's object so that the sprite's longer side is 'size' units; nothing
// without a sprite.
void FitSprite(engine::SpriteRenderer* renderer, float size);

// Dark text, as the outlines are, for light plates.
constexpr engine::Color kTextOnLightColor{0.12f, 0.14f, 0.19f, 1.0f};
// Light text for the dark plates.
constexpr engine::Color kTextOnDarkColor{0.85f, 0.87f, 0.9f, 1.0f};

}  // namespace game::ui
