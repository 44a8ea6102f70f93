#pragma once
// Drops containers with rewards during a battle. For now it only joins the battle's managers
// when initiated; dropping containers comes with the container work, which fills this class.
#include "game/core/singleton2.h"

namespace game {

class ContainerManager : public Singleton2<ContainerManager> {
public:
    void Initiate(int numberOfContainersPlaced);
    int numberOfContainersPlaced = 0;
};

}  // namespace game
