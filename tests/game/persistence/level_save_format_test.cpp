// Level saves and profiles through the serialiser: every field comes back exactly (floats bit for
// bit), empty arrays stay empty and absent ones absent, and values a level must not hold are refused.
#include "game/persistence/level_save_format.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"
#include "game/core/serialized_game_data.h"
#include "game/persistence/level_save_traits.h"
#include "tests/game/persistence/record_dump.h"
#include "tests/game/persistence/sample_records.h"

namespace {

using game::SerializedGameData;
using game::persistence::ReadLevelSave;
using game::persistence::SerializedLevelData;
using game::persistence::WriteLevelSave;
using test_support::RecordDump;

// A small map with few objects, for tests that need only the shape of a level. ReadLevelSave
// accepts 8 x 12; the demand for 112 x 112 belongs to the load checks. Columns and rows differ, so
// that swapping them would show.
test_support::LevelCounts Small() {
    test_support::LevelCounts n;
    n.columns = 8;
    n.rows = 12;
    // Two of each kind is the least that lets a case spoil entry 1, as the one for the robot's
    // position does. Bases are not counted here; the sample has three regardless.
    n.plants = n.ores = n.robots = n.bugs = n.deadBugs = n.containers = n.turretFoundations =
        n.trapFoundations = 2;
    return n;
}

TEST(LevelSaveFormat, EveryFieldOfAFullLevelComesBackExactly) {
    const SerializedLevelData level = test_support::SampleLevel(3);
    auto back = ReadLevelSave(WriteLevelSave(level));
    ASSERT_TRUE(back.Ok()) << back.ErrorMessage();
    // The dump tells apart what == does not: 0 and -0 compare equal as floats but differ in their
    // bits.
    EXPECT_EQ(RecordDump::Of(back.Value()), RecordDump::Of(level));
    EXPECT_EQ(back.Value(), level);
}

// Profiles are not held to finite numbers as levels are: the sample's NaNs must come through the
// reader and not be refused.
TEST(LevelSaveFormat, EveryFieldOfAProfileComesBackBitForBit) {
    const SerializedGameData profile = test_support::SampleProfile(8);
    auto back = game::ReadSerializedGameData(game::WriteSerializedGameData(profile));
    ASSERT_TRUE(back.Ok()) << back.ErrorMessage();
    // By bits: the sample holds NaNs, which compare unequal to themselves.
    EXPECT_EQ(RecordDump::Of(back.Value()), RecordDump::Of(profile));
}

// A battle with nothing on the map writes empty arrays, and they read back as empty, not absent;
// a record fresh from its constructor has every array absent, and that comes back too.
TEST(LevelSaveFormat, EmptyAndAbsentArraysStayAsTheyWere) {
    test_support::LevelCounts none = Small();
    // Only the objects go to zero; the map keeps its 8 x 12 tiles from Small().
    none.plants = none.ores = none.robots = none.bugs = none.deadBugs = none.containers =
        none.turretFoundations = none.trapFoundations = 0;
    const SerializedLevelData empty = test_support::SampleLevel(4, none);
    auto back = ReadLevelSave(WriteLevelSave(empty));
    ASSERT_TRUE(back.Ok()) << back.ErrorMessage();
    const SerializedLevelData& got = back.Value();
    // The size is kept in an optional so that absent and empty stay apart: an absent array gives
    // nullopt, which is not equal to 0 and fails the test, where a plain number would hide the
    // difference.
    const std::vector<std::pair<const char*, std::optional<std::size_t>>> sizes = {
        {"plants",
         got.plantSaveLoadDataArray ? std::optional(got.plantSaveLoadDataArray->size()) : std::nullopt},
        {"robots",
         got.robotSaveLoadDataArray ? std::optional(got.robotSaveLoadDataArray->size()) : std::nullopt},
        {"dead bugs",
         got.deadBugSaveLoadArray ? std::optional(got.deadBugSaveLoadArray->size()) : std::nullopt},
        {"traps", got.trapFoundationSaveLoadArray ? std::optional(got.trapFoundationSaveLoadArray->size())
                                                  : std::nullopt},
    };
    for (const auto& [what, size] : sizes) EXPECT_EQ(size, std::optional<std::size_t>(0)) << what;
    // The bases do not follow the counts, so three of them must come back even from this otherwise
    // bare map.
    ASSERT_TRUE(back.Value().baseSaveLoadDataArray.has_value());
    EXPECT_EQ(back.Value().baseSaveLoadDataArray->size(), 3u);
    // Covers the arrays that the table above does not list, such as ores and containers.
    EXPECT_EQ(back.Value(), empty);

    auto fresh = ReadLevelSave(WriteLevelSave(SerializedLevelData{}));
    ASSERT_TRUE(fresh.Ok()) << fresh.ErrorMessage();
    EXPECT_EQ(fresh.Value(), SerializedLevelData{});
    // The equality above would also hold if a new record started with empty arrays; these two
    // lines pin down that they are really absent.
    EXPECT_FALSE(fresh.Value().cloudCellArray.has_value());
    EXPECT_FALSE(fresh.Value().baseSaveLoadDataArray.has_value());
}

struct BadLevel {
    const char* what;
    std::function<void(SerializedLevelData&)> change;
    const char* expected;
};

// The refusal comes from reading: WriteLevelSave puts the bad value into the bytes, and
// ReadLevelSave has to find it and name its full path.
TEST(LevelSaveFormat, RefusesLevelsWithValuesNoBattleHas) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // The budget in the last case is 64 * 1024 * 1024 bytes, about 67 for each of the million
    // entries, so the read must stop at the count and not build the array first.
    const std::vector<BadLevel> cases = {
        {"NaN in a robot's position",
         [](SerializedLevelData& l) {
             (*(*l.robotSaveLoadDataArray)[1]->coordinates)[1] = std::numeric_limits<float>::quiet_NaN();
         },
         "SerializedLevelData.robotSaveLoadDataArray[1].coordinates[1]: not a finite number"},
        {"infinite battle time", [&](SerializedLevelData& l) { l.timeSinceRoundStart = kInfinity; },
         "SerializedLevelData.timeSinceRoundStart: not a finite number"},
        {"infinite production timer",
         [&](SerializedLevelData& l) { (*l.baseSaveLoadDataArray)[2]->productionTimer = -kInfinity; },
         "SerializedLevelData.baseSaveLoadDataArray[2].productionTimer: not a finite number"},
        {"terrain type 15",
         [](SerializedLevelData& l) {
             // The cast makes an enum value that no enumerator names; the position [1,2] lies
             // inside the small 8 x 12 map.
             l.landTypeArray->At(1, 2) = static_cast<game::LandTypes::LandType>(15);
         },
         "SerializedLevelData.landTypeArray[1,2]: value 15 is not a LandTypes+LandType"},
        {"negative cloud type",
         [](SerializedLevelData& l) {
             l.cloudCellArray->At(0, 1)->cloudType = static_cast<game::CloudCell::CloudType>(-1);
         },
         "SerializedLevelData.cloudCellArray[0,1].cloudType: value -1 is not a CloudCell+CloudType"},
        // A file of about a kilobyte, whose runs of nulls would size an array of hundreds of megabytes.
        {"a million absent bugs", [](SerializedLevelData& l) { l.bugSaveLoadArray->resize(1000000); },
         "SerializedLevelData.bugSaveLoadArray: 1000000 entries would take the record past the decode budget "
         "of 67108864 bytes"},
    };
    for (const BadLevel& bad : cases) {
        SCOPED_TRACE(bad.what);
        // Built anew for each case, with three bases and two robots, so that the indexes 2 and 1
        // used above exist.
        SerializedLevelData level = test_support::SampleLevel(9, Small());
        bad.change(level);
        auto back = ReadLevelSave(WriteLevelSave(level));
        ASSERT_FALSE(back.Ok());
        EXPECT_EQ(back.ErrorMessage(), bad.expected);
    }
}

