#pragma once
// Analytics: custom events by name go to a sink. The default sink appends them to a local
// file in the persistent data folder; nothing leaves the machine.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void CustomEvent(const std::string& name) = 0;
};

// Appends "<unix seconds> <event>" lines to analytics.log.
class FileAnalyticsSink final : public AnalyticsSink {
public:
    void CustomEvent(const std::string& name) override;
};

// Keeps events in memory, for tests and the headless runner.
class RecordingAnalyticsSink final : public AnalyticsSink {
public:
    void CustomEvent(const std::string& name) override { events.push_back(name); }
    std::vector<std::string> events;
};

class Analytics {
public:
    static void CustomEvent(const std::string& name);
    // Replaces the sink; nullptr restores the default file sink. Returns the previous one.
    static std::unique_ptr<AnalyticsSink> SetSink(std::unique_ptr<AnalyticsSink> sink);
    static AnalyticsSink& Sink();
};

}  // namespace engine
