// `save dump` prints valid JSON with the records' member names in order; `save check` tells a
// readable save from a bad one in one line; bad usage exits 2.
#include "game/persistence/save_inspect.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/nrbf/writer.h"
#include "game/core/serialized_game_data.h"
#include "game/persistence/level_save_format.h"
#include "tests/game/persistence/sample_records.h"

namespace {

namespace fs = std::filesystem;
using game::persistence::RunSaveCommand;

// A strict recursive-descent JSON checker: true when the whole text is one JSON value.
class JsonChecker {
public:
    // The value must be followed by nothing but white space: {} and a line break pass, while {} {}
    // stops at the second brace with i_ short of the size and fails.
    static bool Valid(const std::string& text) {
        JsonChecker c{text};
        return c.ValueAt() && (c.Space(), c.i_ == text.size());
    }

private:
    explicit JsonChecker(const std::string& text) : t_(text) {}
    void Space() {
        while (i_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[i_]))) ++i_;
    }
    // Skips white space first, and that skip stays even when c isn't there. On a mismatch the next
    // character is left unread, so a caller can try another one, as ValueAt does with a comma and
    // then the closing bracket.
    bool Eat(char c) {
        Space();
        if (i_ < t_.size() && t_[i_] == c) return ++i_, true;
        return false;
    }
    bool StringAt() {
        if (!Eat('"')) return false;
        while (i_ < t_.size() && t_[i_] != '"') {
            // A raw control character is refused, so a line break in a name passes only if the
            // dump has escaped it.
            if (static_cast<unsigned char>(t_[i_]) < 0x20) return false;
            // Steps over the backslash here and the escaped character below, so that \" doesn't
            // end the string. A backslash at the very end moves i_ past the size, and the return
            // below then gives false.
            if (t_[i_] == '\\') ++i_;
            ++i_;
        }
        // True only if the loop stopped on a closing quote, which the increment steps past; a
        // string that runs to the end of the text gives false.
        return i_++ < t_.size();
    }
    bool ValueAt() {
        Space();
        if (i_ >= t_.size()) return false;
        // Kept as a copy because i_ moves on through the nested values, while the loop below still
        // has to know whether it is in an object or an array.
        const char c = t_[i_];
        if (c == '"') return StringAt();
        if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            ++i_;
            // The empty container is settled here, so the loop can demand an element each time
            // round: in [1,] the comma leads to ValueAt on the bracket, which is no value, and the
            // text fails.
            if (Eat(close)) return true;
            do {
                // In an object each value needs a string key and a colon before it.
                if (c == '{' && !(StringAt() && Eat(':'))) return false;
                if (!ValueAt()) return false;
            } while (Eat(','));
            return Eat(close);
        }
        for (const char* word : {"true", "false", "null"}) {
            if (t_.compare(i_, std::strlen(word), word) == 0) return i_ += std::strlen(word), true;
        }
        const std::size_t start = i_;
        while (i_ < t_.size() &&
               (std::isdigit(static_cast<unsigned char>(t_[i_])) || std::strchr("+-.eE", t_[i_])))
            ++i_;
        // An empty run means that no value starts here. A bare NaN ends up here and fails, which
        // is why the dump has to put it in quotes.
        return i_ > start;
    }
    // A reference, so the text must outlive the checker; Valid keeps the checker within its own
    // call.
    const std::string& t_;
    std::size_t i_ = 0;
};

// Gives each test a directory named after it, so that tests using the same file name, such as
// levelProgress2.dat, don't meet in one place.
class SaveInspect : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            fs::path(::testing::TempDir()) /
            ("save_inspect_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The stream is a temporary, closed at the end of its statement, so the bytes are in the file
    // before the path is returned. Writing a name again replaces the old content.
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // Empties both streams first, so out_ and err_ hold the text of the latest call alone. A test
    // that needs a message after another Run must copy it before.
    int Run(const std::vector<std::string>& args) {
        out_.str({});
        err_.str({});
        return RunSaveCommand(args, out_, err_);
    }

    fs::path dir_;
    std::ostringstream out_, err_;
};

TEST_F(SaveInspect, DumpsALevelAsJsonWithMemberNamesInOrder) {
    test_support::LevelCounts n;
    n.columns = 8;
    n.rows = 4;
    n.plants = n.robots = n.bugs = 2;
    game::persistence::SerializedLevelData level = test_support::SampleLevel(6, n);
    (*level.baseSaveLoadDataArray)[0]->baseName = "say \"hi\"\n\\";
    const std::string path = Write("levelProgress2.dat", game::persistence::WriteLevelSave(level));

    ASSERT_EQ(Run({"dump", path}), 0) << err_.str();
    const std::string json = out_.str();
    EXPECT_TRUE(JsonChecker::Valid(json)) << json;
    // Position 0, not merely found: nothing may come before the opening brace and the root's class
    // name.
    EXPECT_EQ(json.find("{\n  \"SerializedLevelData\": {"), 0u);
    std::size_t last = 0;
    for (const char* member : {"\"whatVersionWasTheGameWhenTheSaveWasMade\"", "\"currentLevelID\": 2,",
                               "\"cloudCellArray\"", "\"landTypeArray\"", "\"baseSaveLoadDataArray\"",
                               "\"productionQueueList\"", "\"trapFoundationSaveLoadArray\""}) {
        // Each search starts at the previous hit, so a member printed ahead of its predecessor
        // isn't found and the order is tested along with the names.
        const std::size_t at = json.find(member, last);
        ASSERT_NE(at, std::string::npos) << member;
        last = at;
    }
    EXPECT_NE(json.find("\"baseName\": \"say \\\"hi\\\"\\u000a\\\\\""), std::string::npos);
    EXPECT_NE(json.find("\"numberOfColumns\": 8,"), std::string::npos);
    EXPECT_NE(json.find("\"turretLevel\": [0, 1, 2, 3],"), std::string::npos);
}

