#pragma once
// The platform's key-value store of integer settings (the game keeps "lastMenuScreen").
// Kept in a small text file in the persistent data folder, one "key=value" line each.
#include <map>
#include <string>

namespace engine {

class KeyValueStore {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Writes the store to disk (atomically); SetInt also saves, as settings are rare.
    static bool Save();
    static std::string FilePath();
};

}  // namespace engine
