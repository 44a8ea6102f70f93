/*
 * Drives a miner through a loop of finding ore, digging it and bringing it home. Three things
 * advance the state machine: Update runs the timed searches and the recruiting, completed movement
 * orders mark arrival at a deposit or at home, and a routine ends the digging wait. After
 * Initiate, state changes go through EnterState, which picks the matching sprite. targetOre ties
 * the steps together and is resolved again at each use, because the deposit may disappear in
 * between; oreStored holds the load from digging until delivery.
 */
#include "game/robots/miner_script.h"

#include <algorithm>

#include "engine/time.h"
#include "game/audio/sound_and_music.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/bot_data.h"
#include "game/core/object_search.h"
#include "game/field/ore_script.h"

namespace game {
namespace {
constexpr int kMinerKind = 1;

float PingCoefficient() { return BattleData::Instance()->coefficientForPingTime; }

// Null both when the object is gone and when it has no OreScript, so callers treat either case
// like an empty deposit.
OreScript* DepositOf(const engine::Ref<engine::SceneObject>& target) {
    engine::SceneObject* object = target.Get();
    return object ? object->GetComponent<OreScript>() : nullptr;
}
}  // namespace

void MinerScript::Initiate() {
    targetOre.Reset();
    MainRobotScript::Initiate();
    thisMinerState = MinerState::SEARCHING_FOR_ORE;
    GiveMovementOrder(GenerateWaypointMovementInstruction());
    orePingTimer = 0;
    otherRobotsPingTimer = 0;
    numberOfMinersThatHaveLearnedAboutOreTargetFromThisRobot = 0;
}

void MinerScript::Update() {
    MainRobotScript::Update();
    switch (thisMinerState) {
        case MinerState::SEARCHING_FOR_ORE: IncreaseOreSearchTimerAndPingForOreIfConditionsMet(); break;
        case MinerState::BRINGING_ORE_HOME:
            if (TargetStillHasOre()) PingForOtherMinersToTellThemAboutFood();
            break;
        case MinerState::MOVING_TO_ORE:
        case MinerState::COLLECTING_ORE: break;
    }
}

void MinerScript::MovementInstructionsWereCompleted() {
    switch (thisMinerState) {
        case MinerState::SEARCHING_FOR_ORE: GiveMovementOrder(GenerateWaypointMovementInstruction()); break;
        case MinerState::MOVING_TO_ORE:
            // The miner stands without an order during the wait; a second completion in this state
            // would start a second digging routine.
            GiveMovementOrder(std::nullopt);
            StartCollectingOre();
            break;
        case MinerState::BRINGING_ORE_HOME: DeliverOreAndGoBack(); break;
        case MinerState::COLLECTING_ORE: break;
    }
}

engine::Vector3 MinerScript::FindWayPointDependingOnDistanceFromBase() {
    return FindWayPointAroundMotherBase(waypointDistance, kHomeLeash);
}

void MinerScript::EnterState(MinerState next, std::optional<MovementInstructions> order) {
    thisMinerState = next;
    switch (next) {
        case MinerState::SEARCHING_FOR_ORE: TurnSpriteToNormal(); break;
        case MinerState::MOVING_TO_ORE: TurnSpriteToSignal(); break;
        case MinerState::BRINGING_ORE_HOME: TurnSpriteToLoad(); break;
        case MinerState::COLLECTING_ORE: break;
    }
    if (order) GiveMovementOrder(order);
}

bool MinerScript::TargetStillHasOre() const {
    const OreScript* deposit = DepositOf(targetOre);
    return deposit && deposit->currentOre > 0;
}

void MinerScript::IncreaseOreSearchTimerAndPingForOreIfConditionsMet() {
    orePingTimer += engine::Time::deltaTime();
    if (!(orePingTimer > kSearchIntervalFactor * PingCoefficient())) return;
    // Overwrites the old target even when nothing is found; the current wander order then simply
    // continues.
    targetOre = PingForOre();
    orePingTimer = 0;
    if (engine::SceneObject* target = targetOre.Get()) {
        EnterState(MinerState::MOVING_TO_ORE, GenerateMovingInstructionsToThisOre(*target));
        // The recruit count starts over only for a deposit found by searching; return trips to the
        // same deposit keep it.
        numberOfMinersThatHaveLearnedAboutOreTargetFromThisRobot = 0;
    }
}

void MinerScript::PingForOtherMinersToTellThemAboutFood() {
    otherRobotsPingTimer += engine::Time::deltaTime();
    if (!(otherRobotsPingTimer > kRecruitIntervalFactor * PingCoefficient())) return;
    otherRobotsPingTimer = 0;
    int& recruited = numberOfMinersThatHaveLearnedAboutOreTargetFromThisRobot;
    // Checked before the ping, while the cap of five applies inside it: from a count of 3, two
    // more miners may join (4, then 5), and later pings stop here.
    if (recruited > kRecruitsBeforeTheLastPing) return;
    engine::SceneObject* target = targetOre.Get();
    if (!target) return;
    const engine::Vector3 here = transform().position();
    ForEachInListWhile<MinerScript>(
        BattleData::Instance()->GetListOfRobotObjects(),
        [&](MinerScript& other, engine::SceneObject& object) {
            // Returning true moves on to the next miner; false ends the walk through the list.
            if (&other == this || other.thisMinerState != MinerState::SEARCHING_FOR_ORE) return true;
            if (!(PlanarDistance(object.transform().position(), here) < kRecruitDistance)) return true;
            other.targetOre = target;
            // Built from this miner's position: the recruit heads for the side this one came from.
            other.EnterState(MinerState::MOVING_TO_ORE, GenerateMovingInstructionsToThisOre(*target));
            ++recruited;
            return recruited < kMostRecruits;
        });
}

void MinerScript::DeliverOreAndGoBack() {
    if (oreStored > 0) {
        BattleData::Instance()->AddOre(oreStored);
        SoundAndMusic::Play(&SoundAndMusic::BringOre);
        BattleEvents::Emit("oreDelivered", {{"robotID", robotID}, {"amount", oreStored}});
        // Emptied once credited, so the same load cannot be added again.
        oreStored = 0;
    }
    // Back to the same deposit, even an empty one: arriving there sends the miner searching.
    if (engine::SceneObject* target = targetOre.Get()) {
        EnterState(MinerState::MOVING_TO_ORE, GenerateMovingInstructionsToThisOre(*target));
        return;
    }
    // No order yet: the immediate search below may supply one, and a waypoint is given only if the
    // state shows that it found nothing.
    EnterState(MinerState::SEARCHING_FOR_ORE, std::nullopt);
    orePingTimer = kSearchAtOnce;
    IncreaseOreSearchTimerAndPingForOreIfConditionsMet();
    if (thisMinerState == MinerState::MOVING_TO_ORE) return;
    GiveMovementOrder(GenerateWaypointMovementInstruction());
}

void MinerScript::StartCollectingOre() {
    const OreScript* deposit = DepositOf(targetOre);
    if (!deposit || deposit->currentOre <= 0) {
        EnterState(MinerState::SEARCHING_FOR_ORE, GenerateWaypointMovementInstruction());
        return;
    }
    StartRoutine(CollectOreAfterDelay(kCollectingSeconds));
}

engine::Routine MinerScript::CollectOreAfterDelay(float delay) {
    co_await engine::Wait(delay);
    // Killed in the frame the wait ends: the object goes at the frame's end, the load stays put.
    if (IsDead()) co_return;
    // Looked up afresh after the wait, since the deposit may have vanished or been emptied by
    // other miners meanwhile.
    if (OreScript* deposit = DepositOf(targetOre)) {
        // The level is held within the table: with ten entries, level 12 would read index 9. The
        // miner's attack value serves as the size of the load it asks for.
        const int level =
            std::clamp(thisRobotLevel, 0, static_cast<int>(BotData::botAttack[kMinerKind].size()) - 1);
        oreStored =
            deposit->GiveOreIfPossible(BotData::botAttack[kMinerKind][static_cast<std::size_t>(level)]);
    }
    if (oreStored > 0) {
        // Must precede the order home, which is built from the mother base current at that moment.
        DesideIfShouldChangeMotherBase();
        EnterState(MinerState::BRINGING_ORE_HOME, GenerateMovingInstructionsToBase());
    } else {
        EnterState(MinerState::SEARCHING_FOR_ORE, GenerateWaypointMovementInstruction());
    }
}

std::string MinerScript::StateName() const {
    switch (thisMinerState) {
        case MinerState::SEARCHING_FOR_ORE: return "SEARCHING_FOR_ORE";
        case MinerState::MOVING_TO_ORE: return "MOVING_TO_ORE";
        case MinerState::COLLECTING_ORE: return "COLLECTING_ORE";
        case MinerState::BRINGING_ORE_HOME: return "BRINGING_ORE_HOME";
    }
    // Reached only by a value outside the four enumerators.
    return "";
}

}  // namespace game