TEST_F(SaveInspect, DumpsAProfileWithNonFiniteFloatsAsStrings) {
    game::SerializedGameData profile = test_support::SampleProfile(2);
    // JSON has no literal for NaN or the infinities, so these two members try the quoted forms.
    profile.musicVolume = std::numeric_limits<float>::quiet_NaN();
    profile.generalFloat3 = -std::numeric_limits<float>::infinity();
    // Not exact in binary: widened to double it would print as 0.10000000149011612, which the
    // check below doesn't accept.
    profile.generalFloat1 = 0.1f;
    const std::string path = Write("gameSave.dat", game::WriteSerializedGameData(profile));

    ASSERT_EQ(Run({"dump", path}), 0) << err_.str();
    const std::string json = out_.str();
    EXPECT_TRUE(JsonChecker::Valid(json)) << json;
    EXPECT_NE(json.find("\"SerializedGameData\""), std::string::npos);
    EXPECT_NE(json.find("\"musicVolume\": \"NaN\","), std::string::npos);
    EXPECT_NE(json.find("\"generalFloat3\": \"-Infinity\","), std::string::npos);
    // Shortest text that reads back as the same float.
    EXPECT_NE(json.find("\"generalFloat1\": 0.1,"), std::string::npos);
    // A null array keeps its place in the dump, with null as its value.
    EXPECT_NE(json.find("\"artifactBoolArray1\": null,"), std::string::npos);
}

TEST_F(SaveInspect, CheckTellsReadableSavesFromBadOnesInOneLine) {
    auto level = game::persistence::WriteLevelSave(test_support::LoadableLevel(1));
    const std::string good = Write("good.dat", level);
    // Cuts the vector already written as good.dat, so this has to come after that write.
    level.resize(level.size() / 2);
    const std::string truncated = Write("truncated.dat", level);
    const std::string text = Write("text.dat", {'h', 'e', 'l', 'l', 'o'});
    nrbf::Graph stringRoot;
    stringRoot.root = stringRoot.NewString("just a string");
    const std::string notASave = Write("string.dat", nrbf::Write(stringRoot));
    // A class of a name with a line break in it: the reason still takes one line.
    nrbf::Graph oddRoot;
    nrbf::ClassInfo odd;
    odd.name = "Odd\nName";
    oddRoot.root = oddRoot.NewClassObject(oddRoot.AddClass(odd));
    const std::string oddClass = Write("odd.dat", nrbf::Write(oddRoot));
    // Well formed, but past the size at which the game refuses a profile unread.
    game::SerializedGameData huge = test_support::SampleProfile(1);
    // At four bytes an element the array alone takes 1048576 bytes, the whole limit (262144
    // elements), and the rest of the record carries the file over it.
    huge.upgradeIntArray = std::vector<std::int32_t>(game::kMaxProfileBytes / 4, 7);
    const std::string hugeProfile = Write("hugeGameSave.dat", game::WriteSerializedGameData(huge));

    // Neither may stall or be read whole: a FIFO with no writer, a sparse file of 2 GB.
    const std::string fifo = (dir_ / "fifo.dat").string();
    // Opening a FIFO to read normally blocks until a writer comes, so a command that just opened
    // it would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string sparse = (dir_ / "sparse.dat").string();
    // resize_file needs an existing file, hence the empty Write. Growing it stores no data, and
    // the 64-bit operand is needed because 2 << 30 is 2147483648, one more than a 32-bit int
    // holds.
    fs::resize_file(Write("sparse.dat", {}), std::uintmax_t{2} << 30);

    EXPECT_EQ(Run({"check", good}), 0);
    EXPECT_EQ(out_.str(), good + ": level save, readable\n");

    // Each reason is looked for as a part of the message, so it needs to hold only the words that
    // tell this case from the others.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {truncated, "truncated"},
        {text, "not an MS-NRBF stream"},
        {notASave, "not a profile or level save (the root record is not a class record)"},
        {oddClass, "not a profile or level save (the root record is Odd?Name)"},
        {(dir_ / "missing.dat").string(), "cannot open"},
        {hugeProfile, "larger than the limit of 1048576 bytes"},
        {fifo, "not a regular file"},
        {sparse, "larger than the limit"},
    };
    for (const auto& [path, reason] : bad) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Run({"check", path}), 1);
        // Copied because the dump below clears err_.
        const std::string line = err_.str();
        EXPECT_NE(line.find(reason), std::string::npos) << line;
        EXPECT_NE(line.find(path), std::string::npos) << line;
        // The first line break must be the last character. An empty message would also pass, since
        // npos equals a size of 0 less 1, so the two searches above are needed to rule that out.
        EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
        EXPECT_EQ(Run({"dump", path}), 1);
        // A refused dump leaves no partial JSON on the standard output stream.
        EXPECT_TRUE(out_.str().empty());
    }
}

