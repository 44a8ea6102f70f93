/*
 * Routes battle events to the newest living listener and turns them into JSON text. Both Emit
 * forms hand a view of their fields to EmitFields, which builds one BattleEvent and passes it to
 * the sink that sink_ points at. Each sink remembers the one it displaced, so nested sinks must be
 * destroyed newest first, or sink_ would be set back to the wrong one.
 */
#include "game/core/battle_events.h"

#include <cassert>

#include "game/core/battle_data.h"
#include "game/core/json_writer.h"

namespace game {

BattleEventSink* BattleEvents::sink_ = nullptr;

const EventValue* BattleEvent::Find(const std::string& key) const {
    for (const auto& [name, value] : fields)
        if (name == key) return &value;
    return nullptr;
}

// Only a stored long long counts: a field made from an int matches, since EventField widens it,
// while a bool or the double 3.0 gives the fallback.
long long BattleEvent::IntOr(const std::string& key, long long fallback) const {
    const EventValue* value = Find(key);
    if (!value) return fallback;
    if (const auto* i = std::get_if<long long>(value)) return *i;
    return fallback;
}

// The pointers lead into the events vector, so use them before the next Write, which may move its
// elements.
std::vector<const BattleEvent*> RecordingEventSink::OfType(const std::string& type) const {
    std::vector<const BattleEvent*> found;
    for (const BattleEvent& event : events)
        if (event.type == type) found.push_back(&event);
    return found;
}

BattleEventSink::BattleEventSink() : previous_(BattleEvents::sink_) { BattleEvents::sink_ = this; }

BattleEventSink::~BattleEventSink() {
    // Listeners end in the reverse order of their making.
    assert(BattleEvents::sink_ == this);
    BattleEvents::sink_ = previous_;
}

void BattleEvents::Emit(const char* type, std::initializer_list<EventField> fields) {
    EmitFields(type, std::span<const EventField>(fields.begin(), fields.size()));
}

void BattleEvents::Emit(const char* type, const std::vector<EventField>& fields) { EmitFields(type, fields); }

void BattleEvents::EmitFields(const char* type, std::span<const EventField> fields) {
    if (!sink_) return;
    BattleEvent event;
    const BattleData* battle = BattleData::Instance();
    event.t = battle ? static_cast<double>(battle->timeSinceRoundStart) : 0.0;
    event.type = type;
    event.fields.reserve(fields.size());
    for (const EventField& field : fields) event.fields.emplace_back(field.key, field.value);
    sink_->Write(event);
}

std::string BattleEvents::ToJsonLine(const BattleEvent& event) {
    JsonWriter json;
    json.Open('{');
    json.Field("t", event.t);
    json.Field("type", event.type);
    for (const auto& [key, value] : event.fields) {
        // Key makes the writer skip the comma before the next value, so the visit must write
        // exactly one value, null included.
        json.Key(key);
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::nullptr_t>)
                    json.Null();
                else if constexpr (std::is_same_v<V, bool>)
                    json.Bool(v);
                else if constexpr (std::is_same_v<V, long long>)
                    json.Int(v);
                else if constexpr (std::is_same_v<V, double>)
                    json.Float(v);
                else
                    json.String(v);
            },
            value);
    }
    json.Close('}');
    return json.Take();
}

}  // namespace game
