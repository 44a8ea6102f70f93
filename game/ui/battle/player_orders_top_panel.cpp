/*
 * Carries out speed, pause, resume and quit orders by tapping the controls a player would use,
 * then reads the battle's speed or a panel's visibility to see whether the tap worked. A refusal
 * from TapControl is passed on unchanged; a tap that went through without the expected change
 * gives "the tap was not taken". The check follows directly, so a control's handler must have run
 * by the time TapControl returns.
 */
#include "engine/application.h"
#include "engine/time.h"
#include "game/core/battle_data.h"
#include "game/core/names_holder.h"
#include "game/core/object_search.h"
#include "game/ui/battle/pause_panel.h"
#include "game/ui/battle/player_orders.h"
#include "game/ui/battle/quit_to_menu_panel.h"
#include "game/ui/battle/speed_buttons_group.h"
#include "game/ui/battle/top_panel.h"

namespace game {
namespace {

// A panel that is active itself but lies under a hidden parent counts as not shown.
bool Shown(const engine::Ref<engine::SceneObject>& panel) { return panel && panel->activeInHierarchy(); }

engine::TouchArea* AreaOf(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->GetComponent<engine::TouchArea>() : nullptr;
}

}  // namespace

std::string PlayerOrders::CarryOutTopPanelOrder(const PlayerOrder& order) {
    NamesHolder* names = NamesHolder::Instance();
    BattleData* battle = BattleData::Instance();
    auto* topPanel = ComponentOf<TopPanel>(names->battleScreenTopMenuPanel);
    // Holds for each verb, also for speed and resume, which use nothing of the top panel.
    if (!topPanel) return "control not shown";
    switch (order.verb) {
        case PlayerOrder::Verb::SPEED: {
            SpeedButtonsGroup* group = SpeedButtonsGroup::ExistingInstance();
            if (!group) return "control not shown";
            // Speeds count from 1 and the array from 0, so speed 3 taps element 2.
            std::string refusal =
                TapControl(AreaOf(group->speedSpriteArray[static_cast<std::size_t>(order.number - 1)]),
                           "control not shown", "control disabled");
            if (!refusal.empty()) return refusal;
            // The number is both the button's place and the speed it must set. Whole speeds this
            // small are exact as floats, so == is enough.
            return battle->timeScale == static_cast<float>(order.number) ? "" : "the tap was not taken";
        }
        case PlayerOrder::Verb::PAUSE: {
            std::string refusal =
                TapControl(topPanel->pauseButton.Get(), "control not shown", "control disabled");
            if (!refusal.empty()) return refusal;
            return Shown(names->battleScreenPausePanel) ? "" : "the tap was not taken";
        }
        case PlayerOrder::Verb::RESUME: {
            auto* pause = ComponentOf<PausePanel>(names->battleScreenPausePanel);
            if (!pause || !Shown(names->battleScreenPausePanel)) return "the pause panel is not shown";
            std::string refusal =
                TapControl(pause->playButton.Get(), "control not shown", "control disabled");
            if (!refusal.empty()) return refusal;
            // The reverse of the pause check: here success means that the panel has gone.
            return Shown(names->battleScreenPausePanel) ? "the tap was not taken" : "";
        }
        case PlayerOrder::Verb::QUIT: {
            std::string refusal =
                TapControl(topPanel->quitButton.Get(), "control not shown", "control disabled");
            if (!refusal.empty()) return refusal;
            auto* quit = ComponentOf<QuitToMenuPanel>(names->battleScreenQuitToMenuPanel);
            if (!quit || !Shown(names->battleScreenQuitToMenuPanel)) return "the tap was not taken";
            // The second of two taps: the first only opened the question. If this one is refused,
            // the question stays open.
            refusal = TapControl(quit->okButton.Get(), "control not shown", "control disabled");
            if (!refusal.empty()) return refusal;
            // Left for the menus, or, with no menus, the application ends.
            return engine::Application::QuitRequested() || !Shown(names->battleScreen)
                       ? ""
                       : "the tap was not taken";
        }
        default: return "unknown order";
    }
}

}  // namespace game
