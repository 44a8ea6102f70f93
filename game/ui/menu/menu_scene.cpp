/*
 * Assembles the menu part of the scene in one pass. A holder object under the camera carries the
 * screens and panels, and the builders receive names so that other code can find what they make.
 * The manager is created last, when the screens it switches between are already there.
 */
#include "game/ui/menu/menu_scene.h"

#include "game/core/names_holder.h"
#include "game/ui/menu/black_object_for_transitions.h"
#include "game/ui/menu/credits_panel.h"
#include "game/ui/menu/language_screen.h"
#include "game/ui/menu/level_unlocks.h"
#include "game/ui/menu/load_game_or_start_new_screen.h"
#include "game/ui/menu/main_menu.h"
#include "game/ui/menu/menu_dust.h"
#include "game/ui/menu/menu_keys.h"
#include "game/ui/menu/menu_manager.h"
#include "game/ui/menu/preferences_screen.h"
#include "game/ui/menu/quit_game_panel.h"
#include "game/ui/menu/rate_game_panel.h"
#include "game/ui/menu/second_menu_screen.h"

namespace game {
namespace {

// On the plane of the battle's panels, 100 units in front of the camera.
constexpr float kHolderZ = 100;

}  // namespace

void BuildMenuScreens(engine::World& world, engine::SceneObject* camera, NamesHolder& names,
                      const LinkTargets& links) {
    engine::SceneObject* holder = world.CreateObject("MenuScreens", camera);
    holder->transform().SetLocalPosition({0, 0, kHolderZ});
    names.menuScreensHolder = holder;
    BuildMenuDust(world, holder, names);
    BuildMainMenuScreen(world, holder, names, links);
    BuildSecondMenuScreen(world, holder, names);
    BuildPreferencesScreen(world, holder, names);
    BuildLanguageScreen(world, holder, names);
    BuildCreditsScreen(world, holder, names, links);
    BuildLoadGameOrStartNewScreen(world, holder, names);
    BuildQuitGamePanel(world, holder, names);
    // With an empty store page no rate panel is built and names.rateGamePanel is not set here, so
    // code using it must expect it to be absent.
    if (!links.storePage.empty()) BuildRateGamePanel(world, holder, names, links.storePage);
    holder->AddComponent<MenuKeys>();
    // The fade hangs directly under the camera, not under the holder, so hiding the holder would
    // not hide it.
    BuildBlackTransition(world, camera, names);
    world.CreateObject("LevelUnlocks")->AddComponent<LevelUnlocks>();
    world.CreateObject("MenuManager")->AddComponent<MenuManager>();
}

}  // namespace game
