#pragma once
// The message panel: a plate under the top panel that slides in with one message, stays about
// two real seconds at every game speed (counted in scaled time, so it stays while the battle is
// stopped) and slides out. The end of the slide out frees the queue for the next message. It
// takes no taps.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "game/ui/battle/message_data.h"

namespace game {

class NamesHolder;

class MessagePanel : public engine::Component {
public:
    engine::Ref<engine::SceneObject> darkBackground;
    engine::Ref<engine::SceneObject> brightbackground;
    engine::Ref<engine::SceneObject> text;

    // Clip names on the registry's messagePanelObjectForAnimation, and the call the hide clip
    // makes at its end.
    static constexpr const char* kShowClip = "show";
    static constexpr const char* kHideClip = "hide";
    static constexpr const char* kHiddenEvent = "AnimationFinished";
    // Seconds on screen at speed 1; the delay is this times the chosen speed in scaled time.
    static constexpr float kStaySeconds = 2;

    void ShowMessagePanel(const MessageData& message);
    engine::Routine HideAfterDelay(float delay);
    void MessageWasHidden();

private:
    // The hide of the message shown before, if a screen switch cut it short: it must not hide
    // the next one early.
    engine::RoutineId hideRoutine = 0;
};

// Hangs the message panel where the screen shown has it: under the top panel in a battle, at
// the top of the view over a menu (the holder of the menu screens).
void PlaceMessagePanelFor(NamesHolder& names, bool battleScreenShown);

// Builds the panel under the top panel, hidden, and fills the registry's message fields.
engine::SceneObject* BuildMessagePanel(engine::World& world, engine::SceneObject* topPanel,
                                       NamesHolder& names);

}  // namespace game
