/*
 * Carries energy from sources to the battle's store in a loop driven from two sides. Update runs
 * the timed searches, while MovementInstructionsWereCompleted reacts to arrivals: at a source it
 * starts the collecting wait, at the base it pays in the load and picks the next target.
 * targetEnergySource links these steps and may be empty by the time the next one runs, so they
 * check it again before use. After Initiate, state changes go through EnterState, which keeps the
 * sprite in step with the state.
 */
#include "game/robots/loader_script.h"

#include <algorithm>

#include "engine/time.h"
#include "game/audio/sound_and_music.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/bot_data.h"
#include "game/core/object_search.h"
#include "game/field/energy_source.h"
#include "game/field/plant_script.h"

namespace game {
namespace {
// Row of BotData::botAttack read for loaders; its values serve here as the energy asked for per
// visit, not as damage.
constexpr int kLoaderKind = 0;

// Read afresh at every check, so a changed coefficient already applies to the interval that is
// running. BattleData must exist by then.
float PingCoefficient() { return BattleData::Instance()->coefficientForPingTime; }
}  // namespace

void LoaderScript::Initiate() {
    targetEnergySource.Reset();
    previousTargetPlant.Reset();
    MainRobotScript::Initiate();
    thisLoaderState = LoaderState::SEARCHING_FOR_ENERGY;
    GiveMovementOrder(GenerateWaypointMovementInstruction());
    foodPingTimer = 0;
    otherRobotsPingTimer = 0;
    numberOfLoadersThatHaveLearnedAboutFoodTargetFromThisRobot = 0;
}

void LoaderScript::Update() {
    MainRobotScript::Update();
    switch (thisLoaderState) {
        case LoaderState::SEARCHING_FOR_ENERGY:
            IncreaseEnergySearchTimerAndPingForFoodIfConditionsMet();
            break;
        // Recruiting pauses, timer included, while the source is gone or empty, so that nobody is
        // sent to a spent one.
        case LoaderState::BRINGING_ENERGY_HOME:
            if (TargetStillHasEnergy()) PingForOtherLoadersToTellThemAboutFood();
            break;
        case LoaderState::MOVING_TO_ENERGY:
        case LoaderState::COLLECTING_ENERGY: break;
    }
}

void LoaderScript::MovementInstructionsWereCompleted() {
    switch (thisLoaderState) {
        case LoaderState::SEARCHING_FOR_ENERGY:
            GiveMovementOrder(GenerateWaypointMovementInstruction());
            break;
        case LoaderState::MOVING_TO_ENERGY:
            // Without an order the movement reports no further arrival, so one visit starts one
            // collecting wait. The state stays MOVING_TO_ENERGY, which also keeps the waiting
            // loader from searching or being recruited.
            GiveMovementOrder(std::nullopt);
            StartCollectingEnergy();
            break;
        case LoaderState::BRINGING_ENERGY_HOME: DeliverEnergyAndChooseNextTarget(); break;
        case LoaderState::COLLECTING_ENERGY: break;
    }
}

engine::Vector3 LoaderScript::FindWayPointDependingOnDistanceFromBase() {
    return FindWayPointAroundMotherBase(waypointDistance, kHomeLeash);
}

void LoaderScript::EnterState(LoaderState next, std::optional<MovementInstructions> order) {
    thisLoaderState = next;
    switch (next) {
        case LoaderState::SEARCHING_FOR_ENERGY: TurnSpriteToNormal(); break;
        case LoaderState::MOVING_TO_ENERGY: TurnSpriteToSignal(); break;
        case LoaderState::BRINGING_ENERGY_HOME: TurnSpriteToLoad(); break;
        case LoaderState::COLLECTING_ENERGY: break;
    }
    // Passing no order here does not stop the robot; only GiveMovementOrder(std::nullopt), as used
    // on arrival, clears the movement.
    if (order) GiveMovementOrder(order);
}

bool LoaderScript::TargetStillHasEnergy() const {
    const engine::SceneObject* target = targetEnergySource.Get();
    const EnergySource* source = target ? target->GetComponent<EnergySource>() : nullptr;
    return source && source->energy > 0;
}

void LoaderScript::IncreaseEnergySearchTimerAndPingForFoodIfConditionsMet() {
    foodPingTimer += engine::Time::deltaTime();
    // With a coefficient of 2 the search runs once more than 1.4 seconds have gathered (0.7 * 2).
    // The timer restarts whether or not something is found.
    if (!(foodPingTimer > kSearchIntervalFactor * PingCoefficient())) return;
    targetEnergySource = PingForEnergySource();
    foodPingTimer = 0;
    if (engine::SceneObject* target = targetEnergySource.Get()) {
        EnterState(LoaderState::MOVING_TO_ENERGY, GenerateMovingInstructionsToThisEnergy(*target));
        // A source found by its own search opens a new round of recruiting; repeated trips to the
        // same source keep the old count.
        numberOfLoadersThatHaveLearnedAboutFoodTargetFromThisRobot = 0;
    }
}

void LoaderScript::PingForOtherLoadersToTellThemAboutFood() {
    otherRobotsPingTimer += engine::Time::deltaTime();
    if (!(otherRobotsPingTimer > kRecruitIntervalFactor * PingCoefficient())) return;
    otherRobotsPingTimer = 0;
    int& recruited = numberOfLoadersThatHaveLearnedAboutFoodTargetFromThisRobot;
    // The limit is tested before a ping and the higher one during it. A count of 3 still allows a
    // ping, which may add two more and stop at 5; a count of 4 allows none.
    if (recruited > kRecruitsBeforeTheLastPing) return;
    engine::SceneObject* target = targetEnergySource.Get();
    if (!target) return;
    const engine::Vector3 here = transform().position();
    ForEachInListWhile<LoaderScript>(
        BattleData::Instance()->GetListOfRobotObjects(),
        [&](LoaderScript& other, engine::SceneObject& object) {
            // Returning true moves on to the next robot, false ends the walk. A recruit leaves
            // SEARCHING_FOR_ENERGY at once, so another loader's ping cannot claim it again.
            if (&other == this || other.thisLoaderState != LoaderState::SEARCHING_FOR_ENERGY) return true;
            if (!(PlanarDistance(object.transform().position(), here) < kRecruitDistance)) return true;
            other.targetEnergySource = target;
            // Built from this loader's position: the recruit heads for the side this one came from.
            other.EnterState(LoaderState::MOVING_TO_ENERGY, GenerateMovingInstructionsToThisEnergy(*target));
            ++recruited;
            return recruited < kMostRecruits;
        });
}

void LoaderScript::DeliverEnergyAndChooseNextTarget() {
    if (energyStored > 0) {
        BattleData::Instance()->AddEnergy(energyStored);
        SoundAndMusic::Play(&SoundAndMusic::BringEnergyOrOre);
        BattleEvents::Emit("energyDelivered", {{"robotID", robotID}, {"amount", energyStored}});
        // Cleared so that the same load is not paid in twice, and so that a later visit yielding
        // nothing reads as zero.
        energyStored = 0;
    }
    if (engine::SceneObject* deadBug = PingForDeadBugEnergySource()) {
        engine::SceneObject* current = targetEnergySource.Get();
        // Only a plant is remembered. When one dead bug follows another, the plant noted before
        // the first is kept, and the loader can still return to it.
        if (current && current->GetComponent<PlantScript>()) previousTargetPlant = current;
        targetEnergySource = deadBug;
    }
    if (!targetEnergySource) {
        engine::SceneObject* previous = previousTargetPlant.Get();
        const EnergySource* source = previous ? previous->GetComponent<EnergySource>() : nullptr;
        // Unlike a current target, the remembered plant must have energy left; otherwise the
        // loader goes back to roaming and searching.
        if (!source || source->energy <= 0) {
            EnterState(LoaderState::SEARCHING_FOR_ENERGY, GenerateWaypointMovementInstruction());
            return;
        }
        targetEnergySource = previous;
    }
    // A target that still exists is revisited whatever energy it has left.
    EnterState(LoaderState::MOVING_TO_ENERGY, GenerateMovingInstructionsToThisEnergy(*targetEnergySource));
}

void LoaderScript::StartCollectingEnergy() {
    engine::SceneObject* target = targetEnergySource.Get();
    // The source can vanish during the drive. The movement then finishes at the last position it
    // was given, so the loader still arrives here and resumes its search.
    if (!target) {
        EnterState(LoaderState::SEARCHING_FOR_ENERGY, GenerateWaypointMovementInstruction());
        return;
    }
    if (auto* plant = target->GetComponent<PlantScript>()) plant->wasAttacked = true;
    StartRoutine(CollectEnergyAfterDelay(kCollectingSeconds));
}

engine::Routine LoaderScript::CollectEnergyAfterDelay(float delay) {
    co_await engine::Wait(delay);
    // Killed in the frame the wait ends: the object goes at the frame's end, the load stays put.
    if (IsDead()) co_return;
    // Looked up again because the source may have disappeared during the wait.
    engine::SceneObject* target = targetEnergySource.Get();
    if (EnergySource* source = target ? target->GetComponent<EnergySource>() : nullptr) {
        const int level =
            std::clamp(thisRobotLevel, 0, static_cast<int>(BotData::botAttack[kLoaderKind].size()) - 1);
        energyStored =
            source->GiveEnergyIfPossible(BotData::botAttack[kLoaderKind][static_cast<std::size_t>(level)]);
    }
    if (energyStored > 0) {
        // Comes before the order home is built, so that the order follows whatever this call
        // decides about the mother base.
        DesideIfShouldChangeMotherBase();
        EnterState(LoaderState::BRINGING_ENERGY_HOME, GenerateMovingInstructionsToBase());
    } else {
        // Nothing was gained, for instance because the source was gone after the wait: the loader
        // roams again instead of driving home empty.
        EnterState(LoaderState::SEARCHING_FOR_ENERGY, GenerateWaypointMovementInstruction());
    }
}

std::string LoaderScript::StateName() const {
    switch (thisLoaderState) {
        case LoaderState::SEARCHING_FOR_ENERGY: return "SEARCHING_FOR_ENERGY";
        case LoaderState::MOVING_TO_ENERGY: return "MOVING_TO_ENERGY";
        case LoaderState::COLLECTING_ENERGY: return "COLLECTING_ENERGY";
        case LoaderState::BRINGING_ENERGY_HOME: return "BRINGING_ENERGY_HOME";
    }
    // Reached only if the state holds a value outside the enumerators.
    return "";
}

}  // namespace game
