#pragma once
// Fades uncovered cloud cells. For now it keeps which cells discovery has handed over and the
// queue of them; the fading itself comes with the fog work, which fills this class.
#include <deque>

#include "engine/math.h"
#include "game/core/grid.h"
#include "game/core/singleton2.h"

namespace game {

class CloudManager : public Singleton2<CloudManager> {
public:
    // [cloud column, cloud row]: true once the cell was queued, so discovery leaves it alone.
    Grid<bool> trueIfThisCloudCoordinateWasPreviouslyQuedToFade;
    // (cloud column, cloud row) of each queued cell, oldest first; a cell may be there twice.
    std::deque<engine::Vector2> queOfCloudAppearCoordinates;

    // Fresh state for a battle: nothing queued, no cell marked; joins the managers.
    void Initiate();
    // Marks the cell and queues it for clearing. A cell off the grid is refused.
    void AddColumnAndRowToQueue(int coloumn, int row);
};

}  // namespace game