// Both are records in the same format and are told apart by the class name of the root, so either
// reader must refuse the other's bytes before it looks at any field.
TEST(LevelSaveFormat, AProfileIsNotALevelAndALevelIsNotAProfile) {
    auto level = ReadLevelSave(game::WriteSerializedGameData(test_support::SampleProfile(1)));
    ASSERT_FALSE(level.Ok());
    EXPECT_EQ(
        level.ErrorMessage(),
        "SerializedLevelData: record of class SerializedGameData where SerializedLevelData is expected");
    auto profile = game::ReadSerializedGameData(WriteLevelSave(test_support::SampleLevel(1, Small())));
    ASSERT_FALSE(profile.Ok());
    EXPECT_NE(profile.ErrorMessage().find("where SerializedGameData is expected"), std::string::npos);
}

// .NET reads any Boolean byte but 0 as true, in a member as in an array; other writers may use others than 1.
TEST(LevelSaveFormat, AnyBooleanByteButZeroReadsAsTrue) {
    SerializedGameData profile = test_support::SampleProfile(3);
    // Starts out false, so that a true read back can come only from the byte patched below.
    profile.firstLaunch = false;
    // The graph is patched between building and writing, because a bool in the record itself can
    // only be true or false.
    nrbf::Graph graph = nrbf::GraphBuilder("Lib").Finish(profile);
    // For a class object, first is the index of its first member slot, so + 1 is the second
    // member. Changing the order of the profile's members would make this patch another one. 0x80
    // has its lowest bit clear, so a reader that tests that bit or compares with 1 would get
    // false.
    graph.slots[graph.objects[graph.root].first + 1] = 0x80;  // firstLaunch
    std::size_t arrays = 0;
    for (const nrbf::Object& object : graph.objects) {
        if (object.kind != nrbf::ObjectKind::PRIMITIVE_ARRAY ||
            object.primitive != nrbf::PrimitiveType::BOOLEAN)
            continue;
        // For a Boolean array, first counts into bytes and not into slots, with one byte for each
        // element.
        for (std::uint64_t i = 0; i < object.count; ++i) graph.bytes[object.first + i] = 0x80;
        // Adds 1 for an array that has elements and 0 for an empty one, so the check below proves
        // that some byte was really changed.
        arrays += object.count > 0;
    }
    ASSERT_GT(arrays, 0u);
    auto back = game::ReadSerializedGameData(nrbf::Write(graph));
    ASSERT_TRUE(back.Ok()) << back.ErrorMessage();
    EXPECT_TRUE(back.Value().firstLaunch);
    // The sample may hold false in these arrays, so all of their elements being true shows that
    // the patched bytes were read.
    for (const auto* values : {&back.Value().hasSavedProgressForThisLevel, &back.Value().thisArtifactUnlocked,
                               &back.Value().thisLevelIsUnlocked}) {
        ASSERT_TRUE(values->has_value());
        for (const bool value : **values) EXPECT_TRUE(value);
    }
}

