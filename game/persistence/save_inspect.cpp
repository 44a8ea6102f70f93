/*
 * Reads a save, lets the class name of its root record decide whether it is a profile or a level
 * save, and then prints it as JSON or reports whether it can be loaded. RunSaveCommand checks the
 * arguments, and Load fills one of two optionals; which one is filled tells the rest of the
 * command what kind of save it has. For a dump, JsonWriter walks that record through its
 * RecordTraits, picking an overload by each field's type. JSON and verdicts go to out, reasons for
 * failure to err.
 */
#include "game/persistence/save_inspect.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/nrbf/reader.h"
#include "engine/nrbf/record_mapping.h"
#include "game/core/serialized_game_data.h"
#include "game/persistence/level_save_format.h"
#include "game/persistence/level_save_traits.h"

namespace game::persistence {
namespace {

constexpr const char* kUsage =
    "usage: tavrenhold save dump FILE    print a profile or level save as JSON\n"
    "       tavrenhold save check FILE   exit 0 if the game can load FILE, else 1 with the reason\n"
    "                                    (levelProgressN.dat must hold a battle of level N)\n";

// Records as JSON objects with their member names; absent arrays and records are null, grids
// are arrays of columns, enumeration values their numbers, non-finite floats the strings
// "NaN", "Infinity" and "-Infinity" (JSON has no such numbers).
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    // The class name becomes the single key of an outer object. That object's brace is already
    // open when depth_ is set to 1, so the record's members come out at depth 2, four spaces in.
    template <nrbf::Record R>
    void Root(const R& record) {
        out_ << "{\n  \"" << nrbf::RecordTraits<R>::kClassName << "\": ";
        depth_ = 1;
        Value(record);
        out_ << "\n}\n";
    }

private:
    void NewLine() {
        out_ << '\n';
        for (int i = 0; i < depth_; ++i) out_ << "  ";
    }

    template <nrbf::Record R>
    void Value(const R& record) {
        out_ << '{';
        ++depth_;
        bool first = true;
        // The field's static type selects the Value overload, so nested records, arrays and grids
        // recurse from here without a type switch. A member type without a matching overload fails
        // to compile.
        nrbf::RecordTraits<R>::Members(record, [&](const char* name, const auto& field) {
            if (!first) out_ << ',';
            first = false;
            NewLine();
            out_ << '"' << name << "\": ";
            Value(field);
        });
        // The depth drops before the line break, so the closing brace lines up with the line that
        // opened the record.
        --depth_;
        NewLine();
        out_ << '}';
    }
    // Without this overload a bool would promote to an integer and print as 1 or 0.
    void Value(bool v) { out_ << (v ? "true" : "false"); }
    void Value(std::int32_t v) { out_ << v; }
    void Value(std::int64_t v) { out_ << v; }
    void Value(float v) {
        if (std::isnan(v)) {
            out_ << "\"NaN\"";
        } else if (std::isinf(v)) {
            out_ << (v > 0 ? "\"Infinity\"" : "\"-Infinity\"");
        } else {
            char text[32];
            // to_chars without a precision gives the shortest text that reads back as the same
            // float, so 0.1f prints as 0.1, and it ignores the locale, which could otherwise put a
            // comma in the number.
            const auto end = std::to_chars(text, text + sizeof text, v).ptr;
            out_.write(text, end - text);
        }
    }
    void Value(const std::string& v) {
        out_ << '"';
        for (const char c : v) {
            // Where char is signed, a byte above 0x7f is negative and would pass the test for
            // control characters below. As unsigned it falls through to the last branch, so UTF-8
            // text is copied unchanged.
            const auto u = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out_ << '\\' << c;
            } else if (u < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", u);
                out_ << escape;
            } else {
                out_ << c;
            }
        }
        out_ << '"';
    }
    template <nrbf::Enumeration E>
    void Value(E v) {
        out_ << static_cast<std::int32_t>(v);
    }
    // Absence is settled here once; the Present overloads then deal with contents alone. An absent
    // array prints as null and an empty one as [], so a dump shows which of the two the file held.
    template <class T>
    void Value(const std::optional<T>& v) {
        if (!v) {
            out_ << "null";
            return;
        }
        Present(*v);
    }
    template <class T>
    void Present(const std::vector<T>& v) {
        // Numbers stay together on one line, while other elements, such as optional records, each
        // start their own. The same flag decides the separator and whether the closing bracket
        // moves to a new line.
        constexpr bool records = !std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;
        out_ << '[';
        ++depth_;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i > 0) out_ << (records ? "," : ", ");
            if (records) NewLine();
            Value(static_cast<const T&>(v[i]));
        }
        --depth_;
        if (records && !v.empty()) NewLine();
        out_ << ']';
    }
    // A vector of bool packs its elements and has no bool objects to refer to. Being no template,
    // this overload wins over the general one above.
    void Present(const std::vector<bool>& v) {
        out_ << '[';
        for (std::size_t i = 0; i < v.size(); ++i) out_ << (i > 0 ? ", " : "") << (v[i] ? "true" : "false");
        out_ << ']';
    }
    // The outer array runs over columns, so the cell at column 2, row 5 is element [2][5] of the
    // output. A grid without columns prints as [].
    template <class T>
    void Present(const nrbf::Grid<T>& grid) {
        out_ << '[';
        ++depth_;
        for (std::int32_t c = 0; c < grid.columns; ++c) {
            if (c > 0) out_ << ',';
            NewLine();
            out_ << '[';
            for (std::int32_t r = 0; r < grid.rows; ++r) {
                if (r > 0) out_ << ", ";
                Value(grid.At(c, r));
            }
            out_ << ']';
        }
        --depth_;
        if (grid.columns > 0) NewLine();
        out_ << ']';
    }
    void Present(const nrbf::IntList& list) { Present(list.values); }
    template <nrbf::Record R>
    void Present(const R& record) {
        Value(record);
    }

    std::ostream& out_;
    // Levels of indentation now open; whoever raises it lowers it again before returning.
    int depth_ = 0;
};

