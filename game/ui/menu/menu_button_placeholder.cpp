/*
 * Turns a level's placeholder into a working button in one call, writing the result into a slot
 * that MenuManager::CreateLevelButtons has sized beforehand.
 */
#include "game/ui/menu/menu_button_placeholder.h"

#include "engine/render/sprite_renderer.h"
#include "engine/world.h"
#include "game/core/names_holder.h"
#include "game/core/prefabs_and_textures.h"
#include "game/ui/menu/menu_button.h"

namespace game {

void MenuButtonPlaceholder::CreateButton() {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    NamesHolder* names = NamesHolder::Instance();
    const engine::Template* prefab = catalogue ? catalogue->GetMenuButtonPrefab() : nullptr;
    if (!prefab || !names) return;
    engine::SceneObject* button = gameObject().world().Instantiate(*prefab, {0, 0, 0});
    button->transform().SetParent(&gameObject(), false);
    button->transform().SetLocalPosition({0, 0, 0});
    auto* menuButton = button->GetComponent<MenuButton>();
    // Set before the picture is loaded below, so that call works with this level's number and not
    // the default 0.
    if (menuButton) menuButton->levelID = levelID;
    // An ID outside the array still gets its button, but no slot, so the menu's refresh never
    // reaches it.
    if (levelID >= 0 && static_cast<std::size_t>(levelID) < names->levelButtonArray.size())
        names->levelButtonArray[static_cast<std::size_t>(levelID)] = button;
    if (menuButton) menuButton->LoadProperBackgroundPicture();
    if (engine::SceneObject* picture = spriteObject.Get())
        if (auto* renderer = picture->GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(false);
}

}  // namespace game
