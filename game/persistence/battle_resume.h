#pragma once
// Resuming a level's saved battle as the level selection does: the five level files read afresh,
// then the level's record, when there is one, loaded.
#include <string>

namespace game {

// "" when the saved battle of the level now runs; otherwise why it could not be resumed, in one
// line (no file, an unreadable or refused file, a refused record), with the battle on screen
// untouched.
std::string ResumeSavedBattle(int levelID);

}  // namespace game
