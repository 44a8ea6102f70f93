/*
 * Switches the game between its menus and the battle, and carries a battle from its start to its
 * clearing. A switch has two halves: SwitchScreenToThis records the wanted screen in
 * activeScreen_, and SceneTransitionFinished turns everything else off and refreshes that screen,
 * either at once or when the fade calls it. Starting, resuming and leaving a battle all end in
 * such a switch, while game over only lays a panel over the battle. Leaving schedules a delayed
 * clearing, whose id is kept in pendingClear_; whatever shows a battle must cancel it first, or
 * the new battlefield would be emptied.
 */
#include "game/ui/menu/menu_manager.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/application.h"
#include "engine/input/touch_area.h"
#include "engine/key_value_store.h"
#include "engine/render/font_preference.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_field.h"
#include "engine/time.h"
#include "game/audio/sound_and_music.h"
#include "game/bases/base_script.h"
#include "game/bugs/main_bug_movement.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/game_data.h"
#include "game/core/level_unlock_rules.h"
#include "game/core/names_holder.h"
#include "game/core/prefabs_and_textures.h"
#include "game/defences/turret.h"
#include "game/defences/turret_foundation.h"
#include "game/field/energy_source.h"
#include "game/level/battle_level_creator.h"
#include "game/persistence/battle_level_loader.h"
#include "game/persistence/battle_level_saver.h"
#include "game/robots/main_robot_movement.h"
#include "game/robots/main_robot_script.h"
#include "game/text/languages.h"
#include "game/text/translation_data.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/battle/build_price_pop_up.h"
#include "game/ui/battle/camera_aspect_script.h"
#include "game/ui/battle/message_panel.h"
#include "game/ui/battle/messages.h"
#include "game/ui/battle/pause_panel.h"
#include "game/ui/battle/sign_to_object.h"
#include "game/ui/menu/black_object_for_transitions.h"
#include "game/ui/menu/language_screen.h"
#include "game/ui/menu/level_unlocks.h"
#include "game/ui/menu/menu_button.h"
#include "game/ui/menu/menu_button_placeholder.h"
#include "game/ui/menu/preferences_screen.h"

