#pragma once
// Places supply containers during a battle: at random places in uncovered land after a long
// pause, or in a cloud cell at the moment a robot uncovers it. Every live container is in the
// battle's listOfContainers.
#include "game/core/singleton2.h"

namespace game {

class ContainerManager : public Singleton2<ContainerManager> {
public:
    // Seconds since the last container was placed; kept by saves.
    float timeSinceLastContainerWasPlaced = 0;

    // Level creation passes 0, loading the saved timer.
    void Initiate(float timer);
    void Update() override;
    // More than 30 seconds since the last container.
    bool ReturnTrueIfSufficientTimeasPassedToPlaceAnotherContainer() const;
    // Places a container on the tile if it is free.
    void PlaceContainerHere(int column, int row);
    bool TrueIfCanPlaceContainerHere(int column, int row) const;
    void CreateContainerExactlyHere(int column, int row);
};

}  // namespace game
