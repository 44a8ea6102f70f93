/*
 * Builds one menu page under the holder from top to bottom: logo, title, two level places and a
 * wide back button. The places hold no buttons themselves; each carries a level id in a
 * placeholder component and is recorded in NamesHolder, as is the screen, so that other code can
 * find them.
 */
#include "game/ui/menu/second_menu_screen.h"

#include <string>

#include "game/core/names_holder.h"
#include "game/ui/battle/build_menu_building.h"
#include "game/ui/battle/ui_building.h"
#include "game/ui/menu/menu_building.h"
#include "game/ui/menu/menu_button_placeholder.h"
#include "game/ui/menu/menu_manager.h"

namespace game {
namespace {

constexpr float kLogoY = 11.4f, kLogoWidth = 11.5f;
constexpr float kTitleY = 8.6f;
constexpr float kFirstCardY = 4.6f, kCardStep = 5.6f;
constexpr float kBackY = -5.9f;

}  // namespace

engine::SceneObject* BuildSecondMenuScreen(engine::World& world, engine::SceneObject* holder,
                                           NamesHolder& names) {
    engine::SceneObject* screen = menu_ui::AddScreen(world, holder, "MenuScreen2");
    names.menuScreen2 = screen;
    ui::FitSprite(ui::AddSpriteObject(world, "Logo", screen, "Textures/UI/Menu/Logo", {0, kLogoY, -0.01f}),
                  kLogoWidth);
    menu_ui::AddTitle(world, screen, "moreLevels", kTitleY);
    for (int level = 3; level < 5; ++level) {
        engine::SceneObject* place = world.CreateObject("LevelPlace" + std::to_string(level), screen);
        // Level 3 sits at 4.6 and level 4 one step lower, at 4.6 - 5.6 = -1.0, which leaves room
        // above the back button at -5.9.
        place->transform().SetLocalPosition(
            {0, kFirstCardY - kCardStep * static_cast<float>(level - 3), -0.02f});
        place->AddComponent<MenuButtonPlaceholder>()->levelID = level;
        names.levelButtonPlaceholderArray[static_cast<std::size_t>(level)] = place;
    }
    BattleButton* back = menu_ui::AddWideButton(world, screen, "Back", "Textures/UI/Menu/IconBack",
                                                "firstLevels", {0, kBackY, -0.02f});
    back->onTap = [] {
        // The manager is looked up at each tap, so a tap without one does nothing.
        if (MenuManager* manager = MenuManager::Instance()) manager->MenuSecondScreenBackButton();
    };
    return screen;
}

}  // namespace game
