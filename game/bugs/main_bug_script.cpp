#include "game/bugs/main_bug_script.h"

#include "engine/random.h"

namespace game {

void MainBugScript::Initiate() {
    bugUniqueNumber = engine::Random::Range(1, 999999999);
    thisbugHasAttackedABase = false;
    thisBugCurrentHealth = maxHealth;
    thisBugAttackPriority = BugAttackPriority::BASE;
    timeThisBugIsAlive = 0;
}

}  // namespace game
