/*
 * Passes named events to one process-wide sink, a file sink until another is set. Sink()
 * dereferences the slot unchecked, so every replacement must leave an object in it.
 */
#include "engine/analytics.h"

#include <chrono>
#include <fstream>

#include "engine/storage.h"

namespace engine {
namespace {

std::unique_ptr<AnalyticsSink>& SinkSlot() {
    static std::unique_ptr<AnalyticsSink> sink = std::make_unique<FileAnalyticsSink>();
    return sink;
}

}  // namespace

// The file is opened and closed for each event, so a written line is flushed by the time the call
// returns.
void FileAnalyticsSink::CustomEvent(const std::string& name) {
    // An append of one line; losing a line to a crash is acceptable for analytics.
    std::ofstream out(Storage::PersistentDataPath() + "/analytics.log", std::ios::app);
    auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    out << seconds << ' ' << name << '\n';
}

void Analytics::CustomEvent(const std::string& name) { Sink().CustomEvent(name); }

std::unique_ptr<AnalyticsSink> Analytics::SetSink(std::unique_ptr<AnalyticsSink> sink) {
    // The move leaves the slot null until the next line refills it; the caller then owns the old
    // sink.
    auto previous = std::move(SinkSlot());
    SinkSlot() = sink ? std::move(sink) : std::make_unique<FileAnalyticsSink>();
    return previous;
}

AnalyticsSink& Analytics::Sink() { return *SinkSlot(); }

}  // namespace engine
