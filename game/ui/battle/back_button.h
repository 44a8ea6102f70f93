#pragma once
// Marks the control that Escape and a phone's back key work on a panel: its close, cancel or
// play button. Pressing it is a tap on that control, so the key does exactly what the finger
// would.
#include "engine/component.h"

namespace game {

class BackButton : public engine::Component {
public:
    // Gives the tap to every enabled component of the control's object.
    void Press();

    // The back button of the frontmost shown panel (the smallest depth; among equal depths the
    // one made later), or nullptr when no panel with one is shown.
    static BackButton* Frontmost();
};

}  // namespace game
