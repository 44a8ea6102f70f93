/*
 * Turns a lost battle into a finished one: it halts the level's waves, stores time, wave and
 * score, and announces the result.
 */
#include "game/level/battle_end.h"

#include "engine/log.h"
#include "game/bugs/current_wave_generator.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"

namespace game {

void EndLostBattleOnce() {
    BattleData* battle = BattleData::Instance();
    // The record stored below makes a second call return here, so the event goes out once per
    // battle.
    if (!battle || battle->gameOver) return;
    BattleData::GameOverRecord record;
    record.time = battle->timeSinceRoundStart;
    if (WaveGenerator* waves = WaveGeneratorOfLevel(battle->currentLevelID)) {
        waves->isInitiated = false;
        record.wave = waves->numberOfWave;
    }
    record.score = battle->BattleScore();
    battle->gameOver = record;
    battle->battleIsActive = false;
    engine::Debug::Log("battle lost: no built base is left");
    BattleEvents::Emit("gameOver", {{"wave", record.wave}, {"score", record.score}});
}

}  // namespace game
