// Placement of the objects of a new map: bases, turret and trap foundations, ore, plants and
// sleeping bugs. Tiles are [column, row]; the map is centred on the world origin.
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/random.h"
#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/base_data.h"
#include "game/core/battle_data.h"
#include "game/core/helper_methods.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/registry_helpers.h"
#include "game/core/z_positions.h"
#include "game/defences/trap_foundation.h"
#include "game/defences/turret_foundation.h"
#include "game/field/ore_script.h"
#include "game/level/battle_level_creator.h"
#include "game/level/map_coordinates.h"

namespace game {
namespace {

using LandType = LandTypes::LandType;

// Dereferences the singleton unchecked, so BattleData must exist before a placement or proximity
// method is called.
BattleData& Battle() { return *BattleData::Instance(); }

// A tile outside the land grid counts as not sand, so a false result does not prove that the tile
// is on the map.
bool IsSand(int column, int row) {
    const auto& land = Battle().landTypeArray;
    return land.Contains(column, row) && land(column, row) == LandType::SAND;
}

// As with IsSand, a tile outside the grid gives false, here meaning no plant.
bool HasPlant(const PlantGrid& plants, int column, int row) {
    return plants.Contains(column, row) && plants(column, row);
}

float Distance(float c1, float r1, float c2, float r2) {
    return std::sqrt((c1 - c2) * (c1 - c2) + (r1 - r2) * (r1 - r2));
}

// Whether an object of the list with a component C stands closer than 'distance' tiles to
// (column, row); cellOf gives the component's (column, row).
template <class C, class CellOf>
bool AnyWithin(const ObjectList& list, float column, float row, float distance, CellOf cellOf) {
    for (const auto& ref : list) {
        engine::SceneObject* object = ref.Get();
        const C* item = object ? object->GetComponent<C>() : nullptr;
        if (!item) continue;
        auto [c, r] = cellOf(*item);
        // The comparison is strict. Asked with 8, an object 5 columns and 6 rows away (7.81 tiles)
        // counts, while one exactly 8 columns away in the same row does not.
        if (Distance(column, row, static_cast<float>(c), static_cast<float>(r)) < distance) return true;
    }
    return false;
}

}  // namespace

// On 112 columns, column 0 gives x = -55.5, column 56 gives 0.5 and column 111 gives 55.5. Tile
// centres therefore lie at halves, and whole coordinates are tile corners.
engine::Vector3 BattleLevelCreator::TileCentre(int column, int row, float z) {
    const BattleData& battle = Battle();
    return {static_cast<float>(column) - static_cast<float>(battle.numberOfColumns) * 0.5f + 0.5f,
            static_cast<float>(row) - static_cast<float>(battle.numberOfRows) * 0.5f + 0.5f, z};
}

// Row 56 of 112 gives y = 0.2, where TileCentre gives 0.5; x is the same in both.
engine::Vector3 BattleLevelCreator::PlantPosition(int column, int row, float z) {
    const BattleData& battle = Battle();
    return {static_cast<float>(column) - static_cast<float>(battle.numberOfColumns) * 0.5f + 0.5f,
            static_cast<float>(row) - static_cast<float>(battle.numberOfRows) * 0.5f + 0.2f, z};
}

// A tile outside the grid reports no ore, so PlaceIslandDepositIfFree passes it on and the border
// check in PlaceOrePrefabAtThisCoordinate turns it away.
bool BattleLevelCreator::TileHasOre(int column, int row) const {
    const auto& ore = Battle().oreArray;
    return ore.Contains(column, row) && ore(column, row);
}

// --- Bases -----------------------------------------------------------------------------------

void BattleLevelCreator::PlaceBases() {
    BattleData& battle = Battle();
    battle.baseList.clear();
    // The order of the list matters: the home base in the centre takes index 0, and PlaceTurrets
    // treats indexes 1 and 2 as the outer bases.
    CreatebaseAtThisExactCoordinate({0, 0, 0}, 0, true, true);
    engine::Vector2 d1 = RandomDirection();
    float u = engine::Random::Value();
    int k = engine::Random::Range(40, 60);
    // The second outer base lies roughly opposite the first, 40 to 60 degrees off the exact
    // opposite. With k = 50 the angle is 230 or 130 degrees, which leaves 130 degrees between the
    // two directions either way, so the outer bases cannot end up side by side.
    float angle = u >= 0.5f ? 180.0f + static_cast<float>(k) : 180.0f - static_cast<float>(k);
    engine::Vector2 d2 = HelperMethods::Instance()->RotateVector2ByThisAngle(d1, angle);
    float rows = static_cast<float>(battle.numberOfRows);
    // On 112 rows both factors lie between 22.4 and 28, against 56 from the centre to the map's
    // edge. They are drawn separately, so the two bases usually differ in distance.
    float r1 = engine::Random::Range(rows / 5.0f, rows * 0.25f);
    float r2 = engine::Random::Range(rows / 5.0f, rows * 0.25f);
    engine::Vector2 p1 = d1 * r1, p2 = d2 * r2;
    CreatebaseAtThisExactCoordinate({p1.x, p1.y, 0}, 1, false, false);
    CreatebaseAtThisExactCoordinate({p2.x, p2.y, 0}, 2, false, false);
}

engine::SceneObject* BattleLevelCreator::CreatebaseAtThisExactCoordinate(engine::Vector3 position, int baseID,
                                                                         bool baseIsBought,
                                                                         bool isDiscovered) {
    const engine::Template* prefab = PrefabsAndTextures::Instance()->GetBasePrefab();
    // Without a prefab nothing is added to baseList, so the list may hold fewer than three bases
    // and its readers check the size.
    if (!prefab) return nullptr;
    BattleData& battle = Battle();
    // Truncation goes toward zero: 22.7 becomes 22 and -22.7 becomes -22. On a map with an even
    // number of tiles a base thus stands on a corner where four tiles meet, not on a tile's
    // centre.
    engine::Vector3 at{std::trunc(position.x), std::trunc(position.y), ZPositions::baseZ};
    engine::SceneObject* object = world().Instantiate(*prefab, at);
    if (auto* base = object->GetComponent<BaseScript>()) {
        // Initiate comes before the assignments, so the values set here have the last word. The
        // flags, name and id are in place before the sprite and the letter are shown.
        base->Initiate();
        base->baseIsBought = baseIsBought;
        base->baseIsBuilt = baseIsBought;
        base->baseIsDiscovered = isDiscovered;
        // An id outside the name table leaves the base with the name it already has.
        if (baseID >= 0 && baseID < static_cast<int>(BaseData::baseNames.size()))
            base->baseName = std::string(BaseData::baseNames[static_cast<std::size_t>(baseID)]);
        base->baseID = baseID;
        base->ShowCorrectSpriteForTheBase();
        base->ShowBaseLetter();
        base->thisBaseColumn = CornerCell(position.x, battle.numberOfColumns);
        base->thisBaseRow = CornerCell(position.y, battle.numberOfRows);
        // An outer base starts unbuilt and so with 0 hit points. The flag has to be set above
        // before this line reads it.
        base->baseCurrentHP = base->baseIsBuilt ? base->baseMaxHp : 0;
    }
    MoveUnderHolder(object, &NamesHolder::battleScreenItemsBasesHolder);
    // The object is listed even if it has no BaseScript, which is why loops over the list test for
    // the component.
    battle.baseList.emplace_back(object);
    return object;
}

// --- Turret foundations --------------------------------------------------------------------

void BattleLevelCreator::PlaceTurrets() {
    BattleData& battle = Battle();
    // Cleared ahead of the level check, so that levels without turret foundations leave an empty
    // list for the proximity test.
    battle.turretFoundationList.clear();
    if (battle.currentLevelID != 1 && battle.currentLevelID != 2) return;
    HelperMethods* helper = HelperMethods::Instance();
    engine::Vector2 d1 = RandomDirection();
    // The second direction is within 25 degrees of the exact opposite of the first: a Value of 0.1
    // gives (0.1 - 0.5) * 50 + 180 = 160 degrees. The home base thus gets a foundation on either
    // side.
    float angle = (engine::Random::Value() - 0.5f) * 50 + 180;
    engine::Vector2 d2 = helper->RotateVector2ByThisAngle(d1, angle);
    for (engine::Vector2 d : {d1, d2}) {
        engine::Vector2 p = d * static_cast<float>(engine::Random::Range(11, 12));
        CreateTurretFoundationAtThisExactCoordinate({p.x, p.y, 0});
    }
    // The home base at index 0 is skipped, having got its two foundations above. The size check
    // covers a list left short by a missing base prefab.
    for (std::size_t i = 1; i <= 2 && i < battle.baseList.size(); ++i) {
        engine::SceneObject* base = battle.baseList[i].Get();
        if (!base) continue;
        engine::Vector3 position = base->transform().position();
        engine::Vector2 p{position.x, position.y};
        engine::Vector2 towardCentre = p * -1.0f;
        // The foundation is set off sideways from the line between the base and the map centre.
        // For a base straight to the right of the centre that is straight up or straight down,
        // with equal chance.
        float side = engine::Random::Value() < 0.5f ? 90.0f : -90.0f;
        engine::Vector2 w = helper->RotateVector2ByThisAngle(towardCentre, side);
        engine::Vector2 at = p + w * static_cast<float>(engine::Random::Range(11, 12));
        CreateTurretFoundationAtThisExactCoordinate({at.x, at.y, 0});
    }
}

engine::SceneObject* BattleLevelCreator::CreateTurretFoundationAtThisExactCoordinate(
    engine::Vector3 position) {
    const engine::Template* prefab = PrefabsAndTextures::Instance()->GetTurretFoundationPrefab();
    if (!prefab) return nullptr;
    BattleData& battle = Battle();
    // Placed on a tile corner by the same truncation as a base, while the cell is worked out from
    // the position before truncation.
    engine::SceneObject* object =
        world().Instantiate(*prefab, {std::trunc(position.x), std::trunc(position.y), ZPositions::baseZ});
    if (auto* foundation = object->GetComponent<TurretFoundation>()) {
        foundation->turretFoundationIsDiscovered = false;
        foundation->thisTurretFoundationColumn = CornerCell(position.x, battle.numberOfColumns);
        foundation->thisTurretFoundationRow = CornerCell(position.y, battle.numberOfRows);
        foundation->thisTurretCurrentHP = 0;
    }
    // Foundations share the bases' holder, so ClearLevelObjectsAndData destroys them together with
    // the bases.
    MoveUnderHolder(object, &NamesHolder::battleScreenItemsBasesHolder);
    battle.turretFoundationList.emplace_back(object);
    return object;
}

// --- Trap foundations ----------------------------------------------------------------------

void BattleLevelCreator::PlaceTraps() {
    BattleData& battle = Battle();
    // As with turret foundations, the list is emptied on levels that get no traps too.
    battle.trapFoundationList.clear();
    if (battle.currentLevelID != 3) return;
    for (int i = 1; i <= 5; ++i)
        for (int a = 15; a <= 95; a += 20) {
            // Taking 5 from i * 20 gives columns the same starting points as rows: 15, 35, 55, 75
            // and 95. With i = 1 and a draw of 4 the column is 19. Both coordinates stay within 16
            // to 105, inside the 112 tiles, and candidates from different steps are at least 11
            // tiles apart, so traps never crowd each other.
            int col = i * 20 + engine::Random::Range(1, 10) - 5;
            int row = a + engine::Random::Range(1, 10);
            TryToPlaceTrapFoundationAtThisColumnAndRow(col, row);
        }
}

void BattleLevelCreator::TryToPlaceTrapFoundationAtThisColumnAndRow(int col, int row) {
    // A candidate too close to a base is dropped and not moved elsewhere, so a map may have fewer
    // than the 25 candidates. The ones near the map centre are the likeliest to go, because of the
    // home base.
    if (!TrueIfThisCoordinateIsCloseToAtLeastOneBaseOrTurretOrTrapFoundation(col, row, 8))
        PlaceTrapFoundationAtThisColumnAndRow(col, row);
}

engine::SceneObject* BattleLevelCreator::PlaceTrapFoundationAtThisColumnAndRow(int col, int row) {
    const engine::Template* prefab = PrefabsAndTextures::Instance()->GetTrapFoundationPrefab();
    if (!prefab) return nullptr;
    // A trap stands on the centre of its tile, unlike bases and turret foundations, which stand on
    // corners. Its column and row can therefore be stored as given.
    engine::SceneObject* object = world().Instantiate(*prefab, TileCentre(col, row, ZPositions::baseZ));
    if (auto* foundation = object->GetComponent<TrapFoundation>()) {
        foundation->trapFoundationIsDiscovered = false;
        foundation->thisTrapFoundationColumn = col;
        foundation->thisTrapFoundationRow = row;
        foundation->thisTrapCurrentHP = 0;
    }
    MoveUnderHolder(object, &NamesHolder::battleScreenItemsBasesHolder);
    Battle().trapFoundationList.emplace_back(object);
    return object;
}

// --- Ore -------------------------------------------------------------------------------------

void BattleLevelCreator::PlaceOrePrefabAtThisCoordinate(const engine::Template* orePrefab, int column,
                                                        int row) {
    BattleData& battle = Battle();
    // A missing prefab or a tile too near the border is refused silently; callers get no sign of
    // it.
    if (!orePrefab || !InsideMapBorder(column, row, battle.numberOfColumns, battle.numberOfRows)) return;
    // The grid is sized separately from the column and row counts, so the index is checked against
    // the grid itself before it is used.
    if (!battle.oreArray.Contains(column, row)) return;
    engine::SceneObject* object = world().Instantiate(*orePrefab, TileCentre(column, row, ZPositions::oreZ));
    // Grid and list are written together: TileHasOre reads the grid, while the discovery step
    // walks the list. A second deposit on the same tile would push the first out of the grid but
    // not out of the list, so callers test TileHasOre beforehand.
    battle.oreArray(column, row) = object;
    battle.AddToOreList(object);
    if (auto* ore = object->GetComponent<OreScript>()) {
        ore->thisOreColumn = column;
        ore->thisOreRow = row;
    }
}

void BattleLevelCreator::PlaceIslandDepositIfFree(const engine::Template* orePrefab, int column, int row) {
    if (TileHasOre(column, row)) return;
    PlaceOrePrefabAtThisCoordinate(orePrefab, column, row);
}

void BattleLevelCreator::PlaceOreIslabdsNearBases() {
    BattleData& battle = Battle();
    PlantGrid plants = PlantGenerator::Instance()->CreatePlantArrayFromBattleDataPlantList();
    const engine::Template* orePrefab = PrefabsAndTextures::Instance()->GetOrePrefab();
    // Placing ore never adds or removes a base, so the list can be walked in place.
    for (const auto& baseRef : battle.baseList) {
        engine::SceneObject* baseObject = baseRef.Get();
        auto* base = baseObject ? baseObject->GetComponent<BaseScript>() : nullptr;
        if (!base) continue;
        engine::Vector2 d = RandomDirection();
        float n = static_cast<float>(engine::Random::Range(12, 14));
        // The island's first deposit lies 12 to 14 tiles from the base in a random direction. From
        // base column 56, with d.x = 0.5 and n = 12, the column is 62. ClampToMap deals with
        // directions that lead off the map.
        int column = ClampToMap(static_cast<float>(base->thisBaseColumn) + d.x * n, battle.numberOfColumns);
        int row = ClampToMap(static_cast<float>(base->thisBaseRow) + d.y * n, battle.numberOfRows);
        // A blocked first tile costs this base its whole island; no other direction is tried.
        if (IsSand(column, row) || TileHasOre(column, row) || HasPlant(plants, column, row)) continue;
        PlaceOrePrefabAtThisCoordinate(orePrefab, column, row);
        // m picks the side on which the island grows and stays fixed, while s is drawn again for
        // each deposit. From (60, 40) with m = 1 the next two go to column 61 and column 62, each
        // in row 39 or 41. Half of the islands get a fourth deposit in column 59. These extra
        // tiles are tested only for ore and the map border, not for sand or plants.
        int m = engine::Random::Value() < 0.5f ? 1 : -1;
        int s = engine::Random::Value() < 0.5f ? 1 : -1;
        PlaceIslandDepositIfFree(orePrefab, column + m, row + s);
        s = engine::Random::Value() < 0.5f ? 1 : -1;
        PlaceIslandDepositIfFree(orePrefab, column + 2 * m, row + s);
        if (engine::Random::Value() < 0.5f) {
            s = engine::Random::Value() < 0.5f ? 1 : -1;
            PlaceIslandDepositIfFree(orePrefab, column - m, row + s);
        }
    }
}

void BattleLevelCreator::PlaceOresAtRandom(int numberOfOres) {
    BattleData& battle = Battle();
    PlantGrid plants = PlantGenerator::Instance()->CreatePlantArrayFromBattleDataPlantList();
    const engine::Template* orePrefab = PrefabsAndTextures::Instance()->GetOrePrefab();
    int placed = 0;
    // The limit on attempts ends the loop on a crowded map: for 20 deposits it is 2000 draws,
    // after which the map keeps the ore it has.
    for (int attempt = 0; attempt < numberOfOres * 100 && placed < numberOfOres; ++attempt) {
        int column = engine::Random::Range(4, battle.numberOfColumns - 4);
        int row = engine::Random::Range(4, battle.numberOfRows - 4);
        if (IsSand(column, row) || TileHasOre(column, row) || HasPlant(plants, column, row)) continue;
        // Sixteen tiles lies beyond the 12 to 14 tiles at which the islands start, so this ore
        // does not add to the supply next to a base.
        if (TrueIfThisCoordinateIsCloseToAtLeastOneBaseOrTurretOrTrapFoundation(column, row, 16)) continue;
        PlaceOrePrefabAtThisCoordinate(orePrefab, column, row);
        ++placed;
    }
}

void BattleLevelCreator::PlaceOresAtRandomNearEdgesOfTheMap(int numberOfOres) {
    BattleData& battle = Battle();
    PlantGrid plants = PlantGenerator::Instance()->CreatePlantArrayFromBattleDataPlantList();
    const engine::Template* orePrefab = PrefabsAndTextures::Instance()->GetOrePrefab();
    float halfColumns = static_cast<float>(battle.numberOfColumns) * 0.5f;
    float halfRows = static_cast<float>(battle.numberOfRows) * 0.5f;
    int counted = 0;
    // Draws away from the edge use up attempts as well, and there are only 10 per deposit. For 25
    // deposits the loop stops after 250 draws, possibly with fewer placed.
    for (int attempt = 0; attempt < numberOfOres * 10 && counted < numberOfOres; ++attempt) {
        int column = engine::Random::Range(1, battle.numberOfColumns - 1);
        int row = engine::Random::Range(1, battle.numberOfRows - 1);
        // On a 112 x 112 map the column must be more than 42 from 56, so at most 13 or at least
        // 99, or the row more than 44.8 from 56, so at most 11 or at least 101. Either condition
        // is enough, which makes the area a frame with wider sides than top and bottom.
        bool nearEdge = std::fabs(static_cast<float>(column) - halfColumns) > halfColumns * 3 * 0.25f ||
                        std::fabs(static_cast<float>(row) - halfRows) > halfRows * 4 / 5;
        if (!nearEdge) continue;
        if (IsSand(column, row) || TileHasOre(column, row) || HasPlant(plants, column, row)) continue;
        // Only 2 tiles are asked for here, so edge ore may lie much nearer to a base than the ore
        // of PlaceOresAtRandom.
        if (TrueIfThisCoordinateIsCloseToAtLeastOneBaseOrTurretOrTrapFoundation(column, row, 2)) continue;
        // A tile in column or row 1 is counted although the deposit itself is refused there.
        PlaceOrePrefabAtThisCoordinate(orePrefab, column, row);
        ++counted;
    }
}

// --- Plants ----------------------------------------------------------------------------------

void BattleLevelCreator::PlantPlantsAtRandomPlaces(int numberOfPlants) {
    BattleData& battle = Battle();
    // Starts empty and not from the battle's plant list, so the HasPlant test below sees only what
    // this call has put into it.
    PlantGrid own(battle.numberOfColumns, battle.numberOfRows);
    int placed = 0;
    for (int attempt = 0; attempt < numberOfPlants * 100 && placed < numberOfPlants; ++attempt) {
        int column = engine::Random::Range(2, battle.numberOfColumns - 2);
        int row = engine::Random::Range(2, battle.numberOfRows - 2);
        // Stricter than the ore steps, which refuse only sand: these plants need a FIELD tile. The
        // Contains test comes first because it protects the lookup after it.
        if (!battle.landTypeArray.Contains(column, row) ||
            battle.landTypeArray(column, row) != LandType::FIELD)
            continue;
        if (HasPlant(own, column, row) || TileHasOre(column, row)) continue;
        if (TrueIfThisCoordinateIsCloseToAtLeastOneBaseOrTurretOrTrapFoundation(column, row, 7)) continue;
        // Only a plant that was really put down counts. A refusal uses up one attempt, of which
        // there are 10000 for 100 plants.
        if (PlantGenerator::PutRandomPlantOnTile(world(), column, row, own)) ++placed;
    }
}

void BattleLevelCreator::PlacePlantsAtExactDistanceFromBases() {
    BattleData& battle = Battle();
    // Read once, after the random plants have been placed, and then handed by reference to each
    // placement in the loop.
    PlantGrid plants = PlantGenerator::Instance()->CreatePlantArrayFromBattleDataPlantList();
    for (const auto& baseRef : battle.baseList) {
        engine::SceneObject* baseObject = baseRef.Get();
        auto* base = baseObject ? baseObject->GetComponent<BaseScript>() : nullptr;
        if (!base) continue;
        engine::Vector2 d = RandomDirection();
        // PlantPlantsAtRandomPlaces keeps 7 tiles clear around bases, so this step puts one plant
        // into that bare ring. Each base gets a single try: if the tile is sand or taken, it goes
        // without.
        float n = static_cast<float>(engine::Random::Range(5, 7));
        int column = ClampToMap(static_cast<float>(base->thisBaseColumn) + d.x * n, battle.numberOfColumns);
        int row = ClampToMap(static_cast<float>(base->thisBaseRow) + d.y * n, battle.numberOfRows);
        if (IsSand(column, row)) continue;
        if (!TileHasOre(column, row) && !HasPlant(plants, column, row))
            PlaceRandomPlantPrefabAtThisCoordinate(column, row, plants);
    }
}

void BattleLevelCreator::PlaceRandomPlantPrefabAtThisCoordinate(int column, int row, PlantGrid& plantGrid) {
    const BattleData& battle = Battle();
    if (!InsideMapBorder(column, row, battle.numberOfColumns, battle.numberOfRows)) return;
    PlantGenerator::PutRandomPlantOnTile(world(), column, row, plantGrid);
}

// --- Sleeping bugs ---------------------------------------------------------------------------

void BattleLevelCreator::PlaceGreenBugs() {
    BattleData& battle = Battle();
    // Levels 3 and 4 start without sleeping bugs.
    if (battle.currentLevelID == 3 || battle.currentLevelID == 4) return;
    const engine::Template* bugPrefab = PrefabsAndTextures::Instance()->GetBugPrefabWithThisID(30);
    if (!bugPrefab) return;
    HelperMethods* helper = HelperMethods::Instance();
    // One bug goes on each of four circles around the map centre. The radii differ by 3, which
    // keeps the bugs apart even when two random directions coincide, and the largest stays inside
    // the 56 units to the map's edge.
    for (float distance : {25.0f, 28.0f, 31.0f, 34.0f}) {
        engine::Vector2 p = RandomDirection() * distance;
        engine::SceneObject* object = world().Instantiate(*bugPrefab, {p.x, p.y, 0});
        if (auto* bug = object->GetComponent<MainBugScript>()) {
            bug->Initiate();
            bug->bugID = 30;
        }
        engine::Vector2 facing = RandomDirection();
        // The helper gives clockwise degrees while a positive z angle turns the other way, hence
        // the minus: a bug facing 90 degrees clockwise gets -90.
        object->transform().SetEulerZ(-helper->TransformDirectionToDegreesClockWise(facing));
        battle.AddToEnemiesList(object);
    }
}

// --- Proximity -------------------------------------------------------------------------------

bool BattleLevelCreator::TrueIfThisCoordinateIsCloseToAtLeastOneBaseOrTurretOrTrapFoundation(
    int column, int row, float distanceToBase) {
    const BattleData& battle = Battle();
    float c = static_cast<float>(column), r = static_cast<float>(row);
    // Trap foundations keep only 2 tiles apart from anything, whatever the asked distance.
    const float trapDistance = 2;
    // The cells stored in the components are compared, not world positions, so an object counts
    // correctly only once its column and row are set. Asked with 16, a base 15 tiles away gives
    // true, while a trap foundation 5 tiles away does not by itself. The search ends at the first
    // match.
    return AnyWithin<BaseScript>(battle.baseList, c, r, distanceToBase,
                                 [](const BaseScript& b) {
                                     return std::pair{b.thisBaseColumn, b.thisBaseRow};
                                 }) ||
           AnyWithin<TurretFoundation>(
               battle.turretFoundationList, c, r, distanceToBase,
               [](const TurretFoundation& f) {
                   return std::pair{f.thisTurretFoundationColumn, f.thisTurretFoundationRow};
               }) ||
           AnyWithin<TrapFoundation>(
               battle.trapFoundationList, c, r, trapDistance, [](const TrapFoundation& f) {
                   return std::pair{f.thisTrapFoundationColumn, f.thisTrapFoundationRow};
               });
}

}  // namespace game
