/*
 * Assembles the pieces the menu screens share: the hidden screen with its backdrop, light
 * translated texts, and wide and round buttons. Each button is an object with a touch area, its
 * pictures and label as children, and a BattleButton that is returned for the caller to bind.
 * Positions are local to the parent, so a button moves as one piece. Small negative z offsets put
 * pictures and labels in front of their button's origin, while the backdrop lies at positive z
 * behind everything.
 */
#include "game/ui/menu/menu_building.h"

#include <algorithm>

#include "engine/input/touch_area.h"
#include "engine/render/sprite_loader.h"
#include "game/ui/battle/build_menu_building.h"
#include "game/ui/battle/ui_building.h"

namespace game::menu_ui {
namespace {

// The backdrop is drawn wider and higher than any screen shape we run on shows (a 21:9 window in
// landscape is about 64 units across at this height), cropped by the view.
constexpr float kBackdropHeight = 28.6f;
constexpr float kBackdropZ = 0.5f;

// Wide buttons, 640 x 160 art.
constexpr engine::Vector2 kWideSize{6.4f, 1.6f};
constexpr float kWideIconX = -2.45f, kWideIconSize = 1.0f;
constexpr float kWideLabelX = -1.75f, kWideLabelEm = 0.5f;
// Round buttons: the icon and its label under it.
constexpr float kRoundIconSize = 1.7f;
constexpr float kRoundLabelY = -1.25f, kRoundLabelEm = 0.45f;
constexpr engine::Vector2 kRoundTouch{2.6f, 2.9f};
constexpr float kTitleEm = 0.85f;

}  // namespace

engine::SceneObject* AddScreen(engine::World& world, engine::SceneObject* holder, const char* name) {
    engine::SceneObject* screen = world.CreateObject(name, holder);
    engine::SpriteRenderer* backdrop =
        ui::AddSpriteObject(world, "Backdrop", screen, "Textures/UI/Menu/MenuBackground", {0, 0, kBackdropZ});
    // Without a sprite, or with one of no height, the backdrop keeps its own scale and the screen
    // is still usable.
    if (const engine::SpritePtr& sprite = backdrop->sprite()) {
        const engine::Vector2 extent = sprite->WorldSize();
        if (extent.y > 0) {
            const float scale = kBackdropHeight / extent.y;
            // Wide enough for any landscape window: the picture's calm edges stretch sideways.
            const float across = std::max(scale, 64.0f / std::max(extent.x, 0.01f));
            // Height and width scale separately. A picture 16 wide and 28.6 high gets scale 1
            // upward and max(1, 64 / 16) = 4 across; the 0.01 floor keeps a zero width from
            // dividing by zero.
            backdrop->transform().SetLocalScale({across, scale, 1});
        }
    }
    // Switched off before the caller adds anything, so the contents are built while the screen is
    // hidden.
    screen->SetActive(false);
    return screen;
}

engine::TextField* AddTranslatedText(engine::World& world, const char* name, engine::SceneObject* parent,
                                     const std::string& textID, engine::Vector3 at, float em,
                                     engine::TextAnchor anchor, int maxSymbols) {
    engine::TextField* text = ui::AddTranslatedText(world, name, parent, textID, at, em, anchor, maxSymbols);
    text->SetColor(kLightText);
    return text;
}

BattleButton* AddWideButton(engine::World& world, engine::SceneObject* parent, const char* name,
                            const std::string& iconPath, const std::string& textID, engine::Vector3 at) {
    engine::SceneObject* button = world.CreateObject(name, parent);
    button->transform().SetLocalPosition(at);
    button->AddComponent<engine::TouchArea>()->size = kWideSize;
    ui::AddSpriteObject(world, "Plate", button, "Textures/UI/Menu/MenuButtonWide", {0, 0, -0.005f});
    if (!iconPath.empty())
        ui::FitSprite(ui::AddSpriteObject(world, "Icon", button, iconPath, {kWideIconX, 0, -0.01f}),
                      kWideIconSize);
    // With no icon the label moves to the middle of the plate and is anchored by its centre;
    // position and anchor must change together.
    AddTranslatedText(world, "Label", button, textID, {iconPath.empty() ? 0 : kWideLabelX, 0, -0.01f},
                      kWideLabelEm,
                      iconPath.empty() ? engine::TextAnchor::MIDDLE_CENTER : engine::TextAnchor::MIDDLE_LEFT);
    return button->AddComponent<BattleButton>();
}

BattleButton* AddRoundButton(engine::World& world, engine::SceneObject* parent, const char* name,
                             const std::string& iconPath, const std::string& textID, engine::Vector3 at) {
    engine::SceneObject* button = world.CreateObject(name, parent);
    button->transform().SetLocalPosition(at);
    auto* area = button->AddComponent<engine::TouchArea>();
    area->size = kRoundTouch;
    // Shifts the area down to take in the label: it spans 1.1 to -1.8, while the icon ends at
    // -0.85 and the label is centred at -1.25.
    area->offset = {0, -0.35f};
    ui::FitSprite(ui::AddSpriteObject(world, "Icon", button, iconPath, {0, 0, -0.01f}), kRoundIconSize);
    // An empty text id gives a button with no label, but the touch area keeps its size.
    if (!textID.empty())
        AddTranslatedText(world, "Label", button, textID, {0, kRoundLabelY, -0.01f}, kRoundLabelEm);
    return button->AddComponent<BattleButton>();
}

engine::TextField* AddTitle(engine::World& world, engine::SceneObject* parent, const std::string& textID,
                            float y) {
    return AddTranslatedText(world, "Title", parent, textID, {0, y, -0.02f}, kTitleEm);
}

}  // namespace game::menu_ui
