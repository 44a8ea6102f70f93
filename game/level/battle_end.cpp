#include "game/level/battle_end.h"

#include "engine/log.h"
#include "game/bugs/bug_generator_level0.h"
#include "game/bugs/bug_generator_level1.h"
#include "game/bugs/bug_generator_level2.h"
#include "game/bugs/bug_generator_level3.h"
#include "game/bugs/bug_generator_level4.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"

namespace game {
namespace {

// Stops the current level's generator and tells how many waves it sent.
template <class Generator>
int StopWaves() {
    Generator* generator = Generator::Instance();
    if (!generator) return 0;
    generator->isInitiated = false;
    return generator->waveNumber;
}

int StopWavesOfCurrentLevel(int level) {
    switch (level) {
        case 0: return StopWaves<BugGeneratorLevel0>();
        case 1: return StopWaves<BugGeneratorLevel1>();
        case 2: return StopWaves<BugGeneratorLevel2>();
        case 3: return StopWaves<BugGeneratorLevel3>();
        case 4: return StopWaves<BugGeneratorLevel4>();
        default: return 0;
    }
}

}  // namespace

void EndLostBattleOnce() {
    BattleData* battle = BattleData::Instance();
    if (!battle || battle->gameOver) return;
    BattleData::GameOverRecord record;
    record.time = battle->timeSinceRoundStart;
    record.wave = StopWavesOfCurrentLevel(battle->currentLevelID);
    record.score = battle->BattleScore();
    battle->gameOver = record;
    battle->battleIsActive = false;
    engine::Debug::Log("battle lost: no built base is left");
    BattleEvents::Emit("gameOver", {{"wave", record.wave}, {"score", record.score}});
}

}  // namespace game
