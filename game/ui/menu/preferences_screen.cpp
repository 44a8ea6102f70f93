/*
 * Builds the settings screen and answers its buttons. A press lands in a PreferencesScreen method,
 * which changes the GameData profile or asks MenuManager for another screen. The sound and music
 * switches go through the manager to show this same screen again, while a difficulty choice moves
 * the highlight and saves directly. BuildPreferencesScreen has to fill the component's references
 * first, since ShowCorrectDifficultyButton finds the buttons, the highlight and the language text
 * through them.
 */
#include "game/ui/menu/preferences_screen.h"

#include <string>

#include "engine/analytics.h"
#include "engine/input/touch_area.h"
#include "engine/render/text_field.h"
#include "game/core/game_data.h"
#include "game/core/names_holder.h"
#include "game/text/translation_data.h"
#include "game/ui/battle/back_button.h"
#include "game/ui/battle/build_menu_building.h"
#include "game/ui/battle/ui_building.h"
#include "game/ui/menu/menu_building.h"
#include "game/ui/menu/menu_manager.h"

namespace game {
namespace {

constexpr float kTitleY = 8.6f;
// A switch row: its label at the left, the box at the right, the whole row a touch target.
constexpr float kSoundY = 5.6f, kMusicY = 3.4f;
constexpr float kRowLabelX = -5.4f, kRowEm = 0.62f, kBoxX = 4.6f, kBoxSize = 1.3f;
// Centred on the row, this reaches from -6.2 to 6.2 and so covers both label and box. The rows are
// 2.2 apart and 1.9 high, which leaves 0.3 between the two targets.
constexpr engine::Vector2 kRowTouch{12.4f, 1.9f};
constexpr float kDifficultyLabelY = 1.1f, kDifficultyY = -0.6f, kChoiceStep = 4.3f, kChoiceEm = 0.5f;
constexpr float kLanguageY = -3.4f, kLanguageNameY = -4.75f, kLanguageNameEm = 0.45f;
constexpr float kBackY = -7.6f;

// Asks the manager for the screen already showing, so that it is shown again with the changed
// switch. The moves to other screens pass true as the last argument, this one false.
void ShowSettingAgain() {
    NamesHolder* names = NamesHolder::Instance();
    if (MenuManager* manager = MenuManager::Instance(); manager && names)
        manager->SwitchScreenToThis(names->preferencesScreen.Get(), false);
}

}  // namespace

void PreferencesScreen::BackButtonPressed() {
    NamesHolder* names = NamesHolder::Instance();
    if (MenuManager* manager = MenuManager::Instance(); manager && names)
        manager->SwitchScreenToThis(names->mainMenuScreen.Get(), true);
}

void PreferencesScreen::LanguageButtonPressed() {
    NamesHolder* names = NamesHolder::Instance();
    if (MenuManager* manager = MenuManager::Instance(); manager && names)
        manager->SwitchScreenToThis(names->languagesScreen.Get(), true);
}

// With no profile nothing is toggled, yet the screen is still shown again. Saving is left to that
// step, unlike in ChooseDifficulty.
void PreferencesScreen::SoundButtonPressed() {
    if (GameData* profile = GameData::Instance()) profile->soundIsOn = !profile->soundIsOn;
    ShowSettingAgain();
}

void PreferencesScreen::MusicButtonPressed() {
    if (GameData* profile = GameData::Instance()) profile->musicIsOn = !profile->musicIsOn;
    ShowSettingAgain();
}

void PreferencesScreen::ClickOnEasy() { ChooseDifficulty(1, "ClickOnEasyDifficulty"); }
void PreferencesScreen::ClickOnMedium() { ChooseDifficulty(0, "ClickOnMediumDifficulty"); }
void PreferencesScreen::ClickOnHard() { ChooseDifficulty(2, "ClickOnHardDifficulty"); }

// Without a profile the press has no effect and no analytics event is sent. The profile must
// change before ShowCorrectDifficultyButton runs, because that method reads the choice back from
// generalInt2.
void PreferencesScreen::ChooseDifficulty(int difficulty, const char* analyticsEvent) {
    GameData* profile = GameData::Instance();
    if (!profile) return;
    profile->generalInt2 = difficulty;
    engine::Analytics::CustomEvent(analyticsEvent);
    ShowCorrectDifficultyButton();
    // Written at once, so a choice is never lost to a quit before the next save.
    profile->SaveGameData3AndPrimary();
}

// Brings the highlight and the language name in line with the profile. A missing profile or
// highlight ends it early, so the name is not updated then either.
void PreferencesScreen::ShowCorrectDifficultyButton() {
    GameData* profile = GameData::Instance();
    engine::SceneObject* highlight = difficultyButtonBackground.Get();
    if (!profile || !highlight) return;
    // 1 is easy and 2 is hard; 0 and any other value count as medium.
    const engine::Ref<engine::SceneObject>& chosen = profile->generalInt2 == 1   ? easyButton
                                                     : profile->generalInt2 == 2 ? hardButton
                                                                                 : mediumButton;
    if (engine::SceneObject* button = chosen.Get()) {
        // Only x and y are taken from the button. The highlight keeps its own z, built at -0.015
        // on the screen, and so stays behind the buttons at -0.02, as smaller z is nearer the
        // camera.
        const engine::Vector3 at = button->transform().position();
        highlight->transform().SetPosition({at.x, at.y, highlight->transform().position().z});
    }
    // The text ID is put together from the number, so a languageID of 10 looks up
    // "languageName10".
    if (engine::SceneObject* name = languageNameText.Get())
        if (auto* field = name->GetComponent<engine::TextField>())
            field->SetText(TranslationData::Translate("languageName" + std::to_string(profile->languageID)));
}

engine::SceneObject* BuildPreferencesScreen(engine::World& world, engine::SceneObject* holder,
                                            NamesHolder& names) {
    engine::SceneObject* screen = menu_ui::AddScreen(world, holder, "PreferencesScreen");
    names.preferencesScreen = screen;
    auto* preferences = screen->AddComponent<PreferencesScreen>();
    ui::AddSpriteObject(world, "Plate", screen, "Textures/UI/Menu/SidePlate", {0, 0, 0});
    menu_ui::AddTitle(world, screen, "preferences", kTitleY);

    // Builds one switch row and stores its box object in the reference passed in, names.soundBox
    // or names.musicBox, so that the box can be reached from outside this function. The object's
    // name is also what a tap-button order searches for, so renaming a row breaks scripts that use
    // it.
    auto row = [&](const char* name, const char* icon, const char* textID, float y,
                   void (PreferencesScreen::*operation)(), engine::Ref<engine::SceneObject>& box) {
        engine::SceneObject* object = world.CreateObject(name, screen);
        object->transform().SetLocalPosition({0, y, -0.02f});
        object->AddComponent<engine::TouchArea>()->size = kRowTouch;
        ui::FitSprite(ui::AddSpriteObject(world, "Icon", object, icon, {kRowLabelX, 0, -0.01f}), 1.0f);
        menu_ui::AddTranslatedText(world, "Label", object, textID, {kRowLabelX + 0.9f, 0, -0.01f}, kRowEm,
                                   engine::TextAnchor::MIDDLE_LEFT);
        engine::SpriteRenderer* boxSprite =
            ui::AddSpriteObject(world, "Box", object, "Textures/UI/MenuBoxEmpty", {kBoxX, 0, -0.01f});
        ui::FitSprite(boxSprite, kBoxSize);
        box = &boxSprite->gameObject();
        BindButton(*object->AddComponent<BattleButton>(), *preferences, operation);
    };
    row("Sound", "Textures/UI/Menu/IconSound", "sound", kSoundY, &PreferencesScreen::SoundButtonPressed,
        names.soundBox);
    row("Music", "Textures/UI/Menu/IconMusic", "music", kMusicY, &PreferencesScreen::MusicButtonPressed,
        names.musicBox);

    menu_ui::AddTranslatedText(world, "DifficultyLabel", screen, "difficulty", {0, kDifficultyLabelY, -0.02f},
                               kRowEm);
    // Stands behind the middle button, medium, until ShowCorrectDifficultyButton moves it.
    engine::SpriteRenderer* highlight = ui::AddSpriteObject(
        world, "DifficultyHighlight", screen, "Textures/UI/Menu/ChoiceHighlight", {0, kDifficultyY, -0.015f});
    preferences->difficultyButtonBackground = &highlight->gameObject();
    struct Choice {
        const char* name;
        const char* textID;
        void (PreferencesScreen::*operation)();
        engine::Ref<engine::SceneObject> PreferencesScreen::*field;
    };
    const Choice choices[] = {
        {"Easy", "easy", &PreferencesScreen::ClickOnEasy, &PreferencesScreen::easyButton},
        {"Medium", "medium", &PreferencesScreen::ClickOnMedium, &PreferencesScreen::mediumButton},
        {"Hard", "hard", &PreferencesScreen::ClickOnHard, &PreferencesScreen::hardButton}};
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* button = world.CreateObject(choices[i].name, screen);
        // Subtracting 1 centres the group: the buttons stand at x -4.3, 0 and 4.3. With touch
        // areas 4.0 wide, 0.3 stays free between neighbours.
        button->transform().SetLocalPosition({kChoiceStep * static_cast<float>(i - 1), kDifficultyY, -0.02f});
        button->AddComponent<engine::TouchArea>()->size = {4.0f, 1.5f};
        ui::AddSpriteObject(world, "Plate", button, "Textures/UI/Menu/ChoiceButton", {0, 0, 0});
        menu_ui::AddTranslatedText(world, "Label", button, choices[i].textID, {0, 0, -0.01f}, kChoiceEm);
        BindButton(*button->AddComponent<BattleButton>(), *preferences, choices[i].operation);
        // Both the highlight and the choose-difficulty order find the button through this field.
        preferences->*(choices[i].field) = button;
    }
    BindButton(*menu_ui::AddWideButton(world, screen, "Language", "Textures/UI/Menu/IconLanguage", "language",
                                       {0, kLanguageY, -0.02f}),
               *preferences, &PreferencesScreen::LanguageButtonPressed);
    // Gets no text here; ShowCorrectDifficultyButton fills it in.
    engine::TextField* languageName =
        ui::AddText(world, "LanguageName", screen, {0, kLanguageNameY, -0.02f}, kLanguageNameEm);
    languageName->SetColor(menu_ui::kNoteText);
    preferences->languageNameText = &languageName->gameObject();
    BattleButton* back = menu_ui::AddWideButton(world, screen, "Back", "Textures/UI/Menu/IconBack", "back",
                                                {0, kBackY, -0.02f});
    BindButton(*back, *preferences, &PreferencesScreen::BackButtonPressed);
    back->gameObject().AddComponent<BackButton>();
    return screen;
}

}  // namespace game
