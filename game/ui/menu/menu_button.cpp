/*
 * Fills in a level's card from the profile and handles taps on it. RefreshButton rewrites the
 * texts and then shows either the play mark with the high scores or the lock with the requirement,
 * so it has to run again after the profile or the language changes. A tap first stores the level
 * in the menu manager, which the following screen or battle start relies on, and then goes one of
 * three ways: locked, saved battle, or new battle. Parts of the card that are absent are skipped
 * one by one.
 */
#include "game/ui/menu/menu_button.h"

#include <string>

#include "engine/animation/animation.h"
#include "engine/render/text_field.h"
#include "engine/world.h"
#include "game/core/game_data.h"
#include "game/core/level_unlock_rules.h"
#include "game/core/names_holder.h"
#include "game/core/prefabs_and_textures.h"
#include "game/text/sharp_text_on_start.h"
#include "game/text/translation_data.h"
#include "game/ui/battle/pause_panel.h"
#include "game/ui/menu/menu_manager.h"

namespace game {
namespace {

std::string T(const std::string& id) { return TranslationData::Translate(id); }

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

// A text set while its object is off, then shown again, as the label's own refresh expects.
void SetText(const engine::Ref<engine::SceneObject>& object, const std::string& text) {
    // Leaves the object switched on whatever its state was before, so a part that should end up
    // hidden must be hidden after this call, not before.
    engine::SceneObject* o = object.Get();
    auto* field = o ? o->GetComponent<engine::TextField>() : nullptr;
    if (!field) return;
    o->SetActive(false);
    field->SetText(text);
    o->SetActive(true);
}

// A level outside the list, such as one missing from a shorter score list, counts as 0.
int Entry(const std::vector<int>& scores, int level) {
    return level >= 0 && static_cast<std::size_t>(level) < scores.size()
               ? scores[static_cast<std::size_t>(level)]
               : 0;
}

}  // namespace

// Each call adds one more picture under the holder and removes none, so it belongs to a card's
// setup and not to its refresh.
void MenuButton::LoadProperBackgroundPicture() {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    engine::SceneObject* holder = backgroundPictureHolder.Get();
    const engine::Template* prefab =
        catalogue ? catalogue->GetMenuButtonBackgroundImageprefab(levelID) : nullptr;
    if (!holder || !prefab) return;
    engine::SceneObject* picture = gameObject().world().Instantiate(*prefab, {0, 0, 0});
    picture->transform().SetParent(holder, false);
    picture->transform().SetLocalPosition({0, 0, 0});
}

void MenuButton::RefreshButton() {
    GameData* profile = GameData::Instance();
    if (!profile) return;
    SetText(levelText, PausePanel::LevelText(levelID));
    const std::string subtitle = T("subtitleText" + std::to_string(levelID));
    SetText(subTitleText, subtitle);
    SetText(subTitleTextShadow, subtitle);
    StartCorrectAnimation();
    if (level_unlocks::IsUnlocked(*profile, levelID)) {
        Show(playButton, true);
        Show(lockSign, false);
        Show(unlockReaurementText, false);
        Show(highScoreGroup, true);
        // Easy and hard scores come from the two achievements arrays, medium from
        // thisLevelHighScore.
        SetText(highScoreText,
                T("easy") + ": " + std::to_string(Entry(profile->achievementsIntArray1, levelID)) + " | " +
                    T("medium") + ": " + std::to_string(Entry(profile->thisLevelHighScore, levelID)) + " | " +
                    T("hard") + ": " + std::to_string(Entry(profile->achievementsIntArray2, levelID)));
    } else {
        Show(highScoreGroup, false);
        Show(playButton, false);
        Show(lockSign, true);
        // An id outside the table falls back to entry 0, which keeps both lookups below within
        // range.
        const bool inTable = levelID >= 0 && levelID < level_unlocks::kLevelCount;
        const auto j = static_cast<std::size_t>(inTable ? levelID : 0);
        // This also switches the requirement text on, which is why this branch has no Show for it.
        // The level id is raised by one for display: id 0 reads as level 1.
        SetText(unlockReaurementText,
                T("hscoretoun") + " " + std::to_string(profile->scoreRequirementToUnlockThisLevel[j]) + " " +
                    T("onTheLevel") + " " + std::to_string(profile->levelIDToUnlockThisLevel[j] + 1));
        // Has to follow SetText, so that the component works from the new text.
        if (engine::SceneObject* requirement = unlockReaurementText.Get())
            if (auto* sharp = requirement->GetComponent<SharpTextOnStart>()) sharp->ChangeValues();
    }
    // Depends on the saved-battle flag alone and is set for open and locked levels alike.
    const auto& flags = profile->hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel;
    Show(loadButton, levelID >= 0 && static_cast<std::size_t>(levelID) < flags.size() &&
                         flags[static_cast<std::size_t>(levelID)]);
}

void MenuButton::StartCorrectAnimation() {
    engine::SceneObject* holder = holderForAnimation.Get();
    auto* animation = holder ? holder->GetComponent<engine::Animation>() : nullptr;
    if (!animation) return;
    animation->Stop();
    // The three clips repeat over the levels: ids 0, 1 and 2 play Button1 to Button3, and id 3
    // plays Button1 again.
    animation->Play("Button" + std::to_string(levelID % 3 + 1));
}

void MenuButton::PressLevelButton() {
    MenuManager* manager = MenuManager::Instance();
    GameData* profile = GameData::Instance();
    NamesHolder* names = NamesHolder::Instance();
    if (!manager || !profile || !names) return;
    // Set before the lock test, so a tap on a locked level changes the chosen level too.
    manager->chosenLevelID = levelID;
    if (!level_unlocks::IsUnlocked(*profile, levelID)) {
        if (engine::SceneObject* lock = lockSign.Get())
            if (auto* animation = lock->GetComponent<engine::Animation>()) animation->Play(kLockClip);
        return;
    }
    const auto& flags = profile->hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel;
    if (levelID >= 0 && static_cast<std::size_t>(levelID) < flags.size() &&
        flags[static_cast<std::size_t>(levelID)]) {
        // The saved battle is neither resumed nor replaced here; the next screen asks which, using
        // the chosen level set above.
        manager->SwitchScreenToThis(names->LoadGameOrStartNewGameScreen.Get(), true);
        return;
    }
    manager->StartNewBattleOnTheChosenLevel();
}

// Resumes at once, without the question and without testing the flag, so it counts on a saved
// battle being there; RefreshButton shows loadButton only in that case.
void MenuButton::PressLoadLevelButton() {
    MenuManager* manager = MenuManager::Instance();
    if (!manager) return;
    manager->chosenLevelID = levelID;
    manager->ResumeTheChosenLevel();
}

}  // namespace game
