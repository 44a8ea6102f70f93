#pragma once
// The heaviest battle we plan for: 400 robots of every kind and 300 bugs of mixed kinds fighting
// around the starting base of a level-0 map, optionally with 25 turrets among the bugs firing
// shells and rockets. The benchmarks measure it, `sim --stress` and `play --stress` run it.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/world.h"
#include "game/core/battle_data.h"

namespace game {

inline constexpr int kStressRobots = 400;
inline constexpr int kStressBugs = 300;
// Turrets of the armed case: cannons and rocket launchers in turn, on rings among the bugs.
inline constexpr int kStressTurrets = 25;
// The random generator's state the battle is built from unless a seed is given.
inline constexpr std::uint64_t kStressSeed = 1;
// Every ground kind of the waves and the wasps.
inline constexpr std::array<int, 16> kStressBugKinds{10, 11, 12, 13, 20, 21, 22, 23,
                                                     40, 41, 42, 60, 61, 62, 63, 50};

// Builds the game scene in 'world' (which must be the current world), sets the stress battle up
// and runs it at 1/60 s a frame to the moment the fight is on; ready() is false when the level
// could not be made.
class StressBattle {
public:
    explicit StressBattle(engine::World& world, int turrets = 0, std::uint64_t seed = kStressSeed);

    bool ready() const { return ready_; }
    // Frames run to set the battle up (creating the level, the robots' spread, the warm-up).
    int setUpFrames() const { return setUpFrames_; }
    BattleData& battle() const { return *battle_; }

    // Live objects of the list.
    static std::size_t Count(const ObjectList& list);

private:
    void Frames(int count);
    void BuildTurret(int i, int n, engine::Vector3 home);

    engine::World& world_;
    BattleData* battle_ = nullptr;
    int setUpFrames_ = 0;
    bool ready_ = false;
};

}  // namespace game
