#pragma once
// The keys of the battle screen, for a keyboard and a phone's back key: Escape and Back press the
// frontmost panel's back button (close, cancel or play) and pause when no panel is shown; Space
// pauses, and resumes while the pause panel is shown; 1, 2 and 3 press the speed buttons, but only
// while no panel stops the battle, as a finger could not reach them then either. Each key does
// what a tap on its control would.
#include "engine/component.h"

namespace game {

class BattleKeys : public engine::Component {
public:
    void Update() override;
};

}  // namespace game
