/*
 * Stores the speed in BattleData, which closing panels read to resume, and in the engine's clock;
 * without a battle neither changes.
 */
#include "game/ui/battle/game_speed_button.h"

#include "engine/time.h"
#include "game/core/battle_data.h"

namespace game {

void GameSpeedButton::SpeedButtonPress() {
    BattleData* battle = BattleData::Instance();
    if (!battle) return;
    battle->timeScale = speed;
    engine::Time::SetTimeScale(speed);
}

}  // namespace game