// A well-formed level the game could not resume from: check refuses it as the loader would,
// with the file's level when its name is a level file's, while dump still shows it.
TEST_F(SaveInspect, CheckRefusesALevelTheGameCouldNotResume) {
    // One change to a loadable level and the start of the message it must bring. The file name has
    // a default because only the cases about a level's number need another.
    struct Case {
        const char* what;
        std::function<void(game::persistence::SerializedLevelData&)> change;
        const char* reason;
        const char* file = "levelProgress2.dat";
    };
    // Each case spoils a single thing, so the reason can't come from another fault. The bounds are
    // tried at their edge: 112 rows are numbered 0 to 111, so row 112 is the first off the map and
    // column -1 the first before it.
    const std::vector<Case> cases = {
        {"land grid of 112 x 0", [](auto& l) { l.landTypeArray.emplace(112, 0); },
         "landTypeArray is 112 x 0 where the map needs 112 x 112"},
        {"rotation grid absent", [](auto& l) { l.landRotationArray.reset(); }, "landRotationArray is absent"},
        {"fog grid of a larger map", [](auto& l) { l.cloudCellArray.emplace(29, 28); },
         "cloudCellArray is 29 x 28 where the map needs 28 x 28"},
        {"map of no rows", [](auto& l) { l.numberOfRows = 0; }, "numberOfRows is 0, not 112"},
        {"ore off the map", [](auto& l) { (*l.oreSaveLoadDataArray)[1]->thisOreRow = 112; },
         "oreSaveLoadDataArray[1] stands on tile"},
        {"trap foundation at a negative column",
         [](auto& l) { (*l.trapFoundationSaveLoadArray)[0]->col = -1; },
         "trapFoundationSaveLoadArray[0] stands on tile (-1, "},
        {"a robot past the top level", [](auto& l) { (*l.robotSaveLoadDataArray)[2]->thisRobotLevel = 9; },
         "robotSaveLoadDataArray[2].thisRobotLevel is 9, outside 0 to 4"},
        {"level 2 in the file of level 3", [](auto&) {}, "currentLevelID is 2 in the file of level 3",
         "levelProgress3.dat"},
        {"level 2 in a file of no level", [](auto&) {}, "currentLevelID is 2 in the file of level 7",
         "levelProgress7.dat"},
    };
    // Other names are not a level's file: the record's own level stands.
    for (const char* name :
         {"levelProgress2.dat", "levelProgress02.dat", "levelProgress-3.dat", "copy.dat"}) {
        // The record is of level 2 under every name. Were levelProgress-3.dat taken for a level's
        // file, its number would clash and the check would fail.
        const std::string fits =
            Write(name, game::persistence::WriteLevelSave(test_support::LoadableLevel(2, 2)));
        EXPECT_EQ(Run({"check", fits}), 0) << err_.str();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built afresh for each case, so that no change carries over to the next.
        game::persistence::SerializedLevelData level = test_support::LoadableLevel(2, 2);
        c.change(level);
        const std::string path = Write(c.file, game::persistence::WriteLevelSave(level));
        EXPECT_EQ(Run({"check", path}), 1);
        const std::string line = err_.str();
        // rfind from position 0 can match only at the start, so this tests a prefix: path, class
        // and member come first, and what follows the reason, such as the row after (-1, is left
        // open.
        EXPECT_EQ(line.rfind(path + ": SerializedLevelData." + c.reason, 0), 0u) << line;
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
        // The same file still dumps with exit code 0, so a maintainer can look into a level that
        // check refuses.
        EXPECT_EQ(Run({"dump", path}), 0);
    }
}

TEST_F(SaveInspect, BadUsageExitsTwoAndHelpExitsZero) {
    // In turn: no command, a command without its file, one file too many, and an unknown command.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{}, {"dump"}, {"check", "a", "b"}, {"frobnicate", "a"}}) {
        EXPECT_EQ(Run(args), 2);
        const std::string said = err_.str();
        EXPECT_NE(said.find("see tavrenhold save --help"), std::string::npos);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
    // Help is an answer and not an error: it stands where the file would, goes to out_ and exits
    // 0.
    EXPECT_EQ(Run({"dump", "--help"}), 0);
    EXPECT_NE(out_.str().find("usage: tavrenhold save"), std::string::npos);
}

}  // namespace
