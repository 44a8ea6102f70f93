// The game's save records as a C# build of the game declares them: same class names, no
// namespace, fields in declaration order. Compiled into the assembly "Tavrenhold" 1.0.0.0, the
// library name our writer puts into every stream, so BinaryFormatter resolves our files to these.
using System;
using System.Collections.Generic;

[assembly: System.Reflection.AssemblyVersion("1.0.0.0")]

public class LandTypes
{
    public enum LandType
    {
        FIELD = 0,
        GRASS = 1,
        GRASS_FIELD = 2,
        SWAMP = 3,
        SWAMP_FIELD = 4,
        STONE = 5,
        STONE_FIELD = 6,
        SAND = 7,
        SAND_FIELD = 8,
        LEVEL2 = 9,
        LEVEL2_FIELD = 10,
        LEVEL3 = 11,
        LEVEL3_FIELD = 12,
        BASE = 13,
        BASE_FIELD = 14,
    }
}

[Serializable]
public class CloudCell
{
    public CloudCell.CloudType cloudType;
    public int cloudRotation;

    public enum CloudType
    {
        EMPTY = 0,
        FULL = 1,
        ONE_SIDE = 2,
        TWO_SIDES = 3,
        THREE_SIDES = 4,
        FOUR_SIDES = 5,
        OPPOSITE_SIDES = 6,
    }
}

[Serializable]
public class BaseSaveLoadData
{
    public float[] coordinates;
    public float[] rotation;
    public float[] localScale;
    public string baseName;
    public int baseID;
    public int thisBaseColumn;
    public int thisBaseRow;
    public List<int> productionQueueList;
    public bool baseIsProducingBot;
    public float productionTimer;
    public float checkIfCanShowBuyBasePopUpTimer;
    public bool buyBaseSignIsShown;
    public bool baseIsBought;
    public bool baseIsBuilt;
    public bool baseIsDiscovered;
    public int baseCurrentHP;
    public int baseMaxHp;
    public float baseHasbeenAttackedTimer;
    public bool baseIsUnderAttackRightNow;
}

[Serializable]
public class PlantSaveLoad
{
    public float[] coordinates;
    public float[] rotation;
    public float[] localScale;
    public int plantType;
    public bool wasAttacked;
    public int maxStage;
    public int stage;
    public float existenceTime;
    public float timeToChangeOneStage;
    public float randomGrowTimeCoefficient;
    public int plantColumn;
    public int plantRow;
}

[Serializable]
public class OreSaveLoad
{
    public float[] coordinates;
    public int thisOreColumn;
    public int thisOreRow;
    public int oreToStage2From1;
    public int oreToStage1From0;
    public int currentOre;
    public int stage;
    public bool oreIsDiscovered;
}

[Serializable]
public class RobotSaveLoad
{
    public float[] coordinates;
    public float[] rotation;
    public float[] localScale;
    public int motherBaseID;
    public int robotTypeID;
    public int thisRobotLevel;
    public float pingForCloudTimer;
    public int thisRobotCurrentHealth;
    public int thisRobotMaxHealth;
    public int thisRobotAttack;
    public float maxSpeed;
    public float acceleration;
    public float currentSpeedValue;
    public float[] currentMoveIncrementDirection;
    public float[] currentFaceDirection;
}

[Serializable]
public class BugSaveLoad
{
    public float[] coordinates;
    public float[] rotation;
    public float[] localScale;
    public int bugID;
    public long bugUniqueNumber;
    public int maxHealth;
    public int thisBugAttack;
    public int energyAfterDeath;
    public float waypointDistance;
    public int thisBugCurrentHealth;
    public bool thisBugWasDiscovered;
    public float discoveredPingTimer;
    public bool thisbugHasAttackedABase;
    public float timeThisBugIsAlive;
    public float maxSpeed;
    public float acceleration;
    public float currentSpeedValue;
    public float[] currentMoveIncrementDirection;
    public float[] currentFaceDirection;
}

[Serializable]
public class DeadBugSaveLoad
{
    public float[] coordinates;
    public float[] rotation;
    public float[] localScale;
    public int bugType;
    public int energyleft;
}