namespace game {
namespace {

// The rate panel waits for this many scaled seconds of play since launch (exactly 120 is not
// enough).
constexpr float kRatePanelAfterSeconds = 120;

std::string T(const char* id) { return TranslationData::Translate(id); }

// An empty reference is skipped, so the long lists of screens below may name objects that the
// scene does not have.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

// Does nothing where the object or its text field is absent, so callers need no checks of their
// own.
void SetTextOf(const engine::Ref<engine::SceneObject>& object, const std::string& text) {
    if (engine::SceneObject* o = object.Get())
        if (auto* field = o->GetComponent<engine::TextField>()) field->SetText(text);
}

// Removes the component of class C (or derived) from the object, where it has one.
template <class C>
void RemoveBehaviour(engine::SceneObject& object) {
    if (C* component = object.GetComponent<C>()) {
        // Off at once, its routines too: one due later in this frame would still act on the lost
        // battle (a builder's step raising a base after the game over). The component itself
        // goes at the end of the frame.
        component->SetEnabled(false);
        component->StopAllRoutines();
        object.world().Destroy(component);
    }
}

}  // namespace

// The order matters: the buttons are made before ShowMenuScreen, because showing either menu
// screen refreshes them through levelButtonArray. The screens are turned off first so that none
// left on in the scene shows beside the menu.
void MenuManager::Awake() {
    if (NamesHolder* names = NamesHolder::Instance()) names->screenFlow = this;
    CreateLevelButtons();
    secondsTheGameIsTurnedOn = 0;
    engine::Application::SetTargetFrameRate(60);
    TurnOffAllScreens();
    ShowMenuScreen();
}

// Empties the registry's link so that the battle no longer reaches this manager through
// screenFlow.
void MenuManager::OnDestroy() {
    if (NamesHolder* names = NamesHolder::ExistingInstance()) names->screenFlow.Reset();
    SingletonMono::OnDestroy();
}

// Scaled time, so a pause with time scale 0 adds nothing to the count.
void MenuManager::Update() { secondsTheGameIsTurnedOn += engine::Time::deltaTime(); }

// Picks the menu screen by the stored setting and shows it without a fade. A missing setting is
// written as 0 and gives the main menu; a value other than 0 gives the second screen.
void MenuManager::ShowMenuScreen() {
    NamesHolder* names = NamesHolder::Instance();
    if (!names) return;
    engine::SceneObject* screen = names->mainMenuScreen.Get();
    if (!engine::KeyValueStore::HasKey(kLastMenuScreen)) {
        engine::KeyValueStore::SetInt(kLastMenuScreen, 0);
    } else if (engine::KeyValueStore::GetInt(kLastMenuScreen) != 0) {
        screen = names->menuScreen2.Get();
    }
    SwitchScreenToThis(screen, false);
}

// The setting is stored first because ShowMenuScreen reads it back to choose the screen; this also
// makes the player return to the second screen after a battle.
void MenuManager::MainScreenClickOnNextScreen() {
    engine::KeyValueStore::SetInt(kLastMenuScreen, 1);
    ShowMenuScreen();
}

// The reverse of MainScreenClickOnNextScreen: with 0 stored, ShowMenuScreen picks the main menu.
void MenuManager::MenuSecondScreenBackButton() {
    engine::KeyValueStore::SetInt(kLastMenuScreen, 0);
    ShowMenuScreen();
}

// First half of a switch. It resets what a battle may have changed (zoom, time scale, message
// state), records the screen, then either starts the fade and returns or finishes at once. A null
// screen changes nothing, so the current one stays.
void MenuManager::SwitchScreenToThis(engine::SceneObject* screen, bool trueIfTransitionEffect) {
    NamesHolder* names = NamesHolder::Instance();
    if (!names || !screen) return;
    if (CameraAspectScript* camera = CameraAspectScript::Instance()) camera->ChangeCameraZoom(1);
    // A battle may be left while time stands still. The clearing after it waits in scaled seconds
    // and would never come at scale 0.
    engine::Time::SetTimeScale(1);
    engine::SceneObject* black = names->cameraBlackObjectForTransitions.Get();
    // Ends the showing of an earlier fade; the black object comes back below only if this switch
    // wants a fade.
    if (black) black->SetActive(false);
    // Changed at the start of the fade, not in its middle: until SceneTransitionFinished runs,
    // activeScreen() names the coming screen while the old one is still on. Callers that care must
    // ask TransitionIsRunning too.
    activeScreen_ = screen;
    if (Messages* messages = Messages::Instance())
        messages->currentMessageState = Messages::MessageState::NoMessagesAreShowing;
    if (trueIfTransitionEffect && black) {
        black->SetActive(true);
        if (auto* animation = black->GetComponent<engine::Animation>()) {
            if (auto* blocker = black->GetComponent<engine::TouchArea>()) blocker->SetEnabled(true);
            animation->Stop();
            // Raised before Play, so that the finishing call, whenever it comes, lowers a flag
            // already set.
            transitionRunning_ = true;
            // With the clip running, the second half is left to the fade. Without a black object,
            // an animation or a clip that plays, control falls through to the immediate finish
            // below.
            if (animation->Play(BlackObjectForTransitions::kClipName)) return;
            transitionRunning_ = false;
        }
    }
    SceneTransitionFinished();
}

bool MenuManager::TransitionIsRunning() const { return transitionRunning_; }

// Second half of a switch, reached directly or from the fade. It works from activeScreen_ alone,
// so that must be set before. Every step that turns a panel on has to come after
// TurnOffAllScreens, which would hide it again.
void MenuManager::SceneTransitionFinished() {
    transitionRunning_ = false;
    NamesHolder* names = NamesHolder::Instance();
    engine::SceneObject* active = activeScreen_.Get();
    if (!names || !active) return;
    TurnMusicOnOrOff();
    GameData* profile = GameData::Instance();
    // Han characters in the face of the language shown (the texts are re-read as the screen shows).
    if (profile) engine::FontPreference::SetScript(FontScriptOf(profile->languageID));
    TurnOffAllScreens();
    active->SetActive(true);
    // The notices show on every screen: under the top panel in a battle, at the top of a menu.
    PlaceMessagePanelFor(*names, active == names->battleScreen.Get());
    // Both menu screens: the camera back at the middle, the dust drifting.
    auto menuBackdrop = [names] {
        if (engine::SceneObject* holder = names->cameraHolder.Get()) holder->transform().SetLocalPosition({});
        if (engine::SceneObject* dust = names->menuDustParticles.Get(); dust && !dust->activeSelf())
            dust->SetActive(true);
    };
    if (active == names->mainMenuScreen.Get()) {
        menuBackdrop();
        // The panel is turned off with all the others above, so it has to be asked for again at
        // each showing of the main menu, and it keeps coming back while generalBool1 is false.
        // Level 1 must be unlocked as well as the time passed.
        if (secondsTheGameIsTurnedOn > kRatePanelAfterSeconds && profile &&
            level_unlocks::IsUnlocked(*profile, 1) && !profile->generalBool1 && names->rateGamePanel.Get())
            names->rateGamePanel->SetActive(true);
        active->SetActive(true);
        ShowMainMenuScreen();
    } else if (active == names->menuScreen2.Get()) {
        menuBackdrop();
        // The unlocks are checked before the buttons are refreshed, so a level opened by this
        // check is already open when its button is redrawn.
        if (LevelUnlocks* unlocks = LevelUnlocks::Instance()) unlocks->CheckForAllLevelUnlocks();
        RefreshLevelButtonsOnAllScreens();
    } else if (active == names->battleScreen.Get()) {
        if (engine::SceneObject* dust = names->menuDustParticles.Get(); dust && dust->activeSelf())
            dust->SetActive(false);
        // These three were turned off as entries of their own in TurnOffAllScreens, so turning on
        // the battle screen does not bring them back.
        SetActive(names->battleScreenTopMenuPanel, true);
        SetActive(names->battleScreenBotProductionPanel, true);
        SetActive(names->battleUIPanelsHolder, true);
    } else if (active == names->preferencesScreen.Get()) {
        // Menu changes go to the primary file as well, so none is lost to an older primary.
        if (profile) profile->SaveGameData3AndPrimary();
        ShowPreferencesScreen();
        if (PreferencesScreen* preferences = PreferencesScreen::Instance())
            preferences->ShowCorrectDifficultyButton();
    } else if (active == names->languagesScreen.Get()) {
        if (profile) profile->SaveGameData3AndPrimary();
        ShowLanguagesScreen();
    } else if (active == names->creditsScreen.Get()) {
        if (profile) profile->SaveGameData3AndPrimary();
        SetTextOf(names->creditsScreenGameVersionText, "v." + engine::Application::Version());
    }
}

// The main menu's refresh keeps the same order as the second screen's: unlocks first, buttons
// after.
void MenuManager::ShowMainMenuScreen() {
    if (LevelUnlocks* unlocks = LevelUnlocks::Instance()) unlocks->CheckForAllLevelUnlocks();
    RefreshLevelButtonsOnAllScreens();
}

// Brings the saved-battle flags up to date before the buttons are redrawn. Empty slots, and
// objects without a MenuButton, are passed over.
void MenuManager::RefreshLevelButtonsOnAllScreens() {
    GameData* profile = GameData::Instance();
    // A list of three entries or fewer counts as not filled in yet and is replaced by the
    // defaults; one of four or more is kept.
    if (profile && profile->hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel.size() <= 3)
        profile->SetDefaultValuesForLevelSavedProgress();
    CheckIfThereIsSavedLevelsData();
    NamesHolder* names = NamesHolder::Instance();
    if (!names) return;
    for (const auto& button : names->levelButtonArray)
        if (engine::SceneObject* object = button.Get())
            if (auto* menuButton = object->GetComponent<MenuButton>()) menuButton->RefreshButton();
}

// Reads the saves again and withdraws the flag of each level whose save did not load. It only ever
// clears flags: a level whose save loads well but whose flag is false keeps false, as GameOver
// leaves it for a lost battle.
void MenuManager::CheckIfThereIsSavedLevelsData() {
    GameData* profile = GameData::Instance();
    if (!profile) return;
    auto& flags = profile->hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel;
    // The reference is to the profile's own list, so it sees the defaults once they are written,
    // and the flags cleared below change the profile itself.
    if (flags.size() <= 3) profile->SetDefaultValuesForLevelSavedProgress();
    BattleLevelSaver* saver = BattleLevelSaver::Instance();
    if (!saver) return;
    saver->TryToLoadData();
    // Stops at the shorter of the two lists, as their lengths need not agree: with 10 load results
    // and 8 flags, levels 0 to 7 are looked at.
    for (std::size_t level = 0; level < saver->loadLevelSaveWithoutErrors.size() && level < flags.size();
         ++level)
        if (!saver->loadLevelSaveWithoutErrors[level]) flags[level] = false;
}

// Shows each switch by exchanging the sprite of its box, full for on and empty for off; the box
// objects themselves stay active.
void MenuManager::ShowPreferencesScreen() {
    NamesHolder* names = NamesHolder::Instance();
    GameData* profile = GameData::Instance();
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    if (!names || !profile || !catalogue) return;
    auto show = [&](const engine::Ref<engine::SceneObject>& box, bool on) {
        engine::SceneObject* object = box.Get();
        auto* renderer = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (renderer)
            renderer->SetSprite(on ? catalogue->GetMenuBoxFullSprite() : catalogue->GetMenuBoxEmptySprite());
    };
    show(names->soundBox, profile->soundIsOn);
    show(names->musicBox, profile->musicIsOn);
}

// Moves the selection marker onto the entry of the current language. The entries must stand in the
// order of the language IDs, with English first.
void MenuManager::ShowLanguagesScreen() {
    LanguageScreen* screen = LanguageScreen::Instance();
    GameData* profile = GameData::Instance();
    if (!screen || !profile) return;
    // English gives index 0 and the next ID gives 1. An ID below English is set to 0, since the
    // cast to an unsigned type further down would make a negative index huge. An index past the
    // last entry leaves the marker where it was.
    int index = profile->languageID - kEnglishLanguageID;
    if (index < 0) index = 0;
    engine::SceneObject* marker = screen->selectionSprite.Get();
    if (!marker || static_cast<std::size_t>(index) >= screen->arrayOfTexts.size()) return;
    engine::SceneObject* entry = screen->arrayOfTexts[static_cast<std::size_t>(index)].Get();
    if (!entry) return;
    const engine::Vector3 at = entry->transform().position();
    const engine::Vector3 was = marker->transform().position();
    // Takes the entry's x and y but keeps the marker's own z, so its depth among the other sprites
    // does not change.
    marker->transform().SetPosition({at.x, at.y, was.z});
}

// Decides by activeScreen_, so it must run after that is set. The check for a null screen keeps an
// absent battle screen from matching an absent active one, which would ask for battle music.
void MenuManager::TurnMusicOnOrOff() {
    NamesHolder* names = NamesHolder::Instance();
    const bool battle = names && activeScreen_.Get() && activeScreen_.Get() == names->battleScreen.Get();
    SoundAndMusic::TurnMusicOnOrOffIfThereIsMusic(battle);
}

// Hides every listed screen and panel without touching activeScreen_. A new screen or panel must
// be added to one of the two lists, or it will stay visible over the next screen. The fade's black
// object is not listed, so a running fade goes on over the change.
void MenuManager::TurnOffAllScreens() {
    NamesHolder* names = NamesHolder::Instance();
    if (!names) return;
    for (const engine::Ref<engine::SceneObject>* screen :
         {&names->battleScreen, &names->battleScreenTopMenuPanel, &names->battleScreenBotProductionPanel,
          &names->upgradePanel, &names->upgradePanel2, &names->botInfoPanel, &names->mainMenuScreen,
          &names->battleUIPanelsHolder, &names->battleScreenQuitToMenuPanel, &names->gameOverScreen,
          &names->battleScreenPausePanel, &names->chooseWhatTurretToBuildtPanel,
          &names->battleScreenTurretPanel, &names->turretInfoPanel, &names->battleScreenQuitGamePanel,
          &names->preferencesScreen, &names->languagesScreen, &names->creditsScreen})
        SetActive(*screen, false);
    // The one object turned on here: the message panel serves all screens, and only the part that
    // is animated goes off with the rest.
    SetActive(names->messagePanel, true);
    for (const engine::Ref<engine::SceneObject>* screen :
         {&names->messagePanelObjectForAnimation, &names->LoadGameOrStartNewGameScreen, &names->menuScreen2,
          &names->chooseWhatTrapToBuildtPanel, &names->scoreInfopanel, &names->rateGamePanel,
          &names->theNorrowickGamesAdsScreen})
        SetActive(*screen, false);
}

// To be run once: each call makes a fresh button under every placeholder and removes none made
// before.
void MenuManager::CreateLevelButtons() {
    NamesHolder* names = NamesHolder::Instance();
    if (!names) return;
    // Gives the array its full length of empty slots first, because CreateButton only fills a slot
    // that already exists.
    names->levelButtonArray.assign(level_unlocks::kLevelCount, {});
    for (const auto& placeholder : names->levelButtonPlaceholderArray)
        if (engine::SceneObject* object = placeholder.Get())
            if (auto* creator = object->GetComponent<MenuButtonPlaceholder>()) creator->CreateButton();
}

// Ends a lost battle in place. The managers and behaviours are stopped first, then the result is
// worked out and shown, and the profile is saved last, when both the cleared flag and a new best
// score are in it. The objects stay on the field behind the panel until the battle is left or
// replaced.
void MenuManager::GameOver() {
    BattleData* battle = BattleData::Instance();
    GameData* profile = GameData::Instance();
    NamesHolder* names = NamesHolder::Instance();
    if (!battle || !profile || !names) return;
    // No more waves, no more containers: the battle's managers go.
    if (BattleLevelCreator* creator = BattleLevelCreator::Instance()) creator->ClearManagers();
    auto& flags = profile->hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel;
    const int level = battle->currentLevelID;
    // A lost battle is not to be offered for resuming. The sign is tested before the cast, which
    // would turn -1 into a huge index.
    if (level >= 0 && static_cast<std::size_t>(level) < flags.size())
        flags[static_cast<std::size_t>(level)] = false;
    RemoveScriptsFromBugsAndRobots();
    // A tutorial still on the battle goes with it (it starts again with the next new battle).
    if (TutorialManager* tutorial = TutorialManager::ExistingInstance()) tutorial->AbandonTutorial();
    const int score = battle->BattleScore();
    std::vector<int>* highScores = level_unlocks::HighScores(*profile, battle->levelDifficulty);
    SetTextOf(names->gameOverDifficultyText, PausePanel::DifficultyText(battle->levelDifficulty));
    SetTextOf(names->gameOverScoreText, T("score") + ": " + std::to_string(score));
    bool newHighScore = false;
    if (highScores && level >= 0 && static_cast<std::size_t>(level) < highScores->size()) {
        // A reference into the profile's list for this difficulty, so the assignment below is what
        // records the new best.
        int& best = (*highScores)[static_cast<std::size_t>(level)];
        // Only a strictly higher score is a new best. With a best of 500, a score of 500 shows the
        // old best and leaves newHighScore false; 501 replaces it.
        if (best < score) {
            SetTextOf(names->gameOverPreviousHighScoreText, T("hscore"));
            best = score;
            newHighScore = true;
        } else {
            SetTextOf(names->gameOverPreviousHighScoreText, T("bscore") + " " + std::to_string(best));
        }
    }
    // Turned on directly and not through SwitchScreenToThis, so activeScreen_ is still the battle:
    // ActiveScreenName goes on answering "battleScreen" while OpenPanelName answers
    // "gameOverScreen".
    SetActive(names->gameOverScreen, true);
    profile->SaveGameData1();
    BattleEvents::Emit("gameOverScreen", {{"score", score}, {"newHighScore", newHighScore}});
}

// Freezes the field by taking the behaviours off the bugs, robots, energy sources, bases, turrets
// and foundations. The objects themselves stay, so the picture of the lost battle remains.
void MenuManager::RemoveScriptsFromBugsAndRobots() {
    BattleData* battle = BattleData::Instance();
    if (!battle) return;
    for (const auto& entry : battle->GetEnemiesList())
        if (engine::SceneObject* bug = entry.Get()) {
            RemoveBehaviour<MainBugScript>(*bug);
            RemoveBehaviour<MainBugMovement>(*bug);
        }
    for (const auto& entry : battle->GetListOfRobotObjects())
        if (engine::SceneObject* robot = entry.Get()) {
            RemoveBehaviour<MainRobotScript>(*robot);
            RemoveBehaviour<MainRobotMovement>(*robot);
        }
    for (const auto& entry : battle->GetEnergySourceList())
        if (engine::SceneObject* source = entry.Get()) RemoveBehaviour<EnergySource>(*source);
    for (const auto& entry : battle->baseList)
        if (engine::SceneObject* base = entry.Get()) {
            RemoveBehaviour<BaseScript>(*base);
            RemoveBehaviour<SignToObject>(*base);
            RemoveBehaviour<BuildPricePopUp>(*base);
        }
    for (const auto& entry : battle->turretFoundationList)
        if (engine::SceneObject* object = entry.Get())
            if (auto* foundation = object->GetComponent<TurretFoundation>()) {
                // No list is walked for the turrets: each is found through its foundation, so it
                // is dealt with before the foundation's own behaviour is removed.
                if (engine::SceneObject* turret = foundation->thisTurretObject.Get())
                    RemoveBehaviour<Turret>(*turret);
                RemoveBehaviour<TurretFoundation>(*object);
            }
}

// Drops a clearing already waiting before starting another, so at most one is pending and
// pendingClear_ always belongs to it.
void MenuManager::ClearAllAfterDelay() {
    CancelPendingClear();
    pendingClear_ = StartRoutine(ClearBattleFieldObjectsAndDataAfterDelay(kClearDelaySeconds));
}

engine::Routine MenuManager::ClearBattleFieldObjectsAndDataAfterDelay(float delay) {
    co_await engine::Wait(delay);
    // The routine has done its waiting, so its id is forgotten before the clearing; a later
    // CancelPendingClear then has nothing to stop.
    pendingClear_ = 0;
    if (BattleLevelCreator* creator = BattleLevelCreator::Instance()) creator->ClearLevelObjectsAndData();
}

// An id of 0 means that no clearing is waiting, which makes this harmless to call before every
// battle.
void MenuManager::CancelPendingClear() {
    if (pendingClear_ == 0) return;
    StopRoutine(pendingClear_);
    pendingClear_ = 0;
}

// Shared by a new battle and a replay. The managers are checked before anything is changed, so
// false means that neither the level nor the screen was touched.
bool MenuManager::CreateTheChosenLevel() {
    NamesHolder* names = NamesHolder::Instance();
    BattleLevelCreator* creator = BattleLevelCreator::Instance();
    if (!names || !creator) return false;
    // Must come before CreateLevel: leaving a battle and starting another within 0.1 seconds would
    // otherwise let the old clearing wipe the new level.
    CancelPendingClear();
    creator->CreateLevel(chosenLevelID);
    SwitchScreenToThis(names->battleScreen.Get(), true);
    return true;
}

// The tutorial is added only after the level was accepted for creation. PlayAgain calls
// CreateTheChosenLevel directly and so passes it by.
void MenuManager::StartNewBattleOnTheChosenLevel() {
    if (!CreateTheChosenLevel()) return;
    GameData* profile = GameData::Instance();
    if (profile && profile->tutorialWasNotShownBefore)
        if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->ShowTutorial();
}

bool MenuManager::ResumeTheChosenLevel() {
    NamesHolder* names = NamesHolder::Instance();
    BattleLevelSaver* saver = BattleLevelSaver::Instance();
    BattleLevelLoader* loader = BattleLevelLoader::Instance();
    // The range is tested here because chosenLevelID indexes the saver's records unchecked below.
    if (!names || !saver || !loader || chosenLevelID < 0 || chosenLevelID >= BattleLevelSaver::kLevelCount)
        return false;
    // Uses the record already in memory and does not read the disk again; the records are reloaded
    // by CheckIfThereIsSavedLevelsData when a menu screen is refreshed.
    const auto& record = saver->serializedLevelData[static_cast<std::size_t>(chosenLevelID)];
    if (!record) return false;
    // Done before the loader fills the field, so that a clearing still counting down cannot empty
    // the resumed battle.
    CancelPendingClear();
    // A record the loader refuses leaves everything as it was: the menu stays.
    if (!loader->LoadLevel(*record)) return false;
    SwitchScreenToThis(names->battleScreen.Get(), true);
    return true;
}

// The way out for both quitting and game over. The menu is shown at once, without a fade, and the
// field is emptied behind it a moment later.
void MenuManager::LeaveBattleForTheMenu() {
    // A battle not built yet is never built behind the menu.
    if (BattleLevelCreator* creator = BattleLevelCreator::ExistingInstance())
        creator->CancelPendingCreation();
    // Comes before the clearing is scheduled, and sets the time scale back to 1, which the delay
    // needs in order to pass.
    ShowMenuScreen();
    // A tutorial not finished starts again with the next new battle.
    if (TutorialManager* tutorial = TutorialManager::ExistingInstance()) tutorial->AbandonTutorial();
    ClearAllAfterDelay();
}

// A fresh battle, never the tutorial: the player has just lost one.
void MenuManager::PlayAgain() { CreateTheChosenLevel(); }

void MenuManager::BackToTheMenuAfterGameOver() { LeaveBattleForTheMenu(); }

// Only passes the score on to the unlock rules. The buttons are not redrawn here; they catch up
// when a menu screen is next shown.
void MenuManager::BattleScoreReached(int score, int levelID) {
    if (LevelUnlocks* unlocks = LevelUnlocks::Instance())
        unlocks->CheckIfThisScoreOnThisLevelUnlocksOtherLevels(score, levelID);
}

// Shows the battle screen without building or loading a level. The level number is kept so that a
// replay after game over starts the same level. With no fade, the switch is complete when this
// returns.
void MenuManager::ShowBattleScreen(int levelID) {
    NamesHolder* names = NamesHolder::Instance();
    if (!names) return;
    CancelPendingClear();
    chosenLevelID = levelID;
    SwitchScreenToThis(names->battleScreen.Get(), false);
}

// Answers with the registry's name for the screen, and with "" when there is no registry or no
// screen yet. During a fade this is already the coming screen.
std::string MenuManager::ActiveScreenName() const {
    NamesHolder* names = NamesHolder::ExistingInstance();
    engine::SceneObject* active = activeScreen_.Get();
    if (!names || !active) return "";
    const std::pair<const engine::Ref<engine::SceneObject>*, const char*> screens[] = {
        {&names->mainMenuScreen, "mainMenuScreen"},
        {&names->menuScreen2, "menuScreen2"},
        {&names->preferencesScreen, "preferencesScreen"},
        {&names->languagesScreen, "languagesScreen"},
        {&names->creditsScreen, "creditsScreen"},
        {&names->theNorrowickGamesAdsScreen, "theNorrowickGamesAdsScreen"},
        {&names->LoadGameOrStartNewGameScreen, "LoadGameOrStartNewGameScreen"},
        {&names->battleScreen, "battleScreen"},
    };
    for (const auto& [screen, name] : screens)
        if (screen->Get() == active) return name;
    // A screen that is not in the table answers with its object's own name.
    return active->name();
}

// The first open panel in the table wins, so game over is reported ahead of the others. Panels not
// in the table, such as the pause panel, give "" even when they are open.
std::string MenuManager::OpenPanelName() const {
    NamesHolder* names = NamesHolder::ExistingInstance();
    if (!names) return "";
    const std::pair<const engine::Ref<engine::SceneObject>*, const char*> panels[] = {
        {&names->gameOverScreen, "gameOverScreen"},
        {&names->scoreInfopanel, "scoreInfopanel"},
        {&names->rateGamePanel, "rateGamePanel"},
        {&names->battleScreenQuitGamePanel, "battleScreenQuitGamePanel"},
    };
    // Asks for activeInHierarchy, so a panel that is switched on under a hidden parent does not
    // count as open.
    for (const auto& [panel, name] : panels)
        if (engine::SceneObject* object = panel->Get(); object && object->activeInHierarchy()) return name;
    return "";
}

}  // namespace game
