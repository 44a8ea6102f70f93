/*
 * Steps a run from a lost battle into the next one, one call per frame. While PLAYING it waits for
 * the game over and then tries the button; once tapped it waits for the new battle, gives it the
 * run's speed and returns to PLAYING. Each wait has its own patience, since waitedFrames_ is
 * cleared at both transitions.
 */
#include "app/play_again.h"

#include "engine/time.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/game_data.h"
#include "game/level/battle_level_creator.h"

namespace app {

PlayAgain::PlayAgain(engine::InputSystem& input, float speed) : hand_({}, input), speed_(speed) {}

// A lost battle's time moves into finishedSeconds_ when the tap is taken, so the live clock is
// left out until the next battle is ready. Lost at 90 s and now 30 s into the second gives 120.
double PlayAgain::BattleSeconds() const {
    const game::BattleData* battle = game::BattleData::ExistingInstance();
    const bool counting = stage_ == Stage::PLAYING && battle && !battle->gameOver;
    return finishedSeconds_ + (counting ? static_cast<double>(battle->timeSinceRoundStart) : 0);
}

std::string PlayAgain::AfterFrame() {
    game::BattleData* battle = game::BattleData::Instance();
    switch (stage_) {
        case Stage::PLAYING: {
            if (!battle->gameOver) return "";
            // Play again makes the battle of the profile's difficulty for new battles; a resumed
            // battle may have another, and the run plays on at the battle's own.
            if (game::GameData* profile = game::GameData::Instance())
                profile->generalInt2 = battle->levelDifficulty;
            // Read before the tap, because the game-over record belongs to the battle that the tap
            // leaves.
            const double lost = static_cast<double>(battle->gameOver->time);
            const std::string refusal = hand_.TapNamed("PlayAgain");
            if (!refusal.empty()) {
                // With a patience of 600, refusals 1 to 599 are waited out and the 600th ends the
                // run.
                if (++waitedFrames_ < kPatienceFrames) return "";
                return "the game-over screen's Play again was not taken (" + refusal + ")";
            }
            finishedSeconds_ += lost;
            waitedFrames_ = 0;
            stage_ = Stage::TAPPED;
            // battles_ rises only when the new battle is ready, so the first tap announces battle
            // 2 while Battles() still says 1.
            game::BattleEvents::Emit("playAgain", {{"battle", battles_ + 1}});
            return "";
        }
        case Stage::TAPPED: {
            const game::BattleLevelCreator* creator = game::BattleLevelCreator::ExistingInstance();
            // The game-over test keeps the lost battle from passing for the new one while it is
            // still there.
            const bool ready =
                creator && !creator->CreationIsPending() && battle->battleIsActive && !battle->gameOver;
            if (!ready) {
                if (++waitedFrames_ < kPatienceFrames) return "";
                return "the battle after Play again did not become ready";
            }
            // As the run's first battle got its speed once it was ready.
            engine::Time::SetTimeScale(speed_);
            // The battle's own scale is set only for 1, 2 or 3: a speed of 2 sets both scales, a
            // speed of 8 only the engine's.
            if (speed_ == 1 || speed_ == 2 || speed_ == 3) battle->timeScale = speed_;
            waitedFrames_ = 0;
            ++battles_;
            stage_ = Stage::PLAYING;
            return "";
        }
    }
    return "";
}

}  // namespace app
