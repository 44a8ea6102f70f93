#include "game/ui/battle/turret_info_panel.h"

#include "engine/input/touch_area.h"
#include "game/core/names_holder.h"
#include "game/core/z_positions.h"
#include "game/ui/battle/back_button.h"
#include "game/ui/battle/bot_info_panel_close.h"
#include "game/ui/battle/build_menu_building.h"
#include "game/ui/battle/ui_building.h"

namespace game {
namespace {

// The plate, 1360 x 1200 art, centred in the view: the name on top with the close button at
// the right, the picture, the description below it.
constexpr engine::Vector3 kNameAt{0, 4.7f, -0.01f};
constexpr float kNameEm = 0.75f;
constexpr engine::Vector3 kCloseAt{5.6f, 4.75f, -0.01f};
constexpr engine::Vector2 kCloseTouchSize{2.0f, 2.0f};
constexpr float kCloseIconSize = 1.5f;
constexpr engine::Vector3 kPictureAt{0, 1.5f, -0.01f};
constexpr float kPictureSize = 3.6f;
constexpr engine::Vector3 kDescriptionAt{0, -1.2f, -0.01f};
constexpr float kDescriptionEm = 0.5f;

}  // namespace

engine::SceneObject* BuildTurretInfoPanel(engine::World& world, engine::SceneObject* panels,
                                          NamesHolder& names) {
    // In front of the turret and upgrade panels it may be opened from.
    engine::SceneObject* panel = ui::AddModalPanel(
        world, panels, "TurretInfoPanel", "Textures/UI/TurretInfoPanel", ZPositions::battleInterface - 0.4f);
    names.turretInfoPanel = panel;

    names.turretInfoPanelName = ui::AddText(world, "Name", panel, kNameAt, kNameEm);
    names.turretInfoPanelName->SetColor(ui::kTextOnDarkColor);
    engine::SceneObject* picture = world.CreateObject("Picture", panel);
    picture->transform().SetLocalPosition(kPictureAt);
    // The turret pictures are 1.6 tiles; shown at this scale they fill the picture's place.
    picture->transform().SetLocalScale({kPictureSize / 1.6f, kPictureSize / 1.6f, 1});
    names.turretInfoPanelSpriteRenderer = picture->AddComponent<engine::SpriteRenderer>();
    names.turretInfoPanelDescriptionText = ui::AddText(world, "Description", panel, kDescriptionAt,
                                                       kDescriptionEm, engine::TextAnchor::UPPER_CENTER);
    names.turretInfoPanelDescriptionText->SetColor(ui::kTextOnDarkColor);

    engine::SceneObject* close = world.CreateObject("Close", panel);
    close->transform().SetLocalPosition(kCloseAt);
    close->AddComponent<engine::TouchArea>()->size = kCloseTouchSize;
    close->AddComponent<BotInfoPanelClose>();
    close->AddComponent<BackButton>();
    ui::FitSprite(ui::AddSpriteObject(world, "Icon", close, "Textures/UI/MenuButtonCancel", {0, 0, -0.01f}),
                  kCloseIconSize);
    return panel;
}

}  // namespace game
