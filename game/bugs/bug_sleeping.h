#pragma once
// The sleeping bug (bugID 30): lies where level creation put it until the fog above it lifts.
// Waking up and marching on a base come with the bug work.
#include "game/bugs/main_bug_script.h"

namespace game {

class BugSleeping : public MainBugScript {
public:
    // A bug restored already discovered marches at once; a new one sleeps.
    void Initiate() override;
};

}  // namespace game
