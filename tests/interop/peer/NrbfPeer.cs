// The save-format peer: Mono's own BinaryFormatter reading and writing the game's records, for
// the interop tests and the serialiser benchmark.
//
//   NrbfPeer dump FILE             every field of the record in FILE, one line each (see Dump)
//   NrbfPeer sample-level FILE     a full level record of fixed pseudo-random content
//   NrbfPeer sample-small-level FILE   the same on an 8 x 8 map with two of everything
//   NrbfPeer sample-profile FILE   a profile record of fixed pseudo-random content
//   NrbfPeer roundtrip IN OUT      reads IN and writes the record again to OUT
//   NrbfPeer bench FILE WARMUP N   after WARMUP untimed rounds, N timed reads of FILE and N timed
//                                  writes of its record (median and mean milliseconds; see Bench)
//
// Exit code 0 on success, 1 when a file cannot be read (message on stderr), 2 on bad usage.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public static class NrbfPeer
{
    public static int Main(string[] args)
    {
        try
        {
            if (args.Length == 2 && args[0] == "dump")
            {
                object record = Read(File.ReadAllBytes(args[1]));
                var text = new StringBuilder();
                Dump(text, record.GetType().Name, record);
                var stdout = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
                stdout.Write(text.ToString());
                stdout.Flush();
                return 0;
            }
            if (args.Length == 2 && args[0] == "sample-level")
            {
                File.WriteAllBytes(args[1], Write(Samples.Level(new Rng(7), false)));
                return 0;
            }
            if (args.Length == 2 && args[0] == "sample-small-level")
            {
                File.WriteAllBytes(args[1], Write(Samples.Level(new Rng(9), true)));
                return 0;
            }
            if (args.Length == 2 && args[0] == "sample-profile")
            {
                File.WriteAllBytes(args[1], Write(Samples.Profile(new Rng(11))));
                return 0;
            }
            if (args.Length == 3 && args[0] == "roundtrip")
            {
                File.WriteAllBytes(args[2], Write(Read(File.ReadAllBytes(args[1]))));
                return 0;
            }
            if (args.Length == 4 && args[0] == "bench")
            {
                Bench(File.ReadAllBytes(args[1]), int.Parse(args[2]), int.Parse(args[3]));
                return 0;
            }
        }
        catch (Exception e)
        {
            Console.Error.WriteLine("NrbfPeer: " + e.GetType().Name + ": " + e.Message);
            return 1;
        }
        Console.Error.WriteLine("usage: NrbfPeer dump|sample-level|sample-small-level|sample-profile|roundtrip|bench ...");
        return 2;
    }

    static object Read(byte[] bytes)
    {
        using (var stream = new MemoryStream(bytes))
        {
            return new BinaryFormatter().Deserialize(stream);
        }
    }

    static byte[] Write(object record)
    {
        using (var stream = new MemoryStream())
        {
            new BinaryFormatter().Serialize(stream, record);
            return stream.ToArray();
        }
    }

    // The same work as bench/nrbf_timing.cpp, round for round: read is bytes -> record, write is
    // record -> bytes, each round timed on its own; the garbage a round leaves is collected
    // within the timed rounds, as our side frees what it made within them.
    static void Bench(byte[] bytes, int warmup, int rounds)
    {
        object record = Read(bytes);
        for (int i = 0; i < warmup; ++i) Write(Read(bytes));
        var readMs = new double[rounds];
        var writeMs = new double[rounds];
        var clock = new Stopwatch();
        for (int i = 0; i < rounds; ++i)
        {
            clock.Restart();
            record = Read(bytes);
            readMs[i] = clock.Elapsed.TotalMilliseconds;
        }
        byte[] written = null;
        for (int i = 0; i < rounds; ++i)
        {
            clock.Restart();
            written = Write(record);
            writeMs[i] = clock.Elapsed.TotalMilliseconds;
        }
        Console.WriteLine(string.Format(System.Globalization.CultureInfo.InvariantCulture,
            "read_ms={0:F4} write_ms={1:F4} read_mean_ms={2:F4} write_mean_ms={3:F4} bytes={4} same_bytes={5}",
            Median(readMs), Median(writeMs), readMs.Average(), writeMs.Average(), written.Length,
            written.SequenceEqual(bytes) ? 1 : 0));
    }

    static double Median(double[] values)
    {
        var sorted = (double[])values.Clone();
        Array.Sort(sorted);
        int n = sorted.Length;
        return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }

    // One line per value: "path = value". Floats as their IEEE bits in hex, strings as the hex of
    // their UTF-8 bytes, so the C++ side prints exactly the same text for equal records.
    static void Dump(StringBuilder text, string path, object value)
    {
        if (value == null) { Line(text, path, "null"); return; }
        if (value is int) { Line(text, path, "i:" + (int)value); return; }
        if (value is long) { Line(text, path, "l:" + (long)value); return; }
        if (value is bool) { Line(text, path, (bool)value ? "true" : "false"); return; }
        if (value is float)
        {
            uint bits = BitConverter.ToUInt32(BitConverter.GetBytes((float)value), 0);
            Line(text, path, "f:" + bits.ToString("x8"));
            return;
        }
        if (value is string)
        {
            Line(text, path, "s:" + BitConverter.ToString(Encoding.UTF8.GetBytes((string)value)).Replace("-", "").ToLowerInvariant());
            return;
        }
        if (value is Enum) { Line(text, path, "e:" + Convert.ToInt32(value)); return; }
        var list = value as List<int>;
        if (list != null)
        {
            Line(text, path + ".count", list.Count.ToString());
            for (int i = 0; i < list.Count; ++i) Dump(text, path + "[" + i + "]", list[i]);
            return;
        }
        var array = value as Array;
        if (array != null)
        {
            if (array.Rank == 1)
            {
                Line(text, path + ".length", array.Length.ToString());
                for (int i = 0; i < array.Length; ++i) Dump(text, path + "[" + i + "]", array.GetValue(i));
            }
            else
            {
                int columns = array.GetLength(0), rows = array.GetLength(1);
                Line(text, path + ".dims", columns + "," + rows);
                for (int c = 0; c < columns; ++c)
                    for (int r = 0; r < rows; ++r) Dump(text, path + "[" + c + "," + r + "]", array.GetValue(c, r));
            }
            return;
        }
        foreach (FieldInfo field in value.GetType().GetFields(BindingFlags.Public | BindingFlags.Instance).OrderBy(f => f.MetadataToken))
        {
            Dump(text, path + "." + field.Name, field.GetValue(value));
        }
    }

    static void Line(StringBuilder text, string path, string value)
    {
        text.Append(path).Append(" = ").Append(value).Append('\n');
    }
}

