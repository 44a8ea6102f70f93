#pragma once
// The one battle-wide record: map size and grids, the lists of live objects, energy, ore and
// score, upgrade levels, clocks, game speed and zoom. Never destroyed: each new or loaded battle
// resets it with InitiateAndNullifyData and fills it. The lists refer to objects they do not
// own; an entry may name an object already destroyed, and readers treat it as absent.
#include <array>
#include <optional>
#include <vector>

#include "engine/ref.h"
#include "engine/scene_object.h"
#include "game/core/cloud_cell.h"
#include "game/core/grid.h"
#include "game/core/land_types.h"
#include "game/core/singleton2.h"

namespace game {

class BaseScript;

using ObjectList = std::vector<engine::Ref<engine::SceneObject>>;

class BattleData : public Singleton2<BattleData> {
public:
    // Properties. Each setter keeps the battle screen's counters in step (through the registry's
    // battle view); a negative value is stored, and shown, as 0.
    float Zoom() const { return zoom; }
    void SetZoom(float value);
    int BattleScore() const { return battleScore; }
    void SetBattleScore(int value);
    int Energy() const { return energy; }
    void SetEnergy(int value);
    int Ore() const { return ore; }
    void SetOre(int value);
    // The ore of a resumed battle: shown and weighed against the upgrade prices like any change,
    // but not a gain, so the score stays as it is.
    void SetOreWithoutGain(int value);
    // Gains and refunds: the sum saturates at the largest int instead of wrapping.
    void AddEnergy(int amount) { SetEnergy(SaturatingAdd(energy, amount)); }
    void AddOre(int amount) { SetOre(SaturatingAdd(ore, amount)); }
    static int SaturatingAdd(int a, int b);

    // 0 medium, 1 easy, 2 hard.
    int levelDifficulty = 0;
    int currentLevelID = 0;
    int numberOfColumns = 0;
    int numberOfRows = 0;
    float sizeOfOneTileInGameUnits = 1;
    Grid<CloudCell> cloudCellArray;
    Grid<LandTypes::LandType> landTypeArray;
    Grid<int> landRotationArray;
    ObjectList listOfContainers;
    // The ore deposit on each tile, or empty.
    Grid<engine::Ref<engine::SceneObject>> oreArray;
    ObjectList baseList;
    ObjectList turretFoundationList;
    ObjectList trapFoundationList;
    engine::Ref<BaseScript> selectedBaseScript;
    // Base interval, seconds, of the periodic searches (robots / 30, held within 1 to 10).
    float coefficientForPingTime = 0;
    float timeSinceRoundStart = 0;
    std::array<int, 4> turretLevel{};
    // Game speed the player chose (1, 2 or 3); pausing panels restore the time scale to it.
    float timeScale = 1;
    float timeSinceLastBugAppearance = 0;
    float fpsTimeCounter = 0;
    int frameCounter = 0;
    float FPS = 0;
    bool battleIsActive = false;
    // How a lost battle ended: set once, when the last built base falls.
    struct GameOverRecord {
        float time = 0;
        int wave = 0;
        int score = 0;
    };
    std::optional<GameOverRecord> gameOver;
    int levelOfProductionSpeed = 0;
    std::array<int, 5> levelOfThisBot{};

    void InitiateAndNullifyData();

    void AddToEnemiesList(engine::SceneObject* newEnemy);
    ObjectList& GetEnemiesList() { return enemiesList; }
    void RemoveFromEnemiesList(engine::SceneObject* enemy);
    void AddToEnergySourceList(engine::SceneObject* energySource);
    ObjectList& GetEnergySourceList() { return energySourcesList; }
    void RemoveFromEnergySourceList(engine::SceneObject* energySource);
    void AddToOreList(engine::SceneObject* newOre);
    ObjectList& GetOreList() { return oreList; }
    ObjectList& GetListOfRobotObjects() { return listOfAllAliveBots; }
    void AddThisBotToListOfAllAliveBots(engine::SceneObject* bot);
    void RemoveFromRobotList(engine::SceneObject* robot);
    float CalculatePingTimerCoefficient() const;

    void SetCorrectBackgroundColorForUpgradeButton();
    bool TrueIfHaveEnoughOreToUpgradeAtLeastOneThing() const;
    bool TrueIfCanUpgradeBase() const;
    bool TrueIfCanUpgradeAtLeastOneRobot() const;

    // Colours of the upgrades button label: something is affordable, or nothing is.
    static constexpr engine::Color kUpgradeAffordableColor{1.0f, 0.827451f, 0.4f, 1.0f};
    static constexpr engine::Color kUpgradeNotAffordableColor{0.9019608f, 0.87058824f, 0.7921569f,
                                                              0.3529412f};

    // Shows the number of robots alive now on the top panel.
    void ShowRobotCount();
    // The next robot's number: unique within the battle, in creation order from 1.
    int TakeNextRobotID() { return ++lastRobotID; }

private:
    float zoom = 1;
    ObjectList energySourcesList;
    ObjectList enemiesList;
    ObjectList oreList;
    ObjectList listOfAllAliveBots;
    int battleScore = 0;
    int energy = 0;
    int ore = 0;
    int lastRobotID = 0;
};

}  // namespace game
