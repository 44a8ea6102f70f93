#pragma once
// The one list of what makes a saved battle unloadable. The loader asks it before it clears
// anything, the saver before it writes (so a written save always loads), the menus for every file
// they offer, and `save check` for a file on disk.
#include <optional>
#include <string>

#include "game/persistence/serialized_level_data.h"

namespace game::persistence {

// Why the loader cannot rebuild a battle out of a well-formed record, as one line naming the
// field ("SerializedLevelData.robotSaveLoadDataArray[12].thisRobotLevel is 9, outside 0 to 4"),
// or "" when nothing does. Refused: a level other than the file's (with fileLevelID) or outside
// 0 to 4; a map other than the game's 112 x 112 tiles of size 1; a grid absent or of another size
// (the fog has one cell per 4 x 4 tiles), an absent fog cell, an enumeration value or rotation out
// of range; an absent array the saver always writes (only the trap array may be absent); an
// upgrade level, kind, base, queue entry, stage or tile outside the tables or the map; bases that
// are not three distinct ones; a position or direction of the wrong length; a non-finite float
// anywhere; a negative timer, counter or amount; a maximum (hit points, health, speed) that is
// not positive. Left to the loader, not refused: null entries of the object arrays, identifiers
// naming no template (bug, dead bug, plant, container type), a mother base that does not exist,
// a difficulty outside 0 to 2, and negative energy, ore or score (the battle's setters store them
// as 0).
std::string LevelLoadProblem(const SerializedLevelData& level, std::optional<int> fileLevelID = std::nullopt);

}  // namespace game::persistence
