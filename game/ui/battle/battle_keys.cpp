/*
 * Turns key presses into the operations of the battle screen's own buttons. Update looks at the
 * keys in a fixed order, Escape or Back, then Space, then the digits, and returns after handling
 * either of the first two, so one frame serves one of these groups.
 */
#include "game/ui/battle/battle_keys.h"

#include "engine/input/input.h"
#include "game/core/battle_data.h"
#include "game/core/names_holder.h"
#include "game/core/object_search.h"
#include "game/ui/battle/back_button.h"
#include "game/ui/battle/battle_button.h"
#include "game/ui/battle/modal_panel.h"
#include "game/ui/battle/pause_panel.h"
#include "game/ui/battle/speed_buttons_group.h"
#include "game/ui/battle/top_panel.h"

namespace game {
namespace {

bool BattleRuns() {
    BattleData* battle = BattleData::ExistingInstance();
    return battle && battle->battleIsActive;
}

// Does nothing unless the top panel is enabled and the battle is active, so a key cannot pause a
// battle that is not running.
void Pause() {
    NamesHolder* names = NamesHolder::ExistingInstance();
    TopPanel* panel = names ? ComponentOf<TopPanel>(names->battleScreenTopMenuPanel) : nullptr;
    if (panel && panel->isActiveAndEnabled() && BattleRuns()) panel->ClickPauseButton("key");
}

// The index goes straight into speedSpriteArray, so callers must keep it within the array; Update
// passes 0 to 2. A hidden button is not pressed.
void PressSpeedButton(int index) {
    SpeedButtonsGroup* group = SpeedButtonsGroup::ExistingInstance();
    engine::SceneObject* button =
        group ? group->speedSpriteArray[static_cast<std::size_t>(index)].Get() : nullptr;
    if (!button || !button->activeInHierarchy()) return;
    if (auto* press = button->GetComponent<BattleButton>()) press->Press();
}

}  // namespace

void BattleKeys::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::ESCAPE) || Input::GetKeyDown(KeyCode::BACK)) {
        // When a modal panel is shown but no back button is found, the key does nothing rather
        // than pausing underneath it.
        if (BackButton* back = BackButton::Frontmost())
            back->Press();
        else if (!ModalPanel::AnyShownBesides(nullptr))
            Pause();
        return;
    }
    if (Input::GetKeyDown(KeyCode::SPACE)) {
        NamesHolder* names = NamesHolder::ExistingInstance();
        auto* pausePanel = names ? ComponentOf<PausePanel>(names->battleScreenPausePanel) : nullptr;
        if (pausePanel && pausePanel->isActiveAndEnabled()) {
            pausePanel->PausePlayButtonPressed();
        } else {
            Pause();
        }
        return;
    }
    if (ModalPanel::AnyShownBesides(nullptr)) return;
    const KeyCode speeds[3] = {KeyCode::ALPHA1, KeyCode::ALPHA2, KeyCode::ALPHA3};
    // Key 1 presses the button at index 0, key 3 the one at index 2.
    for (int i = 0; i < 3; ++i)
        if (Input::GetKeyDown(speeds[i])) PressSpeedButton(i);
}

}  // namespace game
