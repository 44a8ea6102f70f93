/*
 * Keeps the latest log lines in a bounded queue and echoes them to stderr if their level allows.
 * The functions here lock the mutex of one shared state for their whole body, and both writers
 * meet in WriteLocked, which needs that lock already held. Lines returns copies, so callers can
 * use them after the lock is gone.
 */
#include "engine/log.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <set>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::deque<LogLine> lines;
    std::set<std::string, std::less<>> onceKeys;
    bool echo = true;
    LogLevel threshold = LogLevel::INFO;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::INFO: return "";
        case LogLevel::WARNING: return "warning: ";
        case LogLevel::ERROR: return "error: ";
    }
    return "";
}

void WriteLocked(LogState& s, LogLevel level, std::string_view text) {
    // At 4096 lines the oldest makes room for the new one.
    if (s.lines.size() == Debug::kCapacity) s.lines.pop_front();
    s.lines.push_back({level, std::string(text)});
    if (s.echo && level >= s.threshold) {
        // The view need not end in a null character, so its length goes along as the precision.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
}

}  // namespace

void Debug::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    WriteLocked(s, level, text);
}

bool Debug::WriteOnce(LogLevel level, std::string_view key, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // A key stays taken until Clear, even after its line has left the queue.
    if (!s.onceKeys.emplace(key).second) return false;
    WriteLocked(s, level, text);
    return true;
}

std::vector<LogLine> Debug::Lines() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return {s.lines.begin(), s.lines.end()};
}

void Debug::Clear() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
    s.onceKeys.clear();
}

std::size_t Debug::Count(std::string_view needle) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::size_t n = 0;
    for (const LogLine& line : s.lines) {
        if (line.text.find(needle) != std::string::npos) ++n;
    }
    return n;
}

void Debug::SetEchoToStderr(bool echo) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

LogLevel Debug::EchoThreshold() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.threshold;
}

void Debug::SetEchoThreshold(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.threshold = level;
}

}  // namespace engine
