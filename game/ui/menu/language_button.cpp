#include "game/ui/menu/language_button.h"

#include "game/core/game_data.h"
#include "game/core/names_holder.h"
#include "game/ui/menu/menu_manager.h"

namespace game {

void languageButton::ClickOnThisButton() {
    GameData* profile = GameData::Instance();
    NamesHolder* names = NamesHolder::Instance();
    MenuManager* manager = MenuManager::Instance();
    if (!profile || !names || !manager) return;
    profile->languageID = thisButtonLanguageID;
    // The player's own choice from now on, whatever the system's language.
    profile->languageWasChangedInMenuBefore = true;
    manager->SwitchScreenToThis(names->languagesScreen.Get(), false);
}

}  // namespace game
