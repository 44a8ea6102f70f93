#pragma once
// The frame shared by the five levels' wave generators. Every 180 s of game time a wave of bugs
// comes from one random side of the map: waves 0 to 12 are fixed lists of the level, later waves
// are drawn from the level's groups and grow with the player's energy, robots and the wave count,
// and shrink when bases are lost. The difficulty then thins (easy) or swells (hard) every wave.
// Each level is one WaveTable; the frame never looks at the level otherwise.
#include <array>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace game {

// Bug identifiers, one entry per bug, in creation order.
using BugList = std::vector<int>;

// Three lists of which one random value r picks one.
struct BugGroup {
    BugList belowQuarter;  // r < 0.25
    BugList belowHalf;     // 0.25 <= r < 0.5
    BugList fromHalf;      // r >= 0.5
};

enum class WaveStrength { MEDIUM, HARD };

// One group added to a generated wave when the value tested is strictly above 'over'.
struct WaveAddition {
    int over;
    WaveStrength strength;
};

struct WaveTable {
    static constexpr int kFixedWaves = 13;
    std::array<BugList, kFixedWaves> fixedWaves;
    BugGroup basic;
    BugGroup medium;
    BugGroup hard;
    // Additions to the generated waves, tested in this order, each on its own: energy held, live
    // robots, then the wave number, each wave condition passing with probability 0.6.
    std::vector<WaveAddition> byEnergy;
    std::vector<WaveAddition> byRobots;
    std::vector<WaveAddition> byWave;
};

class WaveGenerator : public engine::Component {
public:
    // Seconds between waves.
    static constexpr int kIntervalBetweenWavesInSeconds = 180;
    // A wave condition passes when a random value is below this.
    static constexpr float kWaveAdditionProbability = 0.6f;
    // Easy keeps this share of every wave of more than one bug.
    static constexpr float kEasyFraction = 0.6f;
    // Hard adds random copies of this share of the wave.
    static constexpr float kHardExtraFraction = 0.3f;
    // A generated wave keeps this share with one live base left, and this with two.
    static constexpr float kOneBaseFraction = 0.4f;
    static constexpr float kTwoBasesFraction = 0.8f;
    // Each bug starts up to this many degrees either side of the wave's direction...
    static constexpr float kSpreadDegrees = 20;
    // ...between these multiples of half the map's width from the centre (outside the map).
    static constexpr float kNearestStart = 1.1f;
    static constexpr float kFarthestStart = 1.5f;
    // Bugs of a wave lie up to 1/50 unit apart in depth so that they never flicker.
    static constexpr float kDepthSpread = 1.0f / 50;

    bool isInitiated = false;
    // Despite the name, the seconds since the last wave (or since the battle began): a wave is
    // due when it exceeds the interval. Saved with the level.
    float timeUntilNextWave = 1;
    // Number of the next wave, from 0. Saved with the level.
    int numberOfWave = 0;

    // Starts the generator under the battle's managers; a new battle gives (0, 0), a loaded one
    // its saved values.
    void Initiate(int numberofWave, float timeUntilNextWave);
    // The schedule: one wave each time the timer passes the interval. Scaled time, so a paused
    // game holds it.
    void Update() override;
    int GetIntervalBetweeenWavesDependingOnTheTimePassed(float timePassed) const;
    // Sends wave numberOfWave and moves on to the next.
    void GenerateWave();
    BugList GetListOfBugTypesForThisWave(int waveNumber);
    // A wave from 13 on: a basic group, the additions, then the thinning for lost bases.
    BugList GenerateListOfBugs(int waveNumber);
    BugList GetBasicListOfBugs();
    void AddMediumStrengthBugsToTheList(BugList& list);
    void AddHardStrengthBugsToTheList(BugList& list);
    // Easy: a shuffled 60 % of a list of more than one; hard: 30 % more, copies of random entries.
    void ChangeListDependingOnDifficulty(BugList& list) const;
    void GenerateBugWithThisIDInThisDirection(int bugID, engine::Vector2 directionV2);
    // Built bases with hit points left.
    int GetNumberOfNonDestroiedBases() const;
    // Shuffles the list and keeps its first trunc(count x fraction) entries.
    static void GetFractionOfThisList(BugList& list, float fraction);
    static void ShuffleList(BugList& list);
    static void AddList2ToList1(BugList& list1, const BugList& list2);

protected:
    // The level's waves.
    virtual const WaveTable& Table() const = 0;
    // Runs right after each ground wave the schedule sends.
    virtual void AfterScheduledWave() {}
    // Places the list's bugs from one fresh random direction and reports them as wave
    // 'waveNumber'.
    void SendWave(const BugList& list, int waveNumber, bool wasps);

private:
    static void AddGroup(BugList& list, const BugGroup& group);
    void AddGroupOfStrength(BugList& list, WaveStrength strength);

    int intervalBetweenWavesInSeconds = kIntervalBetweenWavesInSeconds;
};

}  // namespace game
