#pragma once
// Fills the battle's terrain grid for a new map: plain field, a sand side, a grass-field side,
// speckled islands of two level-specific types, refinement of lonely tiles, and a 4 x 4 block of
// base ground under every base and turret foundation. After ore placement, scatters stone
// around each deposit. Every scan covers the whole grid; it runs once per new battle.
#include <vector>

#include "engine/math.h"
#include "game/core/singleton_mono.h"
#include "game/core/land_types.h"

namespace game {

class FieldTypesGenerator : public SingletonMono<FieldTypesGenerator> {
public:
    using LandType = LandTypes::LandType;

    void FillFieldTypes();
    void GenerateStonesNearOreObjects();

    void FillArrayWithBaseFieldType();
    void FillMapWithSand(engine::Vector2 direction);
    void FillMapWithGrassField(engine::Vector2 direction);
    std::vector<LandType> Get2RandomLandTypesDependingOnGameLevel(int gameLevel);
    void CreateIslandsOfThisLandType(LandType landType, engine::Vector2 direction);
    void CreateRandomIslandOfThisType(LandType landType, engine::Vector2 direction);
    void MakeCircleWithThisFieldType(LandType landType, engine::Vector2 circlePos,
                                     float circleSizeInWorldPoints, float probability);
    void RefineLandTypes();
    int GetNumberOfNeighborsOfThisTypes(int currentColumn, int currentRow, LandType type1,
                                        LandType type2) const;
    void GenerateSpecialLandTypesNearBases();
    void GenerateSpecialLandTypesNearTurretFoundations();
    void GenerateSpecialLandTypesHere(int thisBaseCol, int thisBaseRow);
    void SetThisLandTypeForThisCoordinate(int column, int row, LandType landType, float probability);

private:
    // One rule for both side fills: tiles past the reference point along dir become the type
    // with a probability growing by the distance over rows * k.
    void FillSide(engine::Vector2 direction, float sign, float k, LandType type);
    void BlockUnder(const engine::SceneObject& object);
    void CopyDimensions();

    int numberOfColumns = 0;
    int numberOfRows = 0;
};

}  // namespace game
