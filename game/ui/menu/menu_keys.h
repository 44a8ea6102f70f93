#pragma once
// The keys of the menus, for a keyboard and a phone's back key: Escape and Back press the back
// button of the frontmost panel or screen; on the second menu screen they go back to the first,
// and on the main menu they ask whether to quit. Silent while a battle is shown (the battle has
// its own keys) and while the fade runs.
#include "engine/component.h"

namespace game {

class MenuKeys : public engine::Component {
public:
    void Update() override;
};

}  // namespace game
