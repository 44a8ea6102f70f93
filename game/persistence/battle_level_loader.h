#pragma once
// Resumes a saved battle: checks the record, clears the previous battle, restores the battle
// state and rebuilds every object from its record with the makers that build a new map, then
// restarts the managers with their saved timers. A record the level checks refuse is reported in
// one line and nothing of the battle on screen is touched.
#include "engine/routine.h"
#include "game/core/singleton_mono.h"
#include "game/persistence/serialized_level_data.h"

namespace game {

class BattleLevelLoader : public SingletonMono<BattleLevelLoader> {
public:
    // The difficulty message comes this long after the load, in game seconds.
    static constexpr float kDifficultyMessageDelaySeconds = 0.3f;

    // The whole load, within the calling frame. Returns false, having changed nothing, when the
    // record is refused. Otherwise a creation still waiting for its delay is cancelled and the
    // previous battle's objects are freed at once, not at the end of the frame: call it from the
    // menus, never from a component of the battle it replaces.
    bool LoadLevel(const persistence::SerializedLevelData& levelData);

    // The steps of LoadLevel, on the record being loaded.
    void CopyInitialBattleData();
    void LoadBases();
    void LoadPlants();
    void LoadOre();
    void LoadRobots();
    void LoadAliveBugs();
    void LoadDeadBugs();
    void LoadBugGenerator();
    void LoadContainersAndContainerManager();
    void LoadTurrets();
    void LoadTraps();
    engine::Routine ShowLoadedLevelDifficultyMessageAfterDelayCoroutine();

private:
    // The record being loaded, kept after loading.
    persistence::SerializedLevelData thisLevelData;
    // The difficulty message still waiting for its delay; a newer load replaces it.
    engine::RoutineId pendingDifficultyMessage = 0;
};

}  // namespace game