// A small linear congruential generator, so samples are the same on every run.
public class Rng
{
    uint state;
    public Rng(uint seed) { state = seed; }
    public uint Next() { state = state * 1664525u + 1013904223u; return state; }
    public int Int(int low, int high) { return low + (int)(Next() % (uint)(high - low)); }
    public bool Bool() { return (Next() >> 16 & 1) == 1; }
    public long Long() { return ((long)Next() << 32) | Next(); }

    // Finite floats of every kind: ordinary values, negative zero, subnormals, extremes.
    public float Float()
    {
        uint pick = Next() % 16;
        if (pick == 0) return -0.0f;
        if (pick == 1) return float.Epsilon * Int(1, 1000);
        if (pick == 2) return float.MaxValue;
        if (pick == 3) return float.MinValue;
        return (Int(-2000000, 2000000)) / 1024.0f;
    }

    // Any bit pattern, NaN and infinities included.
    public float AnyFloat()
    {
        uint pick = Next() % 8;
        if (pick == 0) return float.NaN;
        if (pick == 1) return float.PositiveInfinity;
        if (pick == 2) return float.NegativeInfinity;
        if (pick == 3) return BitConverter.ToSingle(BitConverter.GetBytes(0x7fc12345u), 0);
        return Float();
    }
}

public static class Samples
{
    static float[] Floats(Rng rng, int n)
    {
        var values = new float[n];
        for (int i = 0; i < n; ++i) values[i] = rng.Float();
        return values;
    }

    // Distinct string objects: BinaryFormatter writes a string met twice as a reference, which a
    // writer of plain records never does.
    static string Text(string prefix, int i) { return new string((prefix + i).ToCharArray()); }

