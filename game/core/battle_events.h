#pragma once
// What happened in a battle, for the headless bench and the tests: one record per event with the
// battle time (BattleData::timeSinceRoundStart, the state file's clock), a type and named values
// in the order given. A normal game has no listener and pays only the check; the simulation's
// --events file is one listener.
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

using EventValue = std::variant<std::nullptr_t, bool, long long, double, std::string>;

struct BattleEvent {
    double t = 0;
    std::string type;
    std::vector<std::pair<std::string, EventValue>> fields;

    // The value of a field, or nullptr-alternative when absent.
    const EventValue* Find(const std::string& key) const;
    long long IntOr(const std::string& key, long long fallback) const;
};

// A listener hears the stream for as long as it lives: made, it takes the stream over; gone, it
// hands it back to the listener before it. Listeners nest; the newest hears everything.
class BattleEventSink {
public:
    BattleEventSink();
    virtual ~BattleEventSink();
    BattleEventSink(const BattleEventSink&) = delete;
    BattleEventSink& operator=(const BattleEventSink&) = delete;
    virtual void Write(const BattleEvent& event) = 0;

private:
    BattleEventSink* previous_ = nullptr;
};

// Keeps every event, for tests.
class RecordingEventSink : public BattleEventSink {
public:
    void Write(const BattleEvent& event) override { events.push_back(event); }
    std::vector<const BattleEvent*> OfType(const std::string& type) const;
    std::vector<BattleEvent> events;
};

struct EventField {
    EventField(const char* k, int v) : key(k), value(static_cast<long long>(v)) {}
    EventField(const char* k, long long v) : key(k), value(v) {}
    EventField(const char* k, double v) : key(k), value(v) {}
    EventField(const char* k, float v) : key(k), value(static_cast<double>(v)) {}
    EventField(const char* k, bool v) : key(k), value(v) {}
    EventField(const char* k, const char* v) : key(k), value(std::string(v)) {}
    EventField(const char* k, std::string v) : key(k), value(std::move(v)) {}
    EventField(const char* k, std::nullptr_t) : key(k), value(nullptr) {}
    const char* key;
    EventValue value;
};

class BattleEvents {
public:
    static bool Listening() { return sink_ != nullptr; }
    // Sends an event stamped with the battle's time; nothing when no one listens.
    static void Emit(const char* type, std::initializer_list<EventField> fields = {});
    // The same with fields made at run time.
    static void Emit(const char* type, const std::vector<EventField>& fields);
    // One line of JSON, without the newline: {"t":..,"type":..,<fields>}.
    static std::string ToJsonLine(const BattleEvent& event);

private:
    static void EmitFields(const char* type, std::span<const EventField> fields);
    friend class BattleEventSink;
    static BattleEventSink* sink_;
};

}  // namespace game
