/*
 * Holds integer settings in a map that is filled from the settings file on first use and written
 * back whole after every change. Lookups and changes go through Values(), which reloads when the
 * file's path differs from the one last loaded, so callers need no opening step. SetInt and
 * DeleteKey change the map in place and then call Save.
 */
#include "engine/key_value_store.h"

#include <charconv>
#include <sstream>

#include "engine/log.h"
#include "engine/storage.h"

namespace engine {
namespace {

constexpr std::size_t kMaxFileBytes = 64 * 1024;

struct StoreState {
    std::string loadedFrom;  // the file the values came from; reloaded when the folder changes
    std::map<std::string, int> values;
};

StoreState& State() {
    static StoreState state;
    return state;
}

// Lines that do not parse are skipped: a damaged settings file costs settings, never a crash.
std::map<std::string, int>& Values() {
    StoreState& s = State();
    std::string path = KeyValueStore::FilePath();
    if (s.loadedFrom == path) return s.values;
    s.loadedFrom = path;
    s.values.clear();
    if (!Storage::FileExists(path)) return s.values;
    std::string error;
    auto text = Storage::ReadFile(path, kMaxFileBytes, &error);
    if (!text) {
        Debug::LogWarning("settings not read: " + error);
        return s.values;
    }
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        auto eq = line.find('=');
        // The first '=' splits the line; an empty key is skipped, just as SetInt refuses one.
        if (eq == std::string::npos || eq == 0) continue;
        int value = 0;
        const char* begin = line.data() + eq + 1;
        const char* end = line.data() + line.size();
        auto [ptr, ec] = std::from_chars(begin, end, value);
        // The number must fill the rest of the line: "a=12" gives 12, while "a=12x" leaves a rest,
        // "a=" has no digits and "a=99999999999" overflows an int, so those three are skipped.
        if (ec != std::errc() || ptr != end) continue;
        s.values[line.substr(0, eq)] = value;
    }
    return s.values;
}

}  // namespace

std::string KeyValueStore::FilePath() { return Storage::PersistentDataPath() + "/settings.txt"; }

int KeyValueStore::GetInt(const std::string& key, int defaultValue) {
    auto& values = Values();
    auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    // Keys become lines of the file; refuse what would break its format.
    if (key.empty() || key.find_first_of("=\n\r") != std::string::npos) {
        Debug::LogError("ERROR: bad settings key \"" + key + "\"");
        return;
    }
    Values()[key] = value;
    Save();
}

bool KeyValueStore::HasKey(const std::string& key) { return Values().count(key) > 0; }

void KeyValueStore::DeleteKey(const std::string& key) {
    // Erasing an absent key changes nothing, but the file is still rewritten.
    Values().erase(key);
    Save();
}

bool KeyValueStore::Save() {
    std::string text;
    for (const auto& [key, value] : Values()) text += key + "=" + std::to_string(value) + "\n";
    std::string error;
    if (!Storage::WriteFileAtomic(FilePath(), text, &error)) {
        Debug::LogError("ERROR: settings not saved: " + error);
        return false;
    }
    return true;
}

}  // namespace engine
