/*
 * Shared building blocks for the battle's menus: a modal panel with a dimmed backdrop, an icon
 * button with a label, and a wide row for one kind with its picture, name and price. Each builder
 * keeps the touch area on an unscaled object and scales only child sprites, so touch sizes stay in
 * the parent's units whatever the art measures. Both button builders return the BattleButton
 * component they add, which gives the caller access to the finished button.
 */
#include "game/ui/battle/build_menu_building.h"

#include <algorithm>

#include "engine/input/touch_area.h"
#include "engine/render/sprite_loader.h"
#include "game/ui/battle/modal_panel.h"
#include "game/ui/battle/ui_building.h"

namespace game::ui {
namespace {

// The backdrop covers any screen shape at any zoom (the panels scale with the zoom) and dims
// the battle behind the panel.
constexpr engine::Vector2 kBackdropSize{80, 120};
constexpr engine::Color kBackdropColor{0, 0, 0, 0.45f};

// Icon buttons: the icon, its label below, and the touch area over both.
constexpr float kIconSize = 1.8f;
constexpr float kLabelY = -1.3f;
constexpr float kLabelEm = 0.42f;
constexpr engine::Vector2 kIconButtonTouch{2.4f, 2.9f};
// The area is shifted down to take in the label: it reaches from 1.1 to -1.8, while the icon ends
// at -0.9 and the label is centred at -1.3.
constexpr float kIconButtonTouchY = -0.35f;

// Kind rows, 1240 x 260 art: picture at the left, name beside it, price at the right.
constexpr engine::Vector2 kRowSize{12.4f, 2.6f};
// The tint of the light row plate, as the production panel's buttons have it.
constexpr engine::Color kRowColor{0.5803922f, 0.5686275f, 0.5372549f, 1.0f};
constexpr float kPictureX = -5.0f, kPictureSize = 2.1f;
constexpr float kTitleX = -3.6f, kTitleEm = 0.6f;
// The icon covers 3.55 to 4.25, so the price starts just after it and has 1.8 units before the
// row's right edge at 6.2.
constexpr float kEnergyIconX = 3.9f, kEnergyIconSize = 0.7f;
constexpr float kPriceX = 4.4f, kPriceEm = 0.65f;

}  // namespace

// Scales evenly by the longer side, so proportions are kept: a 2 x 1 sprite fitted to 1.8 gets
// scale 0.9 and is drawn 1.8 x 0.9. The scale is set, not multiplied, so a repeated call gives the
// same result. A missing sprite or one of zero size leaves the scale alone, which avoids a
// division by zero.
void FitSprite(engine::SpriteRenderer* renderer, float size) {
    const engine::SpritePtr& sprite = renderer ? renderer->sprite() : nullptr;
    if (!sprite) return;
    engine::Vector2 extent = sprite->WorldSize();
    float longer = std::max(extent.x, extent.y);
    if (longer > 0) renderer->transform().SetLocalScale({size / longer, size / longer, 1});
}

engine::SceneObject* AddModalPanel(engine::World& world, engine::SceneObject* panels, const char* name,
                                   const std::string& platePath, float z) {
    engine::SceneObject* panel = world.CreateObject(name, panels);
    panel->transform().SetLocalPosition({0, 0, z});
    panel->AddComponent<ModalPanel>();

    engine::SceneObject* backdrop = world.CreateObject("Backdrop", panel);
    // A larger z lies further back, so the backdrop is behind the plate and whatever the caller
    // adds at z 0 or in front.
    backdrop->transform().SetLocalPosition({0, 0, 0.05f});
    backdrop->AddComponent<engine::TouchArea>()->size = kBackdropSize;
    engine::SpriteRenderer* dim = AddSpriteObject(world, "Dim", backdrop, "Textures/UI/MenuBackdrop", {});
    dim->SetColor(kBackdropColor);
    if (const engine::SpritePtr& sprite = dim->sprite()) {
        engine::Vector2 extent = sprite->WorldSize();
        // Width and height are stretched separately, since a flat dimming layer has no proportions
        // to keep: a 4 x 4 sprite gets scale 20 x 30.
        if (extent.x > 0 && extent.y > 0)
            dim->transform().SetLocalScale({kBackdropSize.x / extent.x, kBackdropSize.y / extent.y, 1});
    }

    AddSpriteObject(world, "Plate", panel, platePath, {});
    // The panel starts hidden; whoever opens it has to activate it.
    panel->SetActive(false);
    return panel;
}

BattleButton* AddIconButton(engine::World& world, engine::SceneObject* parent, const char* name,
                            const std::string& iconPath, const std::string& labelID, engine::Vector3 at) {
    engine::SceneObject* button = world.CreateObject(name, parent);
    button->transform().SetLocalPosition(at);
    auto* area = button->AddComponent<engine::TouchArea>();
    area->size = kIconButtonTouch;
    area->offset = {0, kIconButtonTouchY};
    FitSprite(AddSpriteObject(world, "Icon", button, iconPath, {0, 0, -0.01f}), kIconSize);
    // An empty label ID gives a plain text field with no translation key, for a label whose text
    // is set by other means.
    engine::TextField* text =
        labelID.empty() ? AddText(world, "Label", button, {0, kLabelY, -0.01f}, kLabelEm)
                        : AddTranslatedText(world, "Label", button, labelID, {0, kLabelY, -0.01f}, kLabelEm);
    text->SetColor(kTextOnDarkColor);
    return button->AddComponent<BattleButton>();
}

BattleButton* AddKindRow(engine::World& world, engine::SceneObject* parent, const std::string& name,
                         engine::SpritePtr picture, const std::string& titleID, int price,
                         engine::Vector3 at) {
    engine::SceneObject* row = world.CreateObject(name, parent);
    row->transform().SetLocalPosition(at);
    row->AddComponent<engine::TouchArea>()->size = kRowSize;
    AddSpriteObject(world, "Plate", row, "Textures/UI/BuildMenuRow", {})->SetColor(kRowColor);

    engine::SceneObject* pictureObject = world.CreateObject("Picture", row);
    pictureObject->transform().SetLocalPosition({kPictureX, 0, -0.01f});
    auto* pictureSprite = pictureObject->AddComponent<engine::SpriteRenderer>();
    pictureSprite->SetSprite(std::move(picture));
    FitSprite(pictureSprite, kPictureSize);

    engine::TextField* titleText = AddTranslatedText(world, "Name", row, titleID, {kTitleX, 0, -0.01f},
                                                     kTitleEm, engine::TextAnchor::MIDDLE_LEFT);
    titleText->SetColor(kTextOnLightColor);
    FitSprite(AddSpriteObject(world, "EnergyIcon", row, "Textures/UI/EnergyIcon", {kEnergyIconX, 0, -0.01f}),
              kEnergyIconSize);
    engine::TextField* priceText =
        AddText(world, "Price", row, {kPriceX, 0, -0.01f}, kPriceEm, engine::TextAnchor::MIDDLE_LEFT);
    // The price is written once, when the row is built; a later change of price does not reach
    // this text by itself.
    priceText->SetText(std::to_string(price));
    priceText->SetColor(kTextOnLightColor);
    return row->AddComponent<BattleButton>();
}

}  // namespace game::ui
