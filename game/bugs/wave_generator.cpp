/*
 * Turns elapsed game time into bugs on the map. Once Initiate has run, Update adds up the seconds
 * and, when the interval is passed, has GenerateWave take a list of identifiers, adjust it to the
 * difficulty and send it. SendWave draws one direction for the whole list, and each bug is created
 * near that direction, set up and entered in the battle's enemies list. The timer and numberOfWave
 * carry the schedule from wave to wave.
 */
#include "game/bugs/wave_generator.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/helper_methods.h"
#include "game/core/object_search.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/registry_helpers.h"
#include "game/core/unit_vector.h"
#include "game/core/z_positions.h"
#include "game/robots/main_robot_script.h"

namespace game {
namespace {

// The side of the map a wave comes from, by the larger component of its direction (up is north).
const char* SideOfDirection(engine::Vector2 direction) {
    // A direction of (0.9, -0.4) is east. Equal components fall through to the second test, so
    // (0.7, 0.7) is north, and so is a zero vector.
    if (std::fabs(direction.x) > std::fabs(direction.y)) return direction.x > 0 ? "east" : "west";
    return direction.y >= 0 ? "north" : "south";
}

// The bugs 3, 3 and 7 give "3,3,7"; an empty list gives an empty string.
std::string JoinedIdentifiers(const BugList& list) {
    std::string joined;
    for (int id : list) {
        if (!joined.empty()) joined += ',';
        joined += std::to_string(id);
    }
    return joined;
}

// Robots of the live-robot list that still exist.
int NumberOfLiveRobots(BattleData& battle) {
    int count = 0;
    ForEachInList<MainRobotScript>(battle.GetListOfRobotObjects(),
                                   [&](const MainRobotScript&, const engine::SceneObject&) { ++count; });
    return count;
}

}  // namespace

// The second value is the time already waited, not the time left: with 170 the first wave comes
// after a little more than 10 seconds.
void WaveGenerator::Initiate(int numberofWave, float timeSinceLastWave) {
    MoveUnderHolder(&gameObject(), &NamesHolder::battleScreenManagersHolder);
    isInitiated = true;
    numberOfWave = numberofWave;
    timeUntilNextWave = timeSinceLastWave;
    intervalBetweenWavesInSeconds = kIntervalBetweenWavesInSeconds;
}

// The timer goes back to 0 and is not lowered by the interval, so any excess is dropped and one
// call sends at most one wave, however long the frame was.
void WaveGenerator::Update() {
    if (!isInitiated) return;
    timeUntilNextWave += engine::Time::deltaTime();
    if (!(timeUntilNextWave > static_cast<float>(intervalBetweenWavesInSeconds))) return;
    GenerateWave();
    // numberOfWave has already moved on here: after wave 5 the hook reads 6.
    AfterScheduledWave();
    timeUntilNextWave = 0;
    BattleData* battle = BattleData::Instance();
    intervalBetweenWavesInSeconds =
        GetIntervalBetweeenWavesDependingOnTheTimePassed(battle ? battle->timeSinceRoundStart : 0);
}

// The time passed is ignored, so the interval stays at 180 seconds throughout.
int WaveGenerator::GetIntervalBetweeenWavesDependingOnTheTimePassed(float) const {
    return kIntervalBetweenWavesInSeconds;
}

void WaveGenerator::GenerateWave() {
    BugList list = GetListOfBugTypesForThisWave(numberOfWave);
    ChangeListDependingOnDifficulty(list);
    SendWave(list, numberOfWave, false);
    ++numberOfWave;
}

// Wave 12 is the last fixed one and 13 the first generated. The range test also keeps a negative
// number from indexing the table. The list is returned by value, so later thinning and swelling
// leave the level's table as it is.
BugList WaveGenerator::GetListOfBugTypesForThisWave(int waveNumber) {
    if (waveNumber >= 0 && waveNumber < WaveTable::kFixedWaves) return Table().fixedWaves[waveNumber];
    return GenerateListOfBugs(waveNumber);
}

// The limits are strict and add up: with additions over 100 and over 200, an energy of 100 adds
// nothing, 101 adds one group and 250 adds two, each with its own draw.
BugList WaveGenerator::GenerateListOfBugs(int waveNumber) {
    BugList list = GetBasicListOfBugs();
    const WaveTable& table = Table();
    BattleData* battle = BattleData::Instance();
    int energy = battle ? battle->Energy() : 0;
    int robots = battle ? NumberOfLiveRobots(*battle) : 0;
    for (const WaveAddition& addition : table.byEnergy)
        if (energy > addition.over) AddGroupOfStrength(list, addition.strength);
    for (const WaveAddition& addition : table.byRobots)
        if (robots > addition.over) AddGroupOfStrength(list, addition.strength);
    // The chance is drawn only for a wave number past the condition's.
    for (const WaveAddition& addition : table.byWave)
        if (waveNumber > addition.over && engine::Random::Value() < kWaveAdditionProbability)
            AddGroupOfStrength(list, addition.strength);

    // Thinning comes after the additions, so it applies to them too: 20 bugs become 8 with one
    // base and 16 with two. Any other count, zero included, leaves the list whole.
    int bases = GetNumberOfNonDestroiedBases();
    if (bases == 1) GetFractionOfThisList(list, kOneBaseFraction);
    if (bases == 2) GetFractionOfThisList(list, kTwoBasesFraction);
    return list;
}

BugList WaveGenerator::GetBasicListOfBugs() {
    BugList list;
    AddGroup(list, Table().basic);
    return list;
}

void WaveGenerator::AddMediumStrengthBugsToTheList(BugList& list) { AddGroup(list, Table().medium); }

void WaveGenerator::AddHardStrengthBugsToTheList(BugList& list) { AddGroup(list, Table().hard); }

void WaveGenerator::AddGroupOfStrength(BugList& list, WaveStrength strength) {
    switch (strength) {
        case WaveStrength::MEDIUM: AddMediumStrengthBugsToTheList(list); break;
        case WaveStrength::HARD: AddHardStrengthBugsToTheList(list); break;
    }
}

// A single draw decides, so the first two lists each have a quarter of the chances and the last
// one half. Exactly 0.25 picks belowHalf and exactly 0.5 picks fromHalf.
void WaveGenerator::AddGroup(BugList& list, const BugGroup& group) {
    float r = engine::Random::Value();
    if (r < 0.25f)
        AddList2ToList1(list, group.belowQuarter);
    else if (r < 0.5f)
        AddList2ToList1(list, group.belowHalf);
    else
        AddList2ToList1(list, group.fromHalf);
}

// Works on the list as the base thinning left it. Without a battle, or at a difficulty other than
// 1 and 2, nothing changes.
void WaveGenerator::ChangeListDependingOnDifficulty(BugList& list) const {
    BattleData* battle = BattleData::Instance();
    switch (battle ? battle->levelDifficulty : 0) {
        case 1:
            // A single bug is never thinned away: every wave has at least one.
            if (list.size() > 1) GetFractionOfThisList(list, kEasyFraction);
            break;
        case 2: {
            // Fixed before the loop, so the copies do not raise their own number. The result is
            // cut down: 9 bugs gain 2 and 3 bugs gain none. An empty list gains none either, so
            // the draw below never faces an empty range.
            int extra = static_cast<int>(static_cast<float>(list.size()) * kHardExtraFraction);
            // Copies may themselves be copied: the draw is over the list as it grows.
            for (int i = 0; i < extra; ++i) {
                int copy = list[engine::Random::Range(0, static_cast<int>(list.size()))];
                list.push_back(copy);
            }
            break;
        }
        default: break;
    }
}

void WaveGenerator::SendWave(const BugList& list, int waveNumber, bool wasps) {
    float r1 = engine::Random::Value();
    float r2 = engine::Random::Value();
    // Both draws at 0.5 leave no direction; the bugs then come from straight up, as the turn
    // of a zero vector gives.
    engine::Vector2 direction = UnitVector(engine::Vector2{r1 - 0.5f, r2 - 0.5f});
    for (int bugID : list) GenerateBugWithThisIDInThisDirection(bugID, direction);
    // Without a listener the texts for the event are not built at all.
    if (!BattleEvents::Listening()) return;
    if (wasps)
        BattleEvents::Emit("waveStarted", {{"wave", waveNumber},
                                           {"side", SideOfDirection(direction)},
                                           {"bugs", JoinedIdentifiers(list)},
                                           {"wasps", true}});
    else
        BattleEvents::Emit(
            "waveStarted",
            {{"wave", waveNumber}, {"side", SideOfDirection(direction)}, {"bugs", JoinedIdentifiers(list)}});
}

void WaveGenerator::GenerateBugWithThisIDInThisDirection(int bugID, engine::Vector2 directionV2) {
    BattleData* battle = BattleData::Instance();
    HelperMethods* helpers = HelperMethods::Instance();
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    if (!battle || !helpers || !catalogue) return;
    // A draw of 0 turns the direction by -20 degrees, 0.5 leaves it and values towards 1 approach
    // +20.
    float angle = (engine::Random::Value() - 0.5f) * 2 * kSpreadDegrees;
    engine::Vector2 d = UnitVector(helpers->RotateVector2ByThisAngle(directionV2, angle));
    // On a map of 100 columns the bug starts between 55 and 75 units from the origin.
    float range = engine::Random::Range(kNearestStart, kFarthestStart) *
                  static_cast<float>(battle->numberOfColumns) * 0.5f;
    float depth = ZPositions::bugsZ + engine::Random::Value() * kDepthSpread;
    const engine::Template* prefab = catalogue->GetBugPrefabWithThisID(bugID);
    if (!prefab) {
        engine::Debug::LogError("ERROR! no template for bug " + std::to_string(bugID));
        return;
    }
    engine::SceneObject* object = world().Instantiate(*prefab, {d.x * range, d.y * range, depth});
    MainBugScript* bug = object ? object->GetComponent<MainBugScript>() : nullptr;
    if (!bug) {
        engine::Debug::LogError("ERROR! the template of bug " + std::to_string(bugID) + " is no bug");
        // Removes the object just created, which would otherwise stay in the world without being
        // on the enemies list.
        if (object) world().Destroy(object);
        return;
    }
    // Set-up runs before bugID is assigned, and the bug joins the enemies list only when both are
    // done, so code that walks the list meets a finished bug.
    bug->Initiate();
    bug->bugID = bugID;
    battle->AddToEnemiesList(object);
}

int WaveGenerator::GetNumberOfNonDestroiedBases() const {
    BattleData* battle = BattleData::Instance();
    if (!battle) return 0;
    int count = 0;
    ForEachInList<BaseScript>(battle->baseList, [&](const BaseScript& base, const engine::SceneObject&) {
        if (base.baseIsBuilt && base.baseCurrentHP > 0) ++count;
    });
    return count;
}

// The shuffle makes the loss random; without it the cut would fall on the groups added last. The
// count is cut down, so one entry at 0.6 leaves 0, and a caller that needs a remaining bug must
// test the size first. The size test keeps a fraction above 1 from padding the list with zeros.
void WaveGenerator::GetFractionOfThisList(BugList& list, float fraction) {
    ShuffleList(list);
    auto keep = static_cast<std::size_t>(static_cast<float>(list.size()) * fraction);
    if (keep < list.size()) list.resize(keep);
}

// Each place draws from itself and the places after it, which makes every order equally likely.
// With three entries the draws are from 0 to 2, from 1 to 2 and then 2 alone. The upper bound has
// to be exclusive, or the index would pass the end.
void WaveGenerator::ShuffleList(BugList& list) {
    int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) std::swap(list[i], list[engine::Random::Range(i, count)]);
}

// The two must be different lists, because a vector may not insert a range of its own elements.
void WaveGenerator::AddList2ToList1(BugList& list1, const BugList& list2) {
    list1.insert(list1.end(), list2.begin(), list2.end());
}

}  // namespace game
