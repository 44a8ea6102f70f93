#pragma once
// Draw depth of each layer of the battle map. The camera looks toward increasing depth, so a
// smaller value is drawn in front. Depth never counts in a distance.

namespace game {

struct ZPositions {
    static constexpr float landZ = 1.0f;
    static constexpr float oreZ = 0.95f;
    static constexpr float truckAndWheelRobotsZ = 0.0f;
    static constexpr float plantsZ = -0.1f;
    static constexpr float baseZ = -0.1f;
    static constexpr float bugsZ = -0.2f;
    static constexpr float flyingRobotsZ = -1.0f;
    static constexpr float clouds = -7.0f;
    static constexpr float signToBugsZ = -7.5f;
    static constexpr float signToBaseZ = -8.0f;
    static constexpr float damageTexts = -8.5f;
    // The marker of a tap on the map: over the fog (a tap there still sends the robots), under
    // the battle's panels, which a tap beside them must not be hidden by.
    static constexpr float tapMarkerZ = -8.8f;
    // The battle's panels, relative to the plane of the camera's panels holder (world depth 0):
    // in front of everything on the map, clouds and signs included.
    static constexpr float battleInterface = -9.5f;
    // A build or repair bar, relative to the base, foundation or trap it measures: in front of
    // bugs and flying robots, behind the price bubbles (3 in front of their owner) and the fog.
    static constexpr float baseProgressBarZ = -2.0f;
};

}  // namespace game