    static List<int> Queue(Rng rng, int n)
    {
        var list = new List<int>();
        for (int i = 0; i < n; ++i) list.Add(rng.Int(0, 5));
        return list;
    }

    public static SerializedLevelData Level(Rng rng, bool small)
    {
        int columns = small ? 8 : 112, rows = columns;
        int plants = small ? 14 : 100, ores = small ? 2 : 45, robots = small ? 2 : 200, bugs = small ? 2 : 300;
        int deadBugs = small ? 2 : 50, traps = small ? 2 : 25, turretNulls = small ? 0 : 300;
        var level = new SerializedLevelData();
        level.whatVersionWasTheGameWhenTheSaveWasMade = Text("1.0 Версия ", 7);
        level.levelDifficulty = 2;
        level.currentLevelID = 3;
        level.numberOfColumns = columns;
        level.numberOfRows = rows;
        level.sizeOfOneTileInGameUnits = 1.0f;
        level.cloudCellArray = new CloudCell[columns / 4, rows / 4];
        for (int c = 0; c < columns / 4; ++c)
            for (int r = 0; r < rows / 4; ++r)
                level.cloudCellArray[c, r] = new CloudCell { cloudType = (CloudCell.CloudType)rng.Int(0, 7), cloudRotation = rng.Int(0, 4) };
        level.cloudCellArray[1, 0] = null;
        level.landTypeArray = new LandTypes.LandType[columns, rows];
        level.landRotationArray = new int[columns, rows];
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r)
            {
                level.landTypeArray[c, r] = (LandTypes.LandType)rng.Int(0, 15);
                level.landRotationArray[c, r] = rng.Int(-3, 1000);
            }
        level.coefficientForPingTime = rng.Float();
        level.battleScore = rng.Int(0, 100000);
        level.timeSinceRoundStart = rng.Float();
        level.turretLevel = new[] { 1, 2, 3, 4 };
        level.timeScale = 3.0f;
        level.timeSinceLastBugAppearance = rng.Float();
        level.levelOfProductionSpeed = 2;
        level.levelOfThisBot = new[] { 0, 1, 2, 3, 4 };
        level.energy = rng.Int(0, 5000);
        level.ore = -1;
        level.cameraHolderPos = Floats(rng, 3);
        level.baseSaveLoadDataArray = new BaseSaveLoadData[3];
        string[] names = { "База 1", "基地 2", "Base \U0001F41E 3" };
        int[] queues = { 0, 0, 9 };
        for (int i = 0; i < 3; ++i)
        {
            level.baseSaveLoadDataArray[i] = new BaseSaveLoadData
            {
                coordinates = Floats(rng, 3), rotation = Floats(rng, 3), localScale = Floats(rng, 3),
                baseName = names[i], baseID = i, thisBaseColumn = rng.Int(0, columns), thisBaseRow = rng.Int(0, rows),
                productionQueueList = Queue(rng, queues[i]), baseIsProducingBot = rng.Bool(), productionTimer = rng.Float(),
                checkIfCanShowBuyBasePopUpTimer = rng.Float(), buyBaseSignIsShown = rng.Bool(), baseIsBought = rng.Bool(),
                baseIsBuilt = rng.Bool(), baseIsDiscovered = rng.Bool(), baseCurrentHP = rng.Int(-10, 1000),
                baseMaxHp = rng.Int(0, 1000), baseHasbeenAttackedTimer = rng.Float(), baseIsUnderAttackRightNow = rng.Bool(),
            };
        }
        level.plantSaveLoadDataArray = new PlantSaveLoad[plants];
        for (int i = 0; i < plants; ++i)
        {
            // A lone null and a run of three, as BinaryFormatter writes them.
            if (i == 3 || (i >= 10 && i < 13)) continue;
            level.plantSaveLoadDataArray[i] = new PlantSaveLoad
            {
                coordinates = Floats(rng, 3), rotation = Floats(rng, 3), localScale = Floats(rng, 3),
                plantType = rng.Int(0, 6), wasAttacked = rng.Bool(), maxStage = rng.Int(0, 5), stage = rng.Int(0, 5),
                existenceTime = rng.Float(), timeToChangeOneStage = rng.Float(), randomGrowTimeCoefficient = rng.Float(),
                plantColumn = rng.Int(0, columns), plantRow = rng.Int(0, rows),
            };
        }
        level.oreSaveLoadDataArray = new OreSaveLoad[ores];
        for (int i = 0; i < ores; ++i)
        {
            level.oreSaveLoadDataArray[i] = new OreSaveLoad
            {
                coordinates = Floats(rng, 3), thisOreColumn = rng.Int(0, columns), thisOreRow = rng.Int(0, rows),
                oreToStage2From1 = rng.Int(0, 100), oreToStage1From0 = rng.Int(0, 100), currentOre = rng.Int(0, 300),
                stage = rng.Int(0, 3), oreIsDiscovered = rng.Bool(),
            };
        }
        level.robotSaveLoadDataArray = new RobotSaveLoad[robots];
        for (int i = 0; i < robots; ++i)
        {
            level.robotSaveLoadDataArray[i] = new RobotSaveLoad
            {
                coordinates = Floats(rng, 3), rotation = Floats(rng, 3), localScale = i % 50 == 7 ? null : Floats(rng, 3),
                motherBaseID = rng.Int(0, 3), robotTypeID = rng.Int(0, 5), thisRobotLevel = rng.Int(0, 4),
                pingForCloudTimer = rng.Float(), thisRobotCurrentHealth = rng.Int(0, 100), thisRobotMaxHealth = rng.Int(0, 100),
                thisRobotAttack = rng.Int(0, 10), maxSpeed = rng.Float(), acceleration = rng.Float(),
                currentSpeedValue = rng.Float(), currentMoveIncrementDirection = Floats(rng, 2), currentFaceDirection = Floats(rng, 2),
            };
        }
        level.bugSaveLoadArray = new BugSaveLoad[bugs];
        for (int i = 0; i < bugs; ++i)
        {
            level.bugSaveLoadArray[i] = new BugSaveLoad
            {
                coordinates = Floats(rng, 3), rotation = Floats(rng, 3), localScale = Floats(rng, 3),
                bugID = rng.Int(10, 64), bugUniqueNumber = rng.Long(), maxHealth = rng.Int(0, 500), thisBugAttack = rng.Int(0, 30),
                energyAfterDeath = rng.Int(0, 50), waypointDistance = rng.Float(), thisBugCurrentHealth = rng.Int(0, 500),
                thisBugWasDiscovered = rng.Bool(), discoveredPingTimer = rng.Float(), thisbugHasAttackedABase = rng.Bool(),
                timeThisBugIsAlive = rng.Float(), maxSpeed = rng.Float(), acceleration = rng.Float(), currentSpeedValue = rng.Float(),
                currentMoveIncrementDirection = Floats(rng, 2), currentFaceDirection = i == 17 ? new float[0] : Floats(rng, 2),
            };
        }
        level.deadBugSaveLoadArray = new DeadBugSaveLoad[deadBugs];
        for (int i = 0; i < deadBugs; ++i)
        {
            level.deadBugSaveLoadArray[i] = new DeadBugSaveLoad
            {
                coordinates = Floats(rng, 3), rotation = Floats(rng, 3), localScale = Floats(rng, 3),
                bugType = rng.Int(10, 64), energyleft = rng.Int(0, 40),
            };
        }
        level.numberOfWave = 12;
        level.timeUntilNextWave = rng.Float();
        level.containerSaveLoadArray = new ContainerSaveLoad[4];
        for (int i = 0; i < 4; ++i)
        {
            bool locked = i % 2 == 1;
            level.containerSaveLoadArray[i] = new ContainerSaveLoad
            {
                coordinates = Floats(rng, 3), type = locked ? 1 : 0, thisContainerIsLocked = locked,
                thisContainerStartingHealth = locked ? 300 : 0, thisContainerCurrentHealth = locked ? rng.Int(1, 300) : 100,
            };
        }
        level.containerManagerTimer = rng.Float();
        // Two foundations and then, on the full map, a run of nulls longer than 255 (ObjectNullMultiple).
        level.turretFoundationSaveLoadArray = new TurretFoundationSaveLoad[2 + turretNulls];
        for (int i = 0; i < 2; ++i)
        {
            level.turretFoundationSaveLoadArray[i] = new TurretFoundationSaveLoad
            {
                coordinates = Floats(rng, 3), thisTurretFoundationColumn = rng.Int(0, columns), thisTurretFoundationRow = rng.Int(0, rows),
                thisTurretCurrentHP = rng.Int(0, 100), thisTurretCurrentMaxHP = rng.Int(0, 100), turretFoundationIsDiscovered = rng.Bool(),
                turretIsBought = rng.Bool(), turretIsBuilt = rng.Bool(), buyTurretSignIsShown = rng.Bool(),
                turretIsUnderAttackRightNow = rng.Bool(), selectedTurretID = rng.Int(0, 4),
            };
        }
        level.trapFoundationSaveLoadArray = new TrapFoundationSaveLoad[traps];
        for (int i = 0; i < traps; ++i)
        {
            int col = rng.Int(0, columns), row = rng.Int(0, rows);
            level.trapFoundationSaveLoadArray[i] = new TrapFoundationSaveLoad
            {
                col = col, row = row, thisTrapFoundationColumn = col, thisTrapFoundationRow = row,
                trapFoundationIsDiscovered = rng.Bool(), trapIsBought = rng.Bool(), trapIsBuilt = rng.Bool(),
                buyTrapSignIsShown = rng.Bool(), checkIfCanShowBuyTrapPopUpTimer = rng.Float(), selectedTrapID = rng.Int(0, 3),
                thisTrapCurrentHP = rng.Int(0, 100), thisTrapMaxHP = rng.Int(0, 100), timeUntilExplosion = rng.Float(),
            };
        }
        return level;
    }

    static bool[] Bools(Rng rng, int n)
    {
        var values = new bool[n];
        for (int i = 0; i < n; ++i) values[i] = rng.Bool();
        return values;
    }

    static int[] Ints(Rng rng, int n)
    {
        var values = new int[n];
        for (int i = 0; i < n; ++i) values[i] = rng.Int(int.MinValue / 2, int.MaxValue / 2);
        return values;
    }

    public static SerializedGameData Profile(Rng rng)
    {
        var profile = new SerializedGameData();
        profile.hasSavedProgressForThisLevel = Bools(rng, 12);
        profile.firstLaunch = false;
        profile.sounIsOn = true;
        profile.musicIsOn = true;
        profile.effectsVolume = rng.AnyFloat();
        profile.musicVolume = float.NaN;
        profile.languageID = 21;
        profile.languageWasChangedInMenuBefore = true;
        profile.quality = 2;
        profile.showTutorial = false;
        profile.playerPressedMenuInfoButton = true;
        profile.menuBool2 = rng.Bool();
        profile.menuInt1 = int.MinValue;
        profile.menuInt2 = int.MaxValue;
        profile.upgradeIntArray = Ints(rng, 20);
        profile.upgradeFloatArray = new float[0];
        profile.lastArtifactShownInTheMenuID = 3;
        profile.thisArtifactUnlocked = Bools(rng, 30);
        profile.artifactIntArray1 = Ints(rng, 30);
        profile.artifactIntArray2 = null;
        profile.artifactBoolArray1 = Bools(rng, 30);
        profile.achievementUnlocked = Bools(rng, 20);
        profile.achievementProgress = Ints(rng, 20);
        profile.achievementsIntArray1 = Ints(rng, 20);
        profile.achievementsIntArray2 = Ints(rng, 20);
        profile.achievementsBoolArray1 = Bools(rng, 20);
        profile.goldInPosession = long.MinValue;
        profile.totalGoldEarned = long.MaxValue;
        profile.gemsInPosession = rng.Long();
        profile.totalGemsEarned = rng.Long();
        profile.thisLevelHighScore = Ints(rng, 20);
        profile.thisLevelIsUnlocked = Bools(rng, 20);
        profile.generalBool1 = true;
        profile.generalBool2 = false;
        profile.generalBool3 = true;
        profile.generalInt2 = 2;
        profile.generalInt3 = -7;
        profile.generalFloat1 = float.PositiveInfinity;
        profile.generalFloat2 = rng.AnyFloat();
        profile.generalFloat3 = -0.0f;
        profile.secondsPlayedSinceFirstLaunch = rng.Float();
        profile.gameLaunches = 42;
        profile.bugsKilled = rng.Long();
        profile.botsCreated = 0;
        return profile;
    }
}
