#include "game/ui/battle/zoom_button.h"

#include "engine/input/touch_area.h"
#include "game/core/battle_data.h"
#include "game/core/names_holder.h"
#include "game/level/battle_level_creator.h"
#include "game/ui/battle/battle_button.h"
#include "game/ui/battle/build_menu_building.h"
#include "game/ui/battle/ui_building.h"

namespace game {
namespace {

// Third row of the top panel, at its right edge; a square touch target above the smallest size.
constexpr float kButtonX = 7.0f;
constexpr float kButtonY = BattleLevelCreator::kTopPanelTopEdge - 4.1f;
constexpr float kButtonSize = 1.6f;
static_assert(kButtonSize >= ui::kSmallestTouchSize);

}  // namespace

void ZoomButton::ClickOnTheButton() {
    if (BattleData* battle = BattleData::Instance()) battle->SetZoom(1);
}

engine::SceneObject* BuildZoomButton(engine::World& world, NamesHolder& names) {
    engine::SceneObject* topPanel = names.battleScreenTopMenuPanel.Get();
    engine::SceneObject* zoomButton = world.CreateObject("ZoomButton", topPanel);
    // In front of the top panel's strip, in its plane.
    zoomButton->transform().SetLocalPosition({kButtonX, kButtonY, -0.01f});
    zoomButton->AddComponent<engine::TouchArea>()->size = {kButtonSize, kButtonSize};
    ui::FitSprite(ui::AddSpriteObject(world, "Icon", zoomButton, "Textures/UI/ZoomButton", {0, 0, -0.01f}),
                  kButtonSize);
    auto* button = zoomButton->AddComponent<ZoomButton>();
    BindButton(*zoomButton->AddComponent<BattleButton>(), *button, &ZoomButton::ClickOnTheButton);
    zoomButton->SetActive(false);
    names.battleScreenZoomButton = zoomButton;
    return zoomButton;
}

}  // namespace game