// The list's _size must fit in _items; .NET never writes otherwise, a damaged file might.
TEST(LevelSaveFormat, RefusesAListLongerThanItsItems) {
    const SerializedLevelData level = test_support::SampleLevel(2, Small());
    nrbf::Graph graph = nrbf::GraphBuilder("Lib").Finish(level);
    bool changed = false;
    for (const nrbf::Object& object : graph.objects) {
        // Looks for the first object whose class is a .NET collection, which is the production
        // queue of base 0, as the expected message shows.
        if (object.kind != nrbf::ObjectKind::CLASS ||
            !graph.ClassOf(object).name.starts_with("System.Collections")) {
            continue;
        }
        // The second member slot is _size, after _items. The items array has 8 entries, so a size
        // of 99 claims more than there is.
        graph.slots[object.first + 1] = 99;
        changed = true;
        // One list is enough, and stopping at the first keeps the expected path at
        // baseSaveLoadDataArray[0].
        break;
    }
    // If no list were found, the file would be unchanged and the refusal below would fail for a
    // misleading reason.
    ASSERT_TRUE(changed);
    auto back = ReadLevelSave(nrbf::Write(graph));
    ASSERT_FALSE(back.Ok());
    EXPECT_EQ(back.ErrorMessage(),
              "SerializedLevelData.baseSaveLoadDataArray[0].productionQueueList: List<int> of size 99 holds "
              "8 entries");
}

}  // namespace
