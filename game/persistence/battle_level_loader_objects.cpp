// Rebuilding the saved objects, one kind at a time, with the makers of a new map or from the
// objects' templates. An entry that cannot become an object (absent, no position, a kind with no
// template) is left out with a warning; the rest of the battle still loads.
#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/bugs/main_bug_movement.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/battle_data.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/registry_helpers.h"
#include "game/defences/ice_trap.h"
#include "game/defences/trap_foundation.h"
#include "game/defences/turret_foundation.h"
#include "game/field/bug_energy_source.h"
#include "game/field/container2.h"
#include "game/field/container_manager.h"
#include "game/field/ore_script.h"
#include "game/field/plant_script.h"
#include "game/level/battle_level_creator.h"
#include "game/persistence/battle_level_loader.h"
#include "game/robots/main_robot_movement.h"
#include "game/robots/main_robot_script.h"
#include "game/ui/battle/sign_to_object.h"

namespace game {
namespace {

// Returns nothing on purpose: the loaders write "return Skip(...)" inside their lambdas, which
// logs the reason and ends that one entry in a single statement.
void Skip(const char* array, std::size_t index, const std::string& why) {
    // The index is the entry's place in the saved array, absent entries counted, so
    // "plantSaveLoadDataArray[3]" is the fourth slot of the record even if earlier slots were
    // empty.
    engine::Debug::LogWarning("Loading a saved battle: " + std::string(array) + "[" + std::to_string(index) +
                              "] left out: " + why);
}

// Calls load(entry, index) for every entry of the array that is there.
template <class R, class Load>
void ForEachEntry(const nrbf::NullableRecordArray<R>& records, const char* array, Load load) {
    // An absent array is treated like an empty one: nothing is loaded and no warning is written.
    if (!records) return;
    for (std::size_t i = 0; i < records->size(); ++i) {
        if (!(*records)[i]) {
            Skip(array, i, "no record");
            continue;
        }
        // The entry is handed over by reference to the loader's own record. A "return" in the
        // caller's lambda comes back here and the loop goes on, so inside the loaders it acts as
        // "continue" and does not leave the Load method.
        load(*(*records)[i], i);
    }
}

// A saved position: exactly x, y and z.
std::optional<engine::Vector3> PointOf(const nrbf::NullableArray<float>& saved) {
    // The size is tested before the three reads. An array of two or four numbers gives no point at
    // all, rather than a partly filled one.
    if (!saved || saved->size() != 3) return std::nullopt;
    return engine::Vector3{(*saved)[0], (*saved)[1], (*saved)[2]};
}

// A saved direction in the map plane: exactly x and y.
std::optional<engine::Vector2> DirectionOf(const nrbf::NullableArray<float>& saved) {
    if (!saved || saved->size() != 2) return std::nullopt;
    return engine::Vector2{(*saved)[0], (*saved)[1]};
}

// Saved Euler angles, of which the scene uses the turn about the depth axis; without them the
// object keeps the template's rotation.
void TurnAsSaved(engine::SceneObject& object, const nrbf::NullableArray<float>& eulerAngles) {
    // Of {0, 0, 90} just the 90 is used. An absent array, or one of another length, is passed over
    // without a warning, since the object can stand without it.
    if (eulerAngles && eulerAngles->size() == 3) object.transform().SetEulerZ((*eulerAngles)[2]);
}

// The heading, facing and speed of a robot's or bug's movement; a direction the record lacks
// keeps the template's.
template <class Record, class Movement>
void MoveAsSaved(Movement& movement, const Record& saved) {
    // The two directions are restored independently, so one can come from the record while the
    // other stays the template's. Both users call this before the object's Initiate, and set
    // maxSpeed separately afterwards.
    if (auto face = DirectionOf(saved.currentFaceDirection)) movement.currentFaceDirection = *face;
    if (auto heading = DirectionOf(saved.currentMoveIncrementDirection))
        movement.currentMoveIncrementDirection = *heading;
    // Unlike the directions, the speed is a plain number in the record and is written in every
    // case, zero included.
    movement.currentSpeedValue = saved.currentSpeedValue;
}

// A copy of the template at the point with no rotation carrying component C; nullptr (and no
// object left behind) when the template makes none.
template <class C>
C* Copy(engine::World& world, const engine::Template& prefab, engine::Vector3 at) {
    // The caller gets a plain pointer into an object that the world holds, and must not delete it.
    // The object is looked up for C after it is made, so a template that yields an object without
    // C is caught here and the object is given back to the world for destruction.
    engine::SceneObject* object = world.Instantiate(prefab, at);
    C* component = object ? object->GetComponent<C>() : nullptr;
    if (!component && object) world.Destroy(object);
    return component;
}

}  // namespace

// Each base is made by the level creator, put through Initiate, and then has its fields
// overwritten from the record. That order matters: values written before Initiate could be
// replaced by the starting values of a new base.
void BattleLevelLoader::LoadBases() {
    BattleLevelCreator* creator = BattleLevelCreator::Instance();
    ForEachEntry(thisLevelData.baseSaveLoadDataArray, "baseSaveLoadDataArray",
                 [&](const persistence::BaseSaveLoadData& saved, std::size_t i) {
                     std::optional<engine::Vector3> at = PointOf(saved.coordinates);
                     if (!at) return Skip("baseSaveLoadDataArray", i, "no position");
                     // The creator needs the identifier and the two flags while it makes the base.
                     // The same three are assigned again after Initiate, so the record has the
                     // last word on them.
                     engine::SceneObject* object = creator->CreatebaseAtThisExactCoordinate(
                         *at, saved.baseID, saved.baseIsBought, saved.baseIsDiscovered);
                     auto* base = object ? object->GetComponent<BaseScript>() : nullptr;
                     if (!base) return Skip("baseSaveLoadDataArray", i, "the base template makes no base");
                     // Everything below this call is saved state laid over a freshly started base;
                     // a newly saved field belongs after it, and before the sprite and label calls
                     // if they depend on it.
                     base->Initiate();
                     base->baseID = saved.baseID;
                     base->baseIsBought = saved.baseIsBought;
                     base->baseIsDiscovered = saved.baseIsDiscovered;
                     base->baseName = saved.baseName;
                     base->thisBaseColumn = saved.thisBaseColumn;
                     base->thisBaseRow = saved.thisBaseRow;
                     // Emptied first so that a record without a queue leaves the base with nothing
                     // waiting. With a saved queue of 3, 1 the whole list is copied in that order,
                     // and 3 is made first.
                     base->productionQueueList.clear();
                     if (saved.productionQueueList)
                         base->productionQueueList = saved.productionQueueList->values;
                     base->baseIsProducingBot = saved.baseIsProducingBot;
                     // Restored together with the producing flag and the queue: a base saved 4
                     // seconds into a robot goes on from 4 seconds and does not start that robot
                     // again.
                     base->productionTimer = saved.productionTimer;
                     base->checkIfCanShowBuyBasePopUpTimer = saved.checkIfCanShowBuyBasePopUpTimer;
                     // The sign itself was not saved; the base offers itself again when it may.
                     base->buyBaseSignIsShown = false;
                     base->baseIsBuilt = saved.baseIsBuilt;
                     base->baseCurrentHP = saved.baseCurrentHP;
                     base->baseMaxHp = saved.baseMaxHp;
                     base->baseHasbeenAttackedTimer = saved.baseHasbeenAttackedTimer;
                     base->baseIsUnderAttackRightNow = saved.baseIsUnderAttackRightNow;
                     // Called once the bought, built, discovered and hit point fields hold their
                     // saved values, so that the picture is chosen from the loaded state and not
                     // from that of a new base.
                     base->ShowCorrectSpriteForTheBase();
                     // The label was made with the maker's name for the identifier.
                     base->ShowBaseLetter();
                 });
}

// Plants are copied straight from the catalogue's templates, without drawing a random kind as
// regrowth does. No tile grid is filled here: the energy-source list and the tile stored on the
// plant are what the plant generator has to work from, and LoadLevel initiates it right after this
// step.
void BattleLevelLoader::LoadPlants() {
    BattleData* battle = BattleData::Instance();
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    ForEachEntry(thisLevelData.plantSaveLoadDataArray, "plantSaveLoadDataArray",
                 [&](const persistence::PlantSaveLoad& saved, std::size_t i) {
                     std::optional<engine::Vector3> at = PointOf(saved.coordinates);
                     if (!at) return Skip("plantSaveLoadDataArray", i, "no position");
                     const engine::Template* prefab =
                         catalogue->GetPlantPrefabBasedOnPlantID(saved.plantType);
                     // A type the catalogue has no template for and a template without a
                     // PlantScript both end as a null plant, so the one test below covers the two
                     // cases.
                     PlantScript* plant = prefab ? Copy<PlantScript>(world(), *prefab, *at) : nullptr;
                     if (!plant)
                         return Skip("plantSaveLoadDataArray", i,
                                     "no plant of type " + std::to_string(saved.plantType));
                     plant->plantColumn = saved.plantColumn;
                     plant->plantRow = saved.plantRow;
                     // The plant joins the same list as the dead bugs loaded later; both are
                     // energy sources to the battle.
                     battle->AddToEnergySourceList(&plant->gameObject());
                     plant->wasAttacked = saved.wasAttacked;
                     plant->maxStage = saved.maxStage;
                     plant->stage = saved.stage;
                     plant->existenceTime = saved.existenceTime;
                     plant->timeToChangeOneStage = saved.timeToChangeOneStage;
                     plant->randomGrowTimeCoefficient = saved.randomGrowTimeCoefficient;
                     // Comes last because stage, maxStage and the growth times above describe how
                     // far the plant has grown. Called earlier, it would draw the template's
                     // stage.
                     plant->ShowCorrectSpriteWithCorrectScale();
                 });
}

// Relies on the battle's column and row counts, which CopyInitialBattleData has set from the
// record by the time LoadLevel gets here.
void BattleLevelLoader::LoadOre() {
    BattleData* battle = BattleData::Instance();
    // A grid of this map alone: deposits of an earlier battle must not stand on its tiles.
    battle->oreArray = Grid<engine::Ref<engine::SceneObject>>(battle->numberOfColumns, battle->numberOfRows);
    // Looked up once for the whole array. If there is no template, the loop still runs and reports
    // the deposits one by one instead of stopping the load.
    const engine::Template* prefab = PrefabsAndTextures::Instance()->GetOrePrefab();
    ForEachEntry(thisLevelData.oreSaveLoadDataArray, "oreSaveLoadDataArray",
                 [&](const persistence::OreSaveLoad& saved, std::size_t i) {
                     std::optional<engine::Vector3> at = PointOf(saved.coordinates);
                     if (!at) return Skip("oreSaveLoadDataArray", i, "no position");
                     // Tested before the copy is made, so a refused entry leaves no object behind,
                     // and before the grid is indexed below. On a map 50 columns wide, column 49
                     // is the last accepted and 50 is left out.
                     if (!battle->oreArray.Contains(saved.thisOreColumn, saved.thisOreRow))
                         return Skip("oreSaveLoadDataArray", i, "a tile off the map");
                     OreScript* ore = prefab ? Copy<OreScript>(world(), *prefab, *at) : nullptr;
                     if (!ore) return Skip("oreSaveLoadDataArray", i, "the ore template makes no deposit");
                     // The deposit is registered twice, by tile in the grid and in the ore list.
                     // If two entries name the same tile, the later one takes the grid cell.
                     battle->oreArray(saved.thisOreColumn, saved.thisOreRow) = &ore->gameObject();
                     battle->AddToOreList(&ore->gameObject());
                     ore->thisOreColumn = saved.thisOreColumn;
                     ore->thisOreRow = saved.thisOreRow;
                     // The two stage thresholds, the ore left and the stage are copied as saved,
                     // not worked out again from one another, and must be in place before
                     // ChangeSprite.
                     ore->oreToStage2From1 = saved.oreToStage2From1;
                     ore->oreToStage1From0 = saved.oreToStage1From0;
                     ore->currentOre = saved.currentOre;
                     ore->stage = saved.stage;
                     ore->oreIsDiscovered = saved.oreIsDiscovered;
                     ore->ChangeSprite();
                 });
}

// The order within an entry is the point of this method: mother base, number, list, heading, then
// Initiate, and the saved strength and health last. The bases must already be in the battle's
// list, or the search by identifier finds none.
void BattleLevelLoader::LoadRobots() {
    BattleData* battle = BattleData::Instance();
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    ForEachEntry(thisLevelData.robotSaveLoadDataArray, "robotSaveLoadDataArray",
                 [&](const persistence::RobotSaveLoad& saved, std::size_t i) {
                     std::optional<engine::Vector3> at = PointOf(saved.coordinates);
                     if (!at) return Skip("robotSaveLoadDataArray", i, "no position");
                     // The level checks refuse a kind outside 0 to 4, which the catalogue would
                     // answer with the loader's template.
                     const engine::Template* prefab = catalogue->GetPrefabForThisBotID(saved.robotTypeID);
                     MainRobotScript* robot = prefab ? Copy<MainRobotScript>(world(), *prefab, *at) : nullptr;
                     if (!robot) return Skip("robotSaveLoadDataArray", i, "its template makes no robot");
                     robot->ChangeMotherBaseToBaseWithThisID(saved.motherBaseID);
                     // A missing mother base does not cost the player the robot. A robot saved
                     // with base 2, in a record whose base 2 was left out, is warned about and
                     // attached to base 0.
                     if (!robot->motherBase) {
                         engine::Debug::LogWarning("Loading a saved battle: robotSaveLoadDataArray[" +
                                                   std::to_string(i) + "] names base " +
                                                   std::to_string(saved.motherBaseID) +
                                                   ", which is not there; it belongs to base 0");
                         robot->ChangeMotherBaseToBaseWithThisID(0);
                     }
                     // The saved record does not supply this number; the battle hands out a new
                     // one. Entries left out above have already returned, so they use up no
                     // number.
                     robot->robotID = battle->TakeNextRobotID();
                     battle->AddThisBotToListOfAllAliveBots(&robot->gameObject());
                     TurnAsSaved(robot->gameObject(), saved.rotation);
                     // The movement may be absent, hence the test at both uses. A robot without
                     // one is still loaded with its health, level and attack.
                     MainRobotMovement* movement = robot->thisRobotMainMovement.Get();
                     if (movement) MoveAsSaved(*movement, saved);
                     // The kind starts afresh from its first state, with what it carried dropped.
                     robot->Initiate();
                     // Written after Initiate so that a new robot's values do not replace the
                     // saved ones: a robot saved with 35 of 80 health comes back with 35, not
                     // full.
                     robot->thisRobotLevel = saved.thisRobotLevel;
                     robot->thisRobotMaxHealth = saved.thisRobotMaxHealth;
                     robot->thisRobotCurrentHealth = saved.thisRobotCurrentHealth;
                     // The limit is set here and not with the heading and current speed, which
                     // went in before Initiate.
                     if (movement) movement->maxSpeed = saved.maxSpeed;
                     robot->thisRobotAttack = saved.thisRobotAttack;
                     robot->pingForCloudTimer = saved.pingForCloudTimer;
                 });
}

// Follows the same pattern as the robots: list, turn and movement first, Initiate in the middle,
// saved numbers afterwards. Dead bugs have a record array and a method of their own, and do not
// pass through here.
void BattleLevelLoader::LoadAliveBugs() {
    BattleData* battle = BattleData::Instance();
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    ForEachEntry(thisLevelData.bugSaveLoadArray, "bugSaveLoadArray",
                 [&](const persistence::BugSaveLoad& saved, std::size_t i) {
                     std::optional<engine::Vector3> at = PointOf(saved.coordinates);
                     if (!at) return Skip("bugSaveLoadArray", i, "no position");
                     const engine::Template* prefab = catalogue->GetBugPrefabWithThisID(saved.bugID);
                     MainBugScript* bug = prefab ? Copy<MainBugScript>(world(), *prefab, *at) : nullptr;
                     if (!bug) return Skip("bugSaveLoadArray", i, "no bug " + std::to_string(saved.bugID));
                     // Set ahead of Initiate, together with the discovered flag below, so that the
                     // kind starts up already knowing its identifier and whether the player has
                     // found it.
                     bug->bugID = saved.bugID;
                     battle->AddToEnemiesList(&bug->gameObject());
                     TurnAsSaved(bug->gameObject(), saved.rotation);
                     MainBugMovement* movement = bug->thisBugMainMovement.Get();
                     if (movement) MoveAsSaved(*movement, saved);
                     bug->thisBugWasDiscovered = saved.thisBugWasDiscovered;
                     // The kind starts afresh from its first state: marching, flying or asleep.
                     bug->Initiate();
                     // From here on the record replaces whatever Initiate gave the bug, its unique
                     // number included. Moving these lines above the call would let a wounded bug
                     // return with a new bug's health.
                     bug->bugUniqueNumber = saved.bugUniqueNumber;
                     bug->maxHealth = saved.maxHealth;
                     bug->thisBugAttack = saved.thisBugAttack;
                     bug->energyAfterDeath = saved.energyAfterDeath;
                     bug->waypointDistance = saved.waypointDistance;
                     bug->thisBugCurrentHealth = saved.thisBugCurrentHealth;
                     bug->discoveredPingTimer = saved.discoveredPingTimer;
                     bug->thisbugHasAttackedABase = saved.thisbugHasAttackedABase;
                     bug->timeThisBugIsAlive = saved.timeThisBugIsAlive;
                     // Ends this entry alone. All that does not concern movement is already
                     // restored, so a bug without a movement component stays in the battle.
                     if (!movement) return;
                     // The comparison that follows is an exact one between floats. It holds
                     // because a slowed bug is saved with the very constant the trap gave it; a
                     // speed that differs in the last digit would come back without the tint.
                     movement->maxSpeed = saved.maxSpeed;
                     // An ice blast marks a bug only by this speed and the frost tint, both for good.
                     if (saved.maxSpeed == IceTrap::kSlowedBugSpeed)
                         IceTrap::ShowThatThisBugIsSlowed(bug->gameObject());
                 });
}

// A body is built from the living bug's template and then brought to the end of its death by hand.
// It is not put through Initiate and does not join the enemies list; it becomes an energy source
// instead.
void BattleLevelLoader::LoadDeadBugs() {
    BattleData* battle = BattleData::Instance();
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    ForEachEntry(thisLevelData.deadBugSaveLoadArray, "deadBugSaveLoadArray",
                 [&](const persistence::DeadBugSaveLoad& saved, std::size_t i) {
                     std::optional<engine::Vector3> at = PointOf(saved.coordinates);
                     if (!at) return Skip("deadBugSaveLoadArray", i, "no position");
                     const engine::Template* prefab = catalogue->GetBugPrefabWithThisID(saved.bugType);
                     MainBugScript* bug = prefab ? Copy<MainBugScript>(world(), *prefab, *at) : nullptr;
                     if (!bug)
                         return Skip("deadBugSaveLoadArray", i, "no bug " + std::to_string(saved.bugType));
                     engine::SceneObject& body = bug->gameObject();
                     // The body goes under the holder of the energy sources because that is its
                     // role from now on.
                     MoveUnderHolder(&body, &NamesHolder::battleScreenItemsEnergySourcesHolder);
                     bug->bugID = saved.bugType;
                     // Zeroed before the state change below, so that anything reading the health
                     // during the change finds a dead bug and not the template's full health.
                     bug->thisBugCurrentHealth = 0;
                     MainBugMovement* movement = bug->thisBugMainMovement.Get();
                     // An empty optional means no new movement instructions, which takes away any
                     // target the template may have started with.
                     if (movement) movement->SetNewMovementInstructios(std::nullopt);
                     // The state is changed first and the animation state is then set directly to
                     // the lying pose, so the still picture of the body has the last word over any
                     // animation the change begins. In the other order a loaded body could act out
                     // its death again.
                     bug->ChangeStateToThis(MainBugScript::BugState::BEING_DEAD);
                     if (movement) {
                         movement->thisAnimationState = MainBugMovement::BugAnimationState::STAYING_DEAD;
                         movement->ShowDeadSprite();
                     }
                     TurnAsSaved(body, saved.rotation);
                     // The energy component is added here and filled from what was left at saving.
                     // A body with 12 energy remaining offers 12, not the full yield of its kind.
                     auto* energy = body.AddComponent<BugEnergySource>();
                     energy->energy = saved.energyleft;
                     energy->bugType = saved.bugType;
                     bug->thisBugWasDiscovered = true;
                     // Listed after the energy is filled in, so that no robot can find the body
                     // through the list with its amount still unset.
                     battle->AddToEnergySourceList(&body);
                     // A sign belongs to a living bug, so one that came with the template is
                     // removed. The test allows for kinds whose template has none.
                     if (SignToObject* sign = body.GetComponent<SignToObject>()) sign->DestroySign();
                 });
}

// The saved type selects both the template and the component: 1 is a Container2 with a lock and
// health, 0 a plain ContainerBase that takes nothing from the record but its position. The steps
// after the choice are shared by the two.
void BattleLevelLoader::LoadContainersAndContainerManager() {
    BattleData* battle = BattleData::Instance();
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* plain = catalogue->GetContainerPrefab();
    const engine::Template* lockable = catalogue->GetContainerPrefab2();
    ForEachEntry(thisLevelData.containerSaveLoadArray, "containerSaveLoadArray",
                 [&](const persistence::ContainerSaveLoad& saved, std::size_t i) {
                     std::optional<engine::Vector3> at = PointOf(saved.coordinates);
                     if (!at) return Skip("containerSaveLoadArray", i, "no position");
                     ContainerBase* container = nullptr;
                     if (saved.type == 1) {
                         auto* locked = lockable ? Copy<Container2>(world(), *lockable, *at) : nullptr;
                         if (locked) {
                             // Lock and health go in before the features are shown, since that
                             // call decides by the lock what the container looks like. Shown
                             // first, it would go by the template's lock.
                             locked->containerIsLocked = saved.thisContainerIsLocked;
                             locked->containerCurrentHealth = saved.thisContainerCurrentHealth;
                             locked->containerStartingHealth = saved.thisContainerStartingHealth;
                             locked->ShowContainerFeaturesDependingOnWhetherItIsLocked();
                         }
                         // Null is passed on here when the copy failed, and the check after the
                         // branches reports it for both types.
                         container = locked;
                     } else if (saved.type == 0) {
                         container = plain ? Copy<ContainerBase>(world(), *plain, *at) : nullptr;
                     } else {
                         // Any other number, such as 2, is reported with its value and returns at
                         // once, which keeps it apart from the message about a template that makes
                         // no container.
                         return Skip("containerSaveLoadArray", i,
                                     "no container type " + std::to_string(saved.type));
                     }
                     if (!container)
                         return Skip("containerSaveLoadArray", i, "its template makes no container");
                     battle->listOfContainers.emplace_back(&container->gameObject());
                     MoveUnderHolder(&container->gameObject(), &NamesHolder::battleScreenContainersHolder);
                 });
    // Stands outside the loop, so the manager is started with its saved timer even when the record
    // has no containers. It comes after them so that the list is complete when the manager starts.
    ContainerManager::Instance()->Initiate(thisLevelData.containerManagerTimer);
}

void BattleLevelLoader::LoadTurrets() {
    BattleData* battle = BattleData::Instance();
    BattleLevelCreator* creator = BattleLevelCreator::Instance();
    // Done before the creator makes the first foundation. The loop itself does not add to this
    // list, so clearing it later would drop whatever had been registered along the way.
    battle->turretFoundationList.clear();
    ForEachEntry(thisLevelData.turretFoundationSaveLoadArray, "turretFoundationSaveLoadArray",
                 [&](const persistence::TurretFoundationSaveLoad& saved, std::size_t i) {
                     std::optional<engine::Vector3> at = PointOf(saved.coordinates);
                     if (!at) return Skip("turretFoundationSaveLoadArray", i, "no position");
                     engine::SceneObject* object = creator->CreateTurretFoundationAtThisExactCoordinate(*at);
                     auto* foundation = object ? object->GetComponent<TurretFoundation>() : nullptr;
                     if (!foundation)
                         return Skip("turretFoundationSaveLoadArray", i, "its template makes no foundation");
                     // The foundation is made at the saved point, and the tile is then copied from
                     // the record rather than worked out from that point.
                     foundation->thisTurretFoundationColumn = saved.thisTurretFoundationColumn;
                     foundation->thisTurretFoundationRow = saved.thisTurretFoundationRow;
                     foundation->thisTurretCurrentHP = saved.thisTurretCurrentHP;
                     foundation->thisTurretCurrentMaxHP = saved.thisTurretCurrentMaxHP;
                     foundation->turretFoundationIsDiscovered = saved.turretFoundationIsDiscovered;
                     // The chosen kind must be in place before the built step at the end, which
                     // has to know which turret stands on the foundation.
                     foundation->selectedTurretID = saved.selectedTurretID;
                     foundation->turretIsBought = saved.turretIsBought;
                     foundation->turretIsBuilt = saved.turretIsBuilt;
                     // The sign is not part of the record, so the flag starts false; restoring
                     // true would claim a sign that has not been made.
                     foundation->buyTurretSignIsShown = false;
                     foundation->turretIsUnderAttackRightNow = saved.turretIsUnderAttackRightNow;
                     // Runs last, with hit points, kind and flags already restored. A foundation
                     // that is bought but not yet built skips it and stays a building site with
                     // its saved hit points.
                     if (foundation->turretIsBuilt) foundation->DoStuffWhenTurretIsBuilt();
                 });
}

// Unlike the other objects, a trap foundation is saved by tile and not by point, so there is no
// position to check and the creator finds the place from column and row.
void BattleLevelLoader::LoadTraps() {
    BattleData* battle = BattleData::Instance();
    BattleLevelCreator* creator = BattleLevelCreator::Instance();
    // This battle's foundations only, never appended to an earlier battle's.
    battle->trapFoundationList.clear();
    ForEachEntry(thisLevelData.trapFoundationSaveLoadArray, "trapFoundationSaveLoadArray",
                 [&](const persistence::TrapFoundationSaveLoad& saved, std::size_t i) {
                     engine::SceneObject* object =
                         creator->PlaceTrapFoundationAtThisColumnAndRow(saved.col, saved.row);
                     auto* foundation = object ? object->GetComponent<TrapFoundation>() : nullptr;
                     if (!foundation)
                         return Skip("trapFoundationSaveLoadArray", i, "its template makes no foundation");
                     foundation->thisTrapFoundationColumn = saved.col;
                     foundation->thisTrapFoundationRow = saved.row;
                     foundation->trapFoundationIsDiscovered = saved.trapFoundationIsDiscovered;
                     foundation->trapIsBought = saved.trapIsBought;
                     foundation->trapIsBuilt = saved.trapIsBuilt;
                     foundation->buyTrapSignIsShown = false;
                     foundation->checkIfCanShowBuyTrapPopUpTimer = saved.checkIfCanShowBuyTrapPopUpTimer;
                     // Needed before the built step below, which arms the trap according to its
                     // kind.
                     foundation->selectedTrapID = saved.selectedTrapID;
                     foundation->thisTrapCurrentHP = saved.thisTrapCurrentHP;
                     foundation->thisTrapMaxHP = saved.thisTrapMaxHP;
                     // An unbuilt trap is finished here: it has no burning fuse, so the saved time
                     // is not copied to it.
                     if (!foundation->trapIsBuilt) return;
                     // Building arms the trap with the kind's full fuse; a half-burnt fuse stays
                     // half burnt.
                     foundation->DoStuffWhenTrapIsBuilt();
                     // Has to follow the arming call. With a full fuse of 3 seconds and 1.2 saved,
                     // the call sets 3 and this line puts back 1.2; the other way round the trap
                     // would wait the full 3 again.
                     foundation->timeUntilExplosion = saved.timeUntilExplosion;
                 });
}

}  // namespace game
