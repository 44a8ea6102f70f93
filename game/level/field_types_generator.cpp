/*
 * Paints the battle's terrain grid in layers, each overwriting part of the last: plain field, sand
 * on one random side, grass on the opposite side, round islands, a cleanup of lone tiles, then
 * solid blocks under bases and turret foundations. It writes straight into BattleData's
 * landTypeArray, so that grid must be sized and the bases and foundations placed before
 * FillFieldTypes runs. Stones around ore are a separate pass that reads oreArray. The draws share
 * engine::Random, so adding, dropping or reordering one changes the terrain that follows for the
 * same seed.
 */
#include "game/level/field_types_generator.h"

#include <algorithm>

#include "engine/random.h"
#include "game/core/battle_data.h"
#include "game/core/helper_methods.h"
#include "game/field/ore_script.h"
#include "game/level/map_coordinates.h"

namespace game {
namespace {

Grid<LandTypes::LandType>& Land() { return BattleData::Instance()->landTypeArray; }

}  // namespace

// The painting loops run to these two members, not to the grid's own size, so they must be
// refreshed before anything is painted.
void FieldTypesGenerator::CopyDimensions() {
    numberOfColumns = Land().GetLength(0);
    numberOfRows = Land().GetLength(1);
}

void FieldTypesGenerator::FillFieldTypes() {
    CopyDimensions();
    FillArrayWithBaseFieldType();
    engine::Vector2 sandDirection = RandomDirection();
    FillMapWithSand(sandDirection);
    HelperMethods* helper = HelperMethods::Instance();
    // Turns the sand direction by half a circle and brings it back into range: 90 gives 270, while
    // 250 gives 430 and then 70.
    float opposite = helper->TransformDirectionToDegreesClockWise(sandDirection) + 180;
    if (opposite > 360) opposite -= 360;
    engine::Vector2 grassDirection = helper->DegreeToVector2(opposite);
    FillMapWithGrassField(grassDirection);
    for (LandType type : Get2RandomLandTypesDependingOnGameLevel(BattleData::Instance()->currentLevelID))
        CreateIslandsOfThisLandType(type, grassDirection);
    // The cleanup needs the finished islands to judge neighbours, and the BASE blocks come last so
    // that no other layer of this function paints over them.
    RefineLandTypes();
    GenerateSpecialLandTypesNearBases();
    GenerateSpecialLandTypesNearTurretFoundations();
}

void FieldTypesGenerator::FillArrayWithBaseFieldType() {
    BattleData* battle = BattleData::Instance();
    Grid<int>& rotation = battle->landRotationArray;
    for (int c = 0; c < numberOfColumns; ++c)
        for (int r = 0; r < numberOfRows; ++r) {
            battle->landTypeArray(c, r) = LandType::FIELD;
            // The rotation grid may differ in size from the land grid, hence the check before each
            // reset.
            if (rotation.Contains(c, r)) rotation(c, r) = 0;
        }
}

// Paints type with a chance that grows linearly along dir, starting at a line through q. On a 40
// by 40 map with dir (1, 0), sign 1 and k 0.3, q is (25, 20) and scale is 12: column 25 has chance
// 0, column 31 one half, and column 37 reaches 1. Tiles behind the line give a negative t and stay
// as they are.
void FieldTypesGenerator::FillSide(engine::Vector2 dir, float sign, float k, LandType type) {
    engine::Vector2 h{static_cast<float>(numberOfColumns) * 0.5f, static_cast<float>(numberOfRows) * 0.5f};
    engine::Vector2 shift = engine::Vector2{dir.x * h.x, dir.y * h.y} * 0.25f;
    engine::Vector2 q = h + shift * sign;
    float scale = static_cast<float>(numberOfRows) * k;
    Grid<LandType>& land = Land();
    for (int c = 0; c < numberOfColumns; ++c)
        for (int r = 0; r < numberOfRows; ++r) {
            engine::Vector2 p{static_cast<float>(c) - q.x, static_cast<float>(r) - q.y};
            float t = p.x * dir.x + p.y * dir.y;
            // One draw per tile, whether or not it changes.
            if (engine::Random::Value() < t / scale) land(c, r) = type;
        }
}

void FieldTypesGenerator::FillMapWithSand(engine::Vector2 direction) {
    FillSide(direction, 1.0f, 0.3f, LandType::SAND);
}

void FieldTypesGenerator::FillMapWithGrassField(engine::Vector2 direction) {
    // With the opposite direction and the opposite sign, grass starts at the same line as sand and
    // spreads the other way. The larger factor makes it thicken far more slowly.
    FillSide(direction, -1.0f, 1.3f, LandType::GRASS_FIELD);
}

// Each entry returned leads to one round of islands, so level 4 gets two rounds of stone and a
// level outside 0 to 4 gets no islands. Only level 0 uses a random draw here.
std::vector<LandTypes::LandType> FieldTypesGenerator::Get2RandomLandTypesDependingOnGameLevel(int gameLevel) {
    switch (gameLevel) {
        case 0: {
            LandType second = engine::Random::Value() < 0.4f ? LandType::SWAMP : LandType::GRASS;
            return {LandType::STONE, second};
        }
        case 1: return {LandType::STONE, LandType::LEVEL2};
        case 2: return {LandType::STONE, LandType::LEVEL3};
        case 3: return {LandType::LEVEL2, LandType::LEVEL3};
        case 4: return {LandType::STONE, LandType::STONE};
        default: return {};
    }
}

void FieldTypesGenerator::CreateIslandsOfThisLandType(LandType landType, engine::Vector2 direction) {
    int islands = engine::Random::Range(3, 5);
    for (int i = 0; i < islands; ++i) CreateRandomIslandOfThisType(landType, direction);
}

void FieldTypesGenerator::CreateRandomIslandOfThisType(LandType landType, engine::Vector2 direction) {
    using engine::Random;
    HelperMethods* helper = HelperMethods::Instance();
    // Spreads the islands up to 70 degrees to either side of direction; 300 plus 70 gives 370,
    // which wraps to 10.
    float angle = (Random::Value() - 0.5f) * 140 + helper->TransformDirectionToDegreesClockWise(direction);
    if (angle > 360) angle -= 360;
    engine::Vector2 e = helper->DegreeToVector2(angle);
    engine::Vector2 centre{static_cast<float>(numberOfColumns / 2), static_cast<float>(numberOfRows / 2)};
    // With 40 rows, e is scaled by 8 to 28, so an island's centre may lie beyond the edge. That is
    // harmless, as only tiles inside the grid are visited.
    engine::Vector2 island = centre + e * static_cast<float>(numberOfRows / 2) * (Random::Value() + 0.4f);
    float radius = static_cast<float>(Random::Range(6, 26));
    MakeCircleWithThisFieldType(landType, island, radius, 0.15f);
    // Three circles of half the radius roughen the outline. With radius 20 the first two are
    // shifted by v times 5 to 15, while the last stays within 5 either way and is denser,
    // thickening the middle.
    float half = radius * 0.5f;
    // Draw order: the random vector first, then its stretch.
    engine::Vector2 v = helper->GetRandomVector2();
    MakeCircleWithThisFieldType(landType, island + v * half * (Random::Value() + 0.5f), half, 0.1f);
    v = helper->GetRandomVector2();
    MakeCircleWithThisFieldType(landType, island + v * half * (Random::Value() + 0.5f), half, 0.1f);
    v = helper->GetRandomVector2();
    MakeCircleWithThisFieldType(landType, island + v * half * (Random::Value() - 0.5f), half, 0.3f);
}

void FieldTypesGenerator::MakeCircleWithThisFieldType(LandType landType, engine::Vector2 circlePos,
                                                      float circleSizeInWorldPoints, float probability) {
    Grid<LandType>& land = Land();
    for (int c = 0; c < numberOfColumns; ++c)
        for (int r = 0; r < numberOfRows; ++r) {
            engine::Vector2 d{static_cast<float>(c) - circlePos.x, static_cast<float>(r) - circlePos.y};
            // Tiles at exactly the radius are outside. They are skipped before the draw, so the
            // number of draws depends on the circle's size and place, unlike in FillSide.
            if (d.Magnitude() >= circleSizeInWorldPoints) continue;
            if (probability > engine::Random::Value()) land(c, r) = landType;
        }
}

void FieldTypesGenerator::RefineLandTypes() {
    Grid<LandType>& land = Land();
    // The outermost tiles are left out. Changes are made in place, but each count accepts the
    // _FIELD variant too, so a tile already converted does not make its neighbours look isolated.
    for (int c = 1; c <= numberOfColumns - 2; ++c)
        for (int r = 1; r <= numberOfRows - 2; ++r) {
            LandType& tile = land(c, r);
            // Sand stays only when all four neighbours are sand of either type; the other types
            // below change only when they have no such neighbour.
            if (tile == LandType::SAND &&
                GetNumberOfNeighborsOfThisTypes(c, r, LandType::SAND, LandType::SAND_FIELD) <= 3)
                tile = LandType::SAND_FIELD;
            if (tile == LandType::STONE &&
                GetNumberOfNeighborsOfThisTypes(c, r, LandType::STONE, LandType::STONE_FIELD) == 0)
                tile = LandType::STONE_FIELD;
            if (tile == LandType::LEVEL2 &&
                GetNumberOfNeighborsOfThisTypes(c, r, LandType::LEVEL2, LandType::LEVEL2_FIELD) == 0)
                tile = LandType::LEVEL2_FIELD;
            if (tile == LandType::LEVEL3 &&
                GetNumberOfNeighborsOfThisTypes(c, r, LandType::LEVEL3, LandType::LEVEL3_FIELD) == 0)
                tile = LandType::LEVEL3_FIELD;
            if (tile == LandType::SWAMP &&
                GetNumberOfNeighborsOfThisTypes(c, r, LandType::SWAMP, LandType::SWAMP_FIELD) == 0)
                tile = LandType::SWAMP_FIELD;
        }
}

int FieldTypesGenerator::GetNumberOfNeighborsOfThisTypes(int currentColumn, int currentRow, LandType type1,
                                                         LandType type2) const {
    const Grid<LandType>& land = Land();
    int count = 0;
    const int offsets[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& o : offsets) {
        int c = currentColumn + o[0], r = currentRow + o[1];
        if (!land.Contains(c, r)) continue;
        if (land(c, r) == type1 || land(c, r) == type2) ++count;
    }
    return count;
}

void FieldTypesGenerator::BlockUnder(const engine::SceneObject& object) {
    engine::Vector3 p = object.transform().position();
    // The clamp keeps the cell inside the grid, which the unchecked write at the start of
    // GenerateSpecialLandTypesHere depends on.
    int column = std::clamp(CornerCell(p.x, numberOfColumns), 0, numberOfColumns - 1);
    int row = std::clamp(CornerCell(p.y, numberOfRows), 0, numberOfRows - 1);
    GenerateSpecialLandTypesHere(column, row);
}

void FieldTypesGenerator::GenerateSpecialLandTypesNearBases() {
    for (const auto& base : BattleData::Instance()->baseList)
        if (engine::SceneObject* object = base.Get()) BlockUnder(*object);
}

void FieldTypesGenerator::GenerateSpecialLandTypesNearTurretFoundations() {
    for (const auto& foundation : BattleData::Instance()->turretFoundationList)
        if (engine::SceneObject* object = foundation.Get()) BlockUnder(*object);
}

void FieldTypesGenerator::GenerateSpecialLandTypesHere(int c, int r) {
    Land()(c, r) = LandType::BASE;
    // Together with the centre these offsets form a 4 by 4 block from -2 to +1 both ways: centre
    // (10, 10) covers columns and rows 8 to 11.
    const int block[15][2] = {{c - 1, r},     {c - 1, r - 1}, {c, r - 1},     {c + 1, r + 1}, {c + 1, r},
                              {c + 1, r - 1}, {c + 1, r - 2}, {c, r - 2},     {c - 1, r - 2}, {c - 2, r - 2},
                              {c - 2, r - 1}, {c - 2, r},     {c - 2, r + 1}, {c - 1, r + 1}, {c, r + 1}};
    for (const auto& tile : block) SetThisLandTypeForThisCoordinate(tile[0], tile[1], LandType::BASE, 1.0f);
}

void FieldTypesGenerator::SetThisLandTypeForThisCoordinate(int column, int row, LandType landType,
                                                           float probability) {
    // The last column and row are never written this way.
    if (column < 0 || row < 0 || column >= numberOfColumns - 1 || row >= numberOfRows - 1) return;
    // A draw is used even at probability 1, so skipping it for certain tiles would shift the
    // random sequence.
    if (probability > engine::Random::Value()) Land()(column, row) = landType;
}

void FieldTypesGenerator::GenerateStonesNearOreObjects() {
    CopyDimensions();
    const Grid<engine::Ref<engine::SceneObject>>& ore = BattleData::Instance()->oreArray;
    for (int c = 0; c < ore.columns(); ++c)
        for (int r = 0; r < ore.rows(); ++r) {
            engine::SceneObject* deposit = ore(c, r).Get();
            if (!deposit) continue;
            auto* script = deposit->GetComponent<OreScript>();
            if (!script) continue;
            // One draw picks the stone type for the whole deposit. The circle then covers up to 25
            // tiles at a chance of 0.1 each, so about two or three change.
            LandType type = engine::Random::Value() < 0.4f ? LandType::STONE_FIELD : LandType::STONE;
            MakeCircleWithThisFieldType(
                type, {static_cast<float>(script->thisOreColumn), static_cast<float>(script->thisOreRow)}, 3,
                0.1f);
        }
}

}  // namespace game
