#pragma once
// Places supply containers during a battle: at random places in uncovered land after a long
// pause, or in a cloud cell at the moment a robot uncovers it. Every live container is in the
// battle's listOfContainers.
#include "game/core/singleton2.h"
#include "game/level/plant_generator.h"

namespace game {

class ContainerManager : public Singleton2<ContainerManager> {
public:
    // A random container comes only this long after the last container, only after the battle
    // has run this long, and only while at most this many are on the map.
    static constexpr float kSecondsBetweenRandomContainers = 150;
    static constexpr float kBattleSecondsBeforeRandomContainers = 360;
    static constexpr int kMostContainersBeforeARandomOne = 3;
    // Random tiles tried per frame before the next frame tries again.
    static constexpr int kRandomPlaceAttempts = 10;
    // Discovery may drop a container once this long has passed since the last one.
    static constexpr float kSecondsBeforeADiscoveryContainer = 30;
    // Tiles kept free around bases and turret foundations (trap foundations keep their own 2).
    static constexpr float kDistanceFromBasesAndFoundations = 6;
    // On the last level a container is the locked kind with this chance; its lock takes this
    // many hit points plus one for every this many seconds of battle.
    static constexpr int kLockedContainerLevel = 4;
    static constexpr float kLockedContainerChance = 0.3f;
    static constexpr float kLockHealthBase = 100;
    static constexpr float kBattleSecondsPerLockHitPoint = 3;

    // Seconds since the last container was placed; kept by saves.
    float timeSinceLastContainerWasPlaced = 0;

    // Level creation passes 0, loading the saved timer.
    void Initiate(float timer);
    void Update() override;
    // More than 30 seconds since the last container.
    bool ReturnTrueIfSufficientTimeasPassedToPlaceAnotherContainer() const;
    // Places a container on the tile if it is free.
    void PlaceContainerHere(int column, int row);
    // A tile of the map with no ore, no plant, and no base or foundation close by.
    bool TrueIfCanPlaceContainerHere(int column, int row) const;
    void CreateContainerExactlyHere(int column, int row);

    void CheckIfShouldPlaceContainerAtRandomPosition();
    void TryToPlaceContainerAtRandomPlace();

private:
    // The test against a snapshot of the plant tiles, for callers that try several tiles at once.
    bool TrueIfCanPlaceContainerHere(int column, int row, const PlantGrid& plants) const;
};

}  // namespace game
