#include "game/level/battle_end.h"

#include "engine/log.h"
#include "engine/world.h"
#include "game/bugs/current_wave_generator.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/screen_flow.h"
#include "game/ui/battle/sign_to_object.h"

namespace game {

void EndLostBattleOnce() {
    BattleData* battle = BattleData::Instance();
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
    // The bases' signs stay where they stand over the frozen battlefield.
    for (const auto& entry : battle->baseList)
        if (engine::SceneObject* base = entry.Get())
            if (SignToObject* sign = base->GetComponent<SignToObject>()) {
                // Off at once: the component goes only at the end of the frame.
                sign->SetEnabled(false);
                base->world().Destroy(sign);
            }
    engine::Debug::Log("battle lost: no built base is left");
    BattleEvents::Emit("gameOver", {{"wave", record.wave}, {"score", record.score}});
    if (ScreenFlow* flow = CurrentScreenFlow()) flow->BattleLost();
}

}  // namespace game
