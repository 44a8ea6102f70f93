#pragma once
// The end of a lost battle, run once however often the last base is hit again afterwards.
namespace game {

// The battle stops counting (inactive), no more waves come, and the end is recorded on the battle
// state and told as a gameOver event with the time, the number of waves sent and the score.
// Then the menus run the game-over sequence.
void EndLostBattleOnce();

}  // namespace game
