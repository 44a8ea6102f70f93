#include "game/level/battle_runner.h"

#include "game/core/battle_data.h"
#include "game/core/game_data.h"
#include "game/level/battle_level_creator.h"

namespace game {

int CreateLevelAndRunUntilReady(engine::World& world, int level, int difficulty, float frameSeconds, int maxFrames) {
    GameData::Instance()->generalInt2 = difficulty;
    BattleLevelCreator* creator = BattleLevelCreator::Instance();
    creator->CreateLevel(level);
    for (int frame = 1; frame <= maxFrames; ++frame) {
        world.Frame(frameSeconds);
        if (!creator->CreationIsPending() && BattleData::Instance()->battleIsActive) return frame;
    }
    return -1;
}

}  // namespace game
