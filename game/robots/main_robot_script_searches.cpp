// The robot core's searches for energy and ore, the builders of movement orders and the choice of
// mother base.
#include <vector>

#include "engine/random.h"
#include "game/bases/base_script.h"
#include "game/core/battle_data.h"
#include "game/core/object_search.h"
#include "game/field/energy_source.h"
#include "game/field/ore_script.h"
#include "game/field/plant_script.h"
#include "game/robots/main_robot_script.h"

namespace game {
namespace {

using Target = MovementInstructions::TargetType;

// Unit vector in three dimensions (depth included), zero when there is no direction.
engine::Vector3 Unit(engine::Vector3 v) {
    float m = v.Magnitude();
    // The threshold avoids dividing by a length near zero. A robot standing on its target thus
    // gets a zero offset, and the order leads to the target itself.
    return m > 1e-5f ? v * (1.0f / m) : engine::Vector3{};
}

// A plant is reached a little above its root, in the map plane.
constexpr float kPlantApproachLift = 0.4f;
// How far short of the target each kind of order stops.
constexpr float kStopShortOfEnergy = 0.2f;
constexpr float kStopShortOfOre = 0.3f;
constexpr float kStopShortOfBuilding = 1.5f;

// From (0, 0, 0) to a target at (10, 0, 0) with shortBy 1.5 the order leads to (8.5, 0, 0). A
// robot already nearer than shortBy gets a point behind it and backs off. A difference in depth
// takes up part of the offset, which shortens it in the map plane. The null object makes the point
// fixed: it does not follow a target that moves later.
MovementInstructions StopShortOf(engine::Vector3 target, engine::Vector3 from, float shortBy, Target type) {
    return MovementInstructions(target - Unit(target - from) * shortBy, nullptr, type, true, false);
}

// The energy list mixes plants and dead bugs, and the lack of a PlantScript is the only thing that
// tells them apart here.
bool IsDeadBug(const engine::SceneObject& object) { return !object.GetComponent<PlantScript>(); }

}  // namespace

bool MainRobotScript::TrueIfTransformsAreClose(const engine::Transform& transform1,
                                               const engine::Transform& transform2, float distance) {
    return WithinSquare(transform1.position(), transform2.position(), distance);
}

// Works in two passes over the same list: the first finds an anchor near the robot, the second
// gathers everything near that anchor. The battle is used without a null check, so it must exist
// when this runs.
engine::SceneObject* MainRobotScript::PingForEnergySourceAmong(bool deadBugsOnly) const {
    const ObjectList& sources = BattleData::Instance()->GetEnergySourceList();
    // Both passes share this filter. If they differed, the anchor could be missing from its own
    // cluster and the pick would have nothing to choose from.
    auto eligible = [deadBugsOnly](const EnergySource& source, const engine::SceneObject& object) {
        return source.energySourceIsDiscovered && (!deadBugsOnly || IsDeadBug(object));
    };
    const EnergySource* first = FindFirstInList<EnergySource>(
        sources, [&](const EnergySource& source, const engine::SceneObject& object) {
            return eligible(source, object) &&
                   TrueIfTransformsAreClose(object.transform(), transform(), kEnergySearchDistance);
        });
    if (!first) return nullptr;
    const engine::Transform& centre = first->transform();
    // Distance is measured from the anchor, not from the robot, so the choice may lie beyond the
    // search distance: with the anchor 10 to the right, a source 17 to the right is 7 from it and
    // qualifies. On one axis this can reach just under 11 + 8 = 19.
    std::vector<engine::SceneObject*> cluster = CollectInList<EnergySource>(
        sources, [&](const EnergySource& source, const engine::SceneObject& object) {
            return eligible(source, object) &&
                   TrueIfTransformsAreClose(object.transform(), centre, kEnergyClusterDistance);
        });
    // The first source is always in its own cluster, so the pick has at least one to choose from.
    int pick = engine::Random::Range(0, static_cast<int>(cluster.size()));
    return cluster[static_cast<std::size_t>(pick)];
}

engine::SceneObject* MainRobotScript::PingForEnergySource() const { return PingForEnergySourceAmong(false); }

engine::SceneObject* MainRobotScript::PingForDeadBugEnergySource() const {
    return PingForEnergySourceAmong(true);
}

engine::SceneObject* MainRobotScript::PingForOre() const {
    // List order decides, not distance, so a farther deposit wins over a nearer one that comes
    // later in the list. Emptied deposits are passed over, unlike exhausted energy sources.
    OreScript* ore = FindFirstInList<OreScript>(
        BattleData::Instance()->GetOreList(),
        [this](const OreScript& deposit, const engine::SceneObject& object) {
            return deposit.oreIsDiscovered && deposit.currentOre > 0 &&
                   TrueIfTransformsAreClose(object.transform(), transform(), kOreSearchDistance);
        });
    return ore ? &ore->gameObject() : nullptr;
}

MovementInstructions MainRobotScript::GenerateMovingInstructionsToThisEnergy(
    const engine::SceneObject& targetPlant) const {
    engine::Vector3 q = targetPlant.transform().position();
    // A plant at (4, 2, 5) is approached at (4, 2.4, 0). A dead bug keeps its own position and
    // depth, yet its order also carries the type PLANT.
    if (targetPlant.GetComponent<PlantScript>()) q = {q.x, q.y + kPlantApproachLift, 0};
    return StopShortOf(q, transform().position(), kStopShortOfEnergy, Target::PLANT);
}

MovementInstructions MainRobotScript::GenerateMovingInstructionsToThisOre(
    const engine::SceneObject& targetOre) const {
    return StopShortOf(targetOre.transform().position(), transform().position(), kStopShortOfOre,
                       Target::ORE);
}

MovementInstructions MainRobotScript::GenerateMovingInstructionsToThisBase(
    const engine::SceneObject& targetBase) const {
    return StopShortOf(targetBase.transform().position(), transform().position(), kStopShortOfBuilding,
                       Target::BASE);
}

MovementInstructions MainRobotScript::GenerateMovingInstructionsToThisTurretFoundation(
    const engine::SceneObject& targetTurretFoundation) const {
    return StopShortOf(targetTurretFoundation.transform().position(), transform().position(),
                       kStopShortOfBuilding, Target::TURRET);
}

MovementInstructions MainRobotScript::GenerateMovingInstructionsToThisEnemy(
    engine::SceneObject& targetEnemy) const {
    // The order holds the enemy itself, which is why the parameter is not const: the movement
    // follows it while it exists and falls back to the position stored here afterwards. Nothing is
    // subtracted, because the movement has a wider arrival radius for enemies.
    return MovementInstructions(targetEnemy.transform().position(), &targetEnemy, Target::ENEMY, true, false);
}

MovementInstructions MainRobotScript::GenerateMovingInstructionsToBase() const {
    const engine::SceneObject* base = motherBase.Get();
    // The fallback aims at the origin itself, without stopping short, and matches the centre that
    // FindWayPointAroundMotherBase uses for a robot without a base.
    if (!base) return MovementInstructions({0, 0, 0}, nullptr, Target::BASE, true, false);
    return GenerateMovingInstructionsToThisBase(*base);
}

void MainRobotScript::DesideIfShouldChangeMotherBase() {
    // No base that far away is ever chosen.
    constexpr float kFarthestBase = 9999;
    // Only bases both built and bought compete, so an unfinished one never takes over, even when
    // it is the closest.
    BaseScript* nearest =
        FindNearestInList<BaseScript>(BattleData::Instance()->baseList, transform().position(), kFarthestBase,
                                      [](const BaseScript& base, const engine::SceneObject&) {
                                          return base.baseIsBuilt && base.baseIsBought;
                                      });
    // The random draw comes only after a different base has been found, so a robot already at its
    // nearest base uses up no random number. A robot without a mother base can gain one here, with
    // the same even chance.
    if (!nearest || motherBase == &nearest->gameObject()) return;
    if (engine::Random::Value() < 0.5f) motherBase = &nearest->gameObject();
}

// Matches on baseID alone. Unlike the choice above, it ignores distance and whether the base is
// built or bought, and it involves no chance.
void MainRobotScript::ChangeMotherBaseToBaseWithThisID(int id) {
    BaseScript* base = FindFirstInList<BaseScript>(
        BattleData::Instance()->baseList,
        [id](const BaseScript& candidate, const engine::SceneObject&) { return candidate.baseID == id; });
    if (base) motherBase = &base->gameObject();
}

}  // namespace game
