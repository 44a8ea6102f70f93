/*
 * Runs the main menu's two timed hints, opens the screens its buttons lead to, and builds the
 * screen itself. The builder registers the screen, the three card places and the way to more
 * levels in the names holder, and the hints later find their targets there. Each frame Update
 * advances two separate timers, one for the play hint and one for the other-games icon. Clips are
 * played by name, so a clip's name in the builder and in the hint code must stay the same
 * constant.
 */
#include "game/ui/menu/main_menu.h"

#include <memory>
#include <string>

#include "engine/animation/animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "game/core/game_data.h"
#include "game/core/level_unlock_rules.h"
#include "game/core/names_holder.h"
#include "game/core/prefabs_and_textures.h"
#include "game/ui/battle/build_menu_building.h"
#include "game/ui/battle/ui_building.h"
#include "game/ui/menu/menu_building.h"
#include "game/ui/menu/menu_button.h"
#include "game/ui/menu/menu_button_placeholder.h"
#include "game/ui/menu/menu_manager.h"

namespace game {
namespace {

// The column, top to bottom: the logo, the hint, three level cards (14 x 5.2), the way to the
// second screen, the round buttons.
constexpr float kLogoY = 11.4f, kLogoWidth = 11.5f;
constexpr float kHintY = 9.1f, kHintEm = 0.55f;
// Cards 5.2 high at steps of 5.6 leave a gap of 0.4. The centres fall at 5.7, 0.1 and -5.5, so the
// last card ends at -8.1, above the wide button, whose top edge is at -8.7.
constexpr float kFirstCardY = 5.7f, kCardStep = 5.6f;
constexpr float kMoreLevelsY = -9.5f;
constexpr float kRoundRowY = -11.9f, kRoundStep = 5.0f;

// Stops the running clip before starting the new one. A null object or one without an Animation is
// passed over, so callers needn't check.
void Animate(engine::SceneObject* object, const char* clip) {
    if (auto* animation = object ? object->GetComponent<engine::Animation>() : nullptr) {
        animation->Stop();
        animation->Play(clip);
    }
}

}  // namespace

void MainMenu::Awake() {
    playButtonAnimationTimer = 0;
    theNorrowickGamesIconTimer = 0;
    theNorrowickSpriteID_ = 0;
}

void MainMenu::Update() {
    const float dt = engine::Time::deltaTime();
    playButtonAnimationTimer += dt;
    theNorrowickGamesIconTimer += dt;
    // The timer goes back to zero instead of keeping the excess, so the real interval is the set
    // one plus up to a frame.
    if (playButtonAnimationTimer > kPlayHintSeconds) {
        ShowPlayAnimation();
        playButtonAnimationTimer = 0;
    }
    if (theNorrowickGamesIconTimer > kIconSeconds) {
        // Steps through 0, 1, 2 and back to 0. As the count starts at 0, the first change shows
        // sprite 1.
        theNorrowickSpriteID_ = (theNorrowickSpriteID_ + 1) % 3;
        // The id must be advanced before this call, because the delayed routine reads the id to
        // pick its sprite.
        ChangeNorrowickIconAndShowAnimation();
        theNorrowickGamesIconTimer = 0;
    }
}

void MainMenu::PreferencesButtonClicked() {
    NamesHolder* names = NamesHolder::Instance();
    if (MenuManager* manager = MenuManager::Instance(); manager && names)
        manager->SwitchScreenToThis(names->preferencesScreen.Get(), true);
}

void MainMenu::CreditsButtonClicked() {
    NamesHolder* names = NamesHolder::Instance();
    if (MenuManager* manager = MenuManager::Instance(); manager && names)
        manager->SwitchScreenToThis(names->creditsScreen.Get(), true);
}

void MainMenu::TheNorrowickGamesClicked() {
    NamesHolder* names = NamesHolder::Instance();
    if (MenuManager* manager = MenuManager::Instance(); manager && names)
        manager->SwitchScreenToThis(names->theNorrowickGamesAdsScreen.Get(), true);
}

// Switches a panel on over the current screen instead of changing screens, so the menu stays where
// it is.
void MainMenu::QuitGameButtonClicked() {
    NamesHolder* names = NamesHolder::Instance();
    if (engine::SceneObject* panel = names ? names->battleScreenQuitGamePanel.Get() : nullptr)
        panel->SetActive(true);
}

void MainMenu::ShowPlayAnimation() {
    GameData* profile = GameData::Instance();
    NamesHolder* names = NamesHolder::Instance();
    if (!profile || !names) return;
    // Level ids count from 0, so id 3 is the fourth level, the first without a card on this
    // screen.
    if (level_unlocks::IsUnlocked(*profile, 3)) {
        Animate(names->morelevelsTextHolder.Get(), kMoreLevelsClip);
        return;
    }
    // Tests from the top down, so the highest open level wins; level 0 is the fallback and its own
    // state isn't tested.
    const int level = level_unlocks::IsUnlocked(*profile, 2)   ? 2
                      : level_unlocks::IsUnlocked(*profile, 1) ? 1
                                                               : 0;
    // The button array may still be shorter than the level asked for, in which case there is
    // nothing to animate.
    if (static_cast<std::size_t>(level) >= names->levelButtonArray.size()) return;
    engine::SceneObject* button = names->levelButtonArray[static_cast<std::size_t>(level)].Get();
    auto* menuButton = button ? button->GetComponent<MenuButton>() : nullptr;
    if (menuButton) Animate(menuButton->playButton.Get(), MenuButton::kPlayHintClip);
}

void MainMenu::ChangeNorrowickIconAndShowAnimation() {
    // The reference is set only when the builder added the other-games button; without it the
    // timer still runs, but nothing is played or started.
    engine::SceneObject* icon = theNorrowickIcon.Get();
    if (!icon) return;
    Animate(icon, kIconClip);
    StartRoutine(ChangeIconAfterDelay(0.15f));
}

engine::Routine MainMenu::ChangeIconAfterDelay(float delay) {
    co_await engine::Wait(delay);
    // Icon and catalogue are looked up after the wait, not before, since either may have gone
    // while the routine slept. The sprite is likewise the one whose id is current at that moment.
    engine::SceneObject* icon = theNorrowickIcon.Get();
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    if (auto* renderer = icon ? icon->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
        renderer && catalogue)
        renderer->SetSprite(catalogue->GetNorrowickSpriteWithThisID(theNorrowickSpriteID_));
}

engine::SceneObject* BuildMainMenuScreen(engine::World& world, engine::SceneObject* holder,
                                         NamesHolder& names, const LinkTargets& links) {
    engine::SceneObject* screen = menu_ui::AddScreen(world, holder, "MainMenuScreen");
    names.mainMenuScreen = screen;
    auto* menu = screen->AddComponent<MainMenu>();
    ui::FitSprite(ui::AddSpriteObject(world, "Logo", screen, "Textures/UI/Menu/Logo", {0, kLogoY, -0.01f}),
                  kLogoWidth);
    menu_ui::AddTranslatedText(world, "PlayHint", screen, "tapALevel", {0, kHintY, -0.01f}, kHintEm);
    for (int level = 0; level < 3; ++level) {
        engine::SceneObject* place = world.CreateObject("LevelPlace" + std::to_string(level), screen);
        place->transform().SetLocalPosition({0, kFirstCardY - kCardStep * static_cast<float>(level), -0.02f});
        // Only an empty place carrying the level id is made here; the card itself isn't built by
        // this function.
        place->AddComponent<MenuButtonPlaceholder>()->levelID = level;
        names.levelButtonPlaceholderArray[static_cast<std::size_t>(level)] = place;
    }
    BattleButton* more = menu_ui::AddWideButton(world, screen, "MoreLevels", "Textures/UI/Menu/IconNext",
                                                "moreLevels", {0, kMoreLevelsY, -0.02f});
    more->onTap = [] {
        if (MenuManager* manager = MenuManager::Instance()) manager->MainScreenClickOnNextScreen();
    };
    // ShowPlayAnimation plays the clip below on this object, so it must be the one that gets the
    // Animation component.
    names.morelevelsTextHolder = &more->gameObject();
    // Once level 4 is open the hint swells the way to it twice.
    auto hint = std::make_shared<engine::AnimationClip>();
    hint->name = MainMenu::kMoreLevelsClip;
    // The length equals the time of the last key. Scale peaks at 1.12 after 0.2 s and at 1.08
    // after 0.65 s, and ends at 1, so the button is left at its normal size.
    hint->length = 0.9f;
    for (engine::AnimatedProperty axis :
         {engine::AnimatedProperty::SCALE_X, engine::AnimatedProperty::SCALE_Y})
        hint->curves.push_back(
            {"", axis, {{0, 1}, {0.2f, 1.12f}, {0.45f, 1}, {0.65f, 1.08f}, {0.9f, 1}}, false});
    auto* moreAnimation = more->gameObject().AddComponent<engine::Animation>();
    // Keeps the clip from starting by itself; it plays when the hint asks for it.
    moreAnimation->playAutomatically = false;
    moreAnimation->AddClip(std::move(hint));
    struct Round {
        const char* name;
        const char* icon;
        const char* text;
        void (MainMenu::*operation)();
    };
    std::vector<Round> row = {
        {"Preferences", "Textures/UI/Menu/IconSettings", "preferences", &MainMenu::PreferencesButtonClicked},
        {"Credits", "Textures/UI/Menu/IconCredits", "credits", &MainMenu::CreditsButtonClicked}};
    // Added before Quit so that Quit stays last in the row with or without it.
    if (!links.otherGames.empty())
        row.push_back({"OtherGames", "Textures/UI/Menu/IconCredits", "otherGames",
                       &MainMenu::TheNorrowickGamesClicked});
    row.push_back({"Quit", "Textures/UI/Menu/IconQuit", "quit", &MainMenu::QuitGameButtonClicked});
    // Centres the row for any count: three buttons stand at -5, 0 and 5, four at -7.5, -2.5, 2.5
    // and 7.5. The row always has at least three entries, so the unsigned size() - 1 can't wrap.
    const float left = -kRoundStep * static_cast<float>(row.size() - 1) / 2;
    for (std::size_t i = 0; i < row.size(); ++i) {
        BattleButton* button =
            menu_ui::AddRoundButton(world, screen, row[i].name, row[i].icon, row[i].text,
                                    {left + kRoundStep * static_cast<float>(i), kRoundRowY, -0.02f});
        BindButton(*button, *menu, row[i].operation);
        // The operation identifies the button, so the icon is found wherever it stands in the row.
        if (row[i].operation == &MainMenu::TheNorrowickGamesClicked)
            menu->theNorrowickIcon = &button->gameObject();
    }
    return screen;
}

}  // namespace game
