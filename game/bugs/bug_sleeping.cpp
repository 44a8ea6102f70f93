#include "game/bugs/bug_sleeping.h"

namespace game {

void BugSleeping::Initiate() {
    MainBugScript::Initiate();
    thisBugState = thisBugWasDiscovered ? BugState::MOVING_TO_BASE : BugState::SLEEPING;
}

}  // namespace game