// The level whose file the path names by the game's own naming (levelProgress<N>.dat, N in
// decimal without leading zeros), or nothing for any other name.
std::optional<int> LevelOfFileName(const std::string& path) {
    constexpr std::string_view kPrefix = "levelProgress", kSuffix = ".dat";
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return std::nullopt;
    // The prefix has no dot and the suffix starts with one, so they cannot overlap in a name that
    // passed both tests, and the length computed here cannot wrap below zero.
    const std::string_view digits =
        name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    // levelProgress3.dat gives 3 and levelProgress0.dat gives 0, but levelProgress03.dat gives
    // nothing. The digit test also keeps out a minus sign, which from_chars would accept.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos ||
        (digits.size() > 1 && digits.front() == '0'))
        return std::nullopt;
    int level = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // A number too large for int ends here and counts as a name that states no level.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return level;
}

// Reads FILE as whichever save its root record names. Returns 0 and fills one of the records,
// or 1 with the reason on err.
int Load(const std::string& path, std::optional<SerializedGameData>& profile,
         std::optional<SerializedLevelData>& level, std::ostream& err) {
    auto bytes = nrbf::ReadFileCapped(path);
    if (!bytes) {
        err << bytes.ErrorMessage() << '\n';
        return 1;
    }
    auto graph = nrbf::Read(bytes.Value());
    if (!graph) {
        err << path << ": " << graph.ErrorMessage() << '\n';
        return 1;
    }
    const nrbf::Graph& g = graph.Value();
    const nrbf::Object& root = g.objects[g.root];
    // A root of another kind has no class name. The empty string matches neither save and later
    // selects the wording of the last message.
    const std::string rootName = root.kind == nrbf::ObjectKind::CLASS ? g.ClassOf(root).name : "";
    if (rootName == nrbf::RecordTraits<SerializedGameData>::kClassName) {
        // The game refuses a profile this large unread, so it is not a readable profile.
        if (bytes.Value().size() > kMaxProfileBytes) {
            err << path << ": profile of " << bytes.Value().size() << " bytes is larger than the limit of "
                << kMaxProfileBytes << " bytes\n";
            return 1;
        }
        auto record = DecodeSerializedGameData(g);
        if (!record) {
            err << path << ": " << record.ErrorMessage() << '\n';
            return 1;
        }
        profile = std::move(record).Value();
        return 0;
    }
    if (rootName == nrbf::RecordTraits<SerializedLevelData>::kClassName) {
        auto record = DecodeLevelSave(g);
        if (!record) {
            err << path << ": " << record.ErrorMessage() << '\n';
            return 1;
        }
        level = std::move(record).Value();
        return 0;
    }
    // The class name comes out of the file, so it goes through OneLine before it joins a message
    // that is meant to be one line.
    err << path << ": not a profile or level save (the root record is "
        << (rootName.empty() ? std::string("not a class record") : nrbf::OneLine(rootName)) << ")\n";
    return 1;
}

}  // namespace

int RunSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // A help flag wins wherever it stands, even among arguments that would otherwise be refused.
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return 0;
        }
    }
    if (args.size() != 2 || (args[0] != "dump" && args[0] != "check")) {
        err << "save: expected 'dump FILE' or 'check FILE' (see tavrenhold save --help)\n";
        return 2;
    }
    std::optional<SerializedGameData> profile;
    std::optional<SerializedLevelData> level;
    // Once Load has returned 0, exactly one of the two records is filled; the dump below relies on
    // this when it dereferences level without a test.
    if (const int code = Load(args[1], profile, level, err); code != 0) return code;
    // Decoding was the whole test for a profile, so its problem stays empty. For a level save
    // under some other file name, LevelOfFileName gives nothing and the level number is not
    // compared.
    if (args[0] == "check") {
        // Well formed is not enough: the game must be able to resume the battle from it, and a
        // file named as a level's must hold a battle of that level. A dump still shows such a
        // file, to see what is wrong with it.
        if (const std::string problem = level ? LevelLoadProblem(*level, LevelOfFileName(args[1])) : "";
            !problem.empty()) {
            err << args[1] << ": " << problem << '\n';
            return 1;
        }
        out << args[1] << ": " << (profile ? "profile" : "level save") << ", readable\n";
        return 0;
    }
    JsonWriter json(out);
    if (profile) {
        json.Root(*profile);
    } else {
        json.Root(*level);
    }
    return 0;
}

}  // namespace game::persistence
