/*
 * Builds the language screen as two columns of entries filled from the kLanguages table, with a
 * selection marker and a Back button. Each entry carries its own languageButton holding a language
 * id; a click stores that id in the profile and switches to this same screen through the names
 * holder, where the builder registers it. The LanguageScreen component keeps the marker and the
 * entries.
 */
#include "game/ui/menu/language_screen.h"

#include <string>

#include "engine/input/touch_area.h"
#include "game/core/names_holder.h"
#include "game/text/languages.h"
#include "game/ui/battle/back_button.h"
#include "game/ui/battle/ui_building.h"
#include "game/ui/menu/language_button.h"
#include "game/ui/menu/menu_building.h"
#include "game/ui/menu/menu_manager.h"

namespace game {
namespace {

// Two columns of 8 hold 16 entries; a seventeenth would land on top of the ninth.
constexpr std::size_t kPerColumn = 8;
constexpr float kTitleY = 8.6f;
// The eighth row lies at 6.6 - 7 * 1.6 = -4.6, still above the Back button.
constexpr float kColumnX = 3.4f, kFirstY = 6.6f, kStep = 1.6f, kEntryEm = 0.5f;
// Slightly smaller than the spacing of the entries (1.6 down, 6.8 across), so neighbouring touch
// areas do not overlap.
constexpr engine::Vector2 kEntryTouch{6.2f, 1.55f};
constexpr float kBackY = -7.6f;

}  // namespace

void LanguageScreen::BackButonClicked() {
    NamesHolder* names = NamesHolder::Instance();
    if (MenuManager* manager = MenuManager::Instance(); manager && names)
        manager->SwitchScreenToThis(names->preferencesScreen.Get(), true);
}

engine::SceneObject* BuildLanguageScreen(engine::World& world, engine::SceneObject* holder,
                                         NamesHolder& names) {
    engine::SceneObject* screen = menu_ui::AddScreen(world, holder, "LanguagesScreen");
    names.languagesScreen = screen;
    auto* languages = screen->AddComponent<LanguageScreen>();
    ui::AddSpriteObject(world, "Plate", screen, "Textures/UI/Menu/SidePlate", {0, 0, 0});
    menu_ui::AddTitle(world, screen, "language", kTitleY);
    // Its depth of -0.015 puts the marker in front of the screen's plate at 0 but behind the
    // entries at -0.02.
    engine::SpriteRenderer* marker = ui::AddSpriteObject(
        world, "SelectionSprite", screen, "Textures/UI/Menu/LanguageMarker", {0, kFirstY, -0.015f});
    languages->selectionSprite = &marker->gameObject();
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        // The object name, the text key and the button all use the id from the table, not the
        // index, so reordering the table moves entries without changing what they select.
        const int id = kLanguages[i].languageID;
        engine::SceneObject* entry = world.CreateObject("Language" + std::to_string(id), screen);
        // Index 9, for example, goes to the right column, row 9 % 8 = 1, at height 5.0.
        const float x = i < kPerColumn ? -kColumnX : kColumnX;
        entry->transform().SetLocalPosition(
            {x, kFirstY - kStep * static_cast<float>(i % kPerColumn), -0.02f});
        entry->AddComponent<engine::TouchArea>()->size = kEntryTouch;
        ui::AddSpriteObject(world, "Plate", entry, "Textures/UI/Menu/LanguageEntry", {0, 0, 0});
        menu_ui::AddTranslatedText(world, "Name", entry, "languageName" + std::to_string(id), {0, 0, -0.01f},
                                   kEntryEm);
        auto* button = entry->AddComponent<languageButton>();
        button->thisButtonLanguageID = id;
        BindButton(*entry->AddComponent<BattleButton>(), *button, &languageButton::ClickOnThisButton);
        // Holds the entry objects, not their text children, in table order; an index into it is
        // not a language id.
        languages->arrayOfTexts.push_back(entry);
    }
    BattleButton* back = menu_ui::AddWideButton(world, screen, "Back", "Textures/UI/Menu/IconBack", "back",
                                                {0, kBackY, -0.02f});
    BindButton(*back, *languages, &LanguageScreen::BackButonClicked);
    back->gameObject().AddComponent<BackButton>();
    return screen;
}

}  // namespace game
