#pragma once
// The sleeping bug (bugID 30): lies where level creation put it until the fog above it lifts,
// then marches on the nearest live base and behaves as a standard bug that ignores traps.
// Being shot in its sleep does not wake it.
#include "game/bugs/main_bug_script.h"

namespace game {

class BugSleeping : public MainBugScript {
public:
    // A bug restored already discovered marches at once; a new one sleeps.
    void Initiate() override;
    // Wakes and marches; a body stays where it lies.
    void DoStuffWhenBugWasDiscovered() override;
    void ThisMovementInsructionsWereCompleted() override;
};

}  // namespace game
