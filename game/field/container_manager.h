#pragma once
// Drops containers with rewards during a battle. For now it only joins the battle's managers
// when initiated and answers discovery's two questions as if no time had passed; dropping
// containers comes with the container work, which fills this class.
#include "game/core/singleton2.h"

namespace game {

class ContainerManager : public Singleton2<ContainerManager> {
public:
    void Initiate(int numberOfContainersPlaced);
    int numberOfContainersPlaced = 0;

    // More than 30 seconds since the last container; never, until containers are dropped.
    bool ReturnTrueIfSufficientTimeasPassedToPlaceAnotherContainer() const { return false; }
    // Places a container on the tile if it is free; nothing yet.
    void PlaceContainerHere(int /*column*/, int /*row*/) {}
};

}  // namespace game
