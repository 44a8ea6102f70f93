#pragma once
// Makes the fog-of-war grid. For now only its sizes (Initializee); the initial clouds and the
// edge shapes come with the fog work, which fills GenerateInitialClouds and GenerateCloudCurves.
// Until then a new battle has no cloud grid, so nothing counts as discovered at creation.
#include "engine/math.h"
#include "game/core/singleton2.h"

namespace game {

class CloudGenerator : public Singleton2<CloudGenerator> {
public:
    int numberOfCloudColumns = 0;
    int numberOfCloudRows = 0;
    engine::Vector2 centerPoint{};
    bool isInitialized = false;

    void Initializee();
    void GenerateInitialClouds();
    void GenerateCloudCurves() {}
};

}  // namespace game