[Serializable]
public class ContainerSaveLoad
{
    public float[] coordinates;
    public int type;
    public bool thisContainerIsLocked;
    public int thisContainerStartingHealth;
    public int thisContainerCurrentHealth;
}

[Serializable]
public class TurretFoundationSaveLoad
{
    public float[] coordinates;
    public int thisTurretFoundationColumn;
    public int thisTurretFoundationRow;
    public int thisTurretCurrentHP;
    public int thisTurretCurrentMaxHP;
    public bool turretFoundationIsDiscovered;
    public bool turretIsBought;
    public bool turretIsBuilt;
    public bool buyTurretSignIsShown;
    public bool turretIsUnderAttackRightNow;
    public int selectedTurretID;
}

[Serializable]
public class TrapFoundationSaveLoad
{
    public int col;
    public int row;
    public int thisTrapFoundationColumn;
    public int thisTrapFoundationRow;
    public bool trapFoundationIsDiscovered;
    public bool trapIsBought;
    public bool trapIsBuilt;
    public bool buyTrapSignIsShown;
    public float checkIfCanShowBuyTrapPopUpTimer;
    public int selectedTrapID;
    public int thisTrapCurrentHP;
    public int thisTrapMaxHP;
    public float timeUntilExplosion;
}

[Serializable]
public class SerializedLevelData
{
    public string whatVersionWasTheGameWhenTheSaveWasMade;
    public int levelDifficulty;
    public int currentLevelID;
    public int numberOfColumns;
    public int numberOfRows;
    public float sizeOfOneTileInGameUnits;
    public CloudCell[,] cloudCellArray;
    public LandTypes.LandType[,] landTypeArray;
    public int[,] landRotationArray;
    public float coefficientForPingTime;
    public int battleScore;
    public float timeSinceRoundStart;
    public int[] turretLevel;
    public float timeScale;
    public float timeSinceLastBugAppearance;
    public int levelOfProductionSpeed;
    public int[] levelOfThisBot;
    public int energy;
    public int ore;
    public float[] cameraHolderPos;
    public BaseSaveLoadData[] baseSaveLoadDataArray;
    public PlantSaveLoad[] plantSaveLoadDataArray;
    public OreSaveLoad[] oreSaveLoadDataArray;
    public RobotSaveLoad[] robotSaveLoadDataArray;
    public BugSaveLoad[] bugSaveLoadArray;
    public DeadBugSaveLoad[] deadBugSaveLoadArray;
    public int numberOfWave;
    public float timeUntilNextWave;
    public ContainerSaveLoad[] containerSaveLoadArray;
    public float containerManagerTimer;
    public TurretFoundationSaveLoad[] turretFoundationSaveLoadArray;
    public TrapFoundationSaveLoad[] trapFoundationSaveLoadArray;
}

[Serializable]
public class SerializedGameData
{
    public bool[] hasSavedProgressForThisLevel;
    public bool firstLaunch;
    public bool sounIsOn;
    public bool musicIsOn;
    public float effectsVolume;
    public float musicVolume;
    public int languageID;
    public bool languageWasChangedInMenuBefore;
    public int quality;
    public bool showTutorial;
    public bool playerPressedMenuInfoButton;
    public bool menuBool2;
    public int menuInt1;
    public int menuInt2;
    public int[] upgradeIntArray;
    public float[] upgradeFloatArray;
    public int lastArtifactShownInTheMenuID;
    public bool[] thisArtifactUnlocked;
    public int[] artifactIntArray1;
    public int[] artifactIntArray2;
    public bool[] artifactBoolArray1;
    public bool[] achievementUnlocked;
    public int[] achievementProgress;
    public int[] achievementsIntArray1;
    public int[] achievementsIntArray2;
    public bool[] achievementsBoolArray1;
    public long goldInPosession;
    public long totalGoldEarned;
    public long gemsInPosession;
    public long totalGemsEarned;
    public int[] thisLevelHighScore;
    public bool[] thisLevelIsUnlocked;
    public bool generalBool1;
    public bool generalBool2;
    public bool generalBool3;
    public int generalInt2;
    public int generalInt3;
    public float generalFloat1;
    public float generalFloat2;
    public float generalFloat3;
    public float secondsPlayedSinceFirstLaunch;
    public long gameLaunches;
    public long bugsKilled;
    public long botsCreated;
}
