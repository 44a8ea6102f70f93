/*
 * Picks a generator by switch, so only the Instance() of the level asked for is called and the
 * other levels' generators stay untouched. Callers must check the result, since level 5, for
 * example, has none.
 */
#include "game/bugs/current_wave_generator.h"

#include "game/bugs/bug_generator_level0.h"
#include "game/bugs/bug_generator_level1.h"
#include "game/bugs/bug_generator_level2.h"
#include "game/bugs/bug_generator_level3.h"
#include "game/bugs/bug_generator_level4.h"

namespace game {

WaveGenerator* WaveGeneratorOfLevel(int level) {
    switch (level) {
        case 0: return BugGeneratorLevel0::Instance();
        case 1: return BugGeneratorLevel1::Instance();
        case 2: return BugGeneratorLevel2::Instance();
        case 3: return BugGeneratorLevel3::Instance();
        case 4: return BugGeneratorLevel4::Instance();
        default: return nullptr;
    }
}

}  // namespace game
