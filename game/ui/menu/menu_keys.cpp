/*
 * Polls the two keys once per frame and turns a press into at most one action, tried in a fixed
 * order.
 */
#include "game/ui/menu/menu_keys.h"

#include "engine/input/input.h"
#include "game/core/names_holder.h"
#include "game/ui/battle/back_button.h"
#include "game/ui/menu/main_menu.h"
#include "game/ui/menu/menu_manager.h"

namespace game {

void MenuKeys::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (!Input::GetKeyDown(KeyCode::ESCAPE) && !Input::GetKeyDown(KeyCode::BACK)) return;
    MenuManager* manager = MenuManager::ExistingInstance();
    NamesHolder* names = NamesHolder::ExistingInstance();
    // During a fade activeScreen() already names the coming screen, so a press then would act on a
    // screen not shown yet.
    if (!manager || !names || manager->TransitionIsRunning()) return;
    engine::SceneObject* active = manager->activeScreen();
    if (!active || active == names->battleScreen.Get()) return;
    // Tried before the screens, so one press never does both.
    if (BackButton* back = BackButton::Frontmost()) {
        back->Press();
    } else if (active == names->menuScreen2.Get()) {
        manager->MenuSecondScreenBackButton();
    } else if (active == names->mainMenuScreen.Get()) {
        if (MainMenu* menu = MainMenu::ExistingInstance()) menu->QuitGameButtonClicked();
    }
}

}  // namespace game
