#pragma once
// The debug log: levelled lines to stderr and to a ring buffer that tests read.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { INFO, WARNING, ERROR };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Debug {
public:
    static void Log(std::string_view text) { Write(LogLevel::INFO, text); }
    static void LogWarning(std::string_view text) { Write(LogLevel::WARNING, text); }
    static void LogError(std::string_view text) { Write(LogLevel::ERROR, text); }
    static void Write(LogLevel level, std::string_view text);
    // Writes the line only the first time this key comes (a file's or a setting's name), for
    // faults that would otherwise be told again at every use; true when it wrote.
    static bool WriteOnce(LogLevel level, std::string_view key, std::string_view text);

    // The most recent lines, oldest first (at most kCapacity of them).
    static std::vector<LogLine> Lines();
    // Empties the buffer and forgets the keys of WriteOnce, so that each test starts afresh.
    static void Clear();
    // How many lines contain the given text.
    static std::size_t Count(std::string_view needle);
    // Tests and the headless runner keep stderr quiet; the ring buffer is always filled.
    static void SetEchoToStderr(bool echo);
    static LogLevel EchoThreshold();
    static void SetEchoThreshold(LogLevel level);

    static constexpr std::size_t kCapacity = 4096;
};

}  // namespace engine
