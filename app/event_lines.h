#pragma once
// The battle's events of a headless run as JSON lines, kept until the run ends; it listens for
// the run only.
#include <string>

#include "game/core/battle_events.h"

namespace app {

class EventLines : public game::BattleEventSink {
public:
    void Write(const game::BattleEvent& event) override {
        text += game::BattleEvents::ToJsonLine(event);
        text += '\n';
    }
    std::string text;
};

}  // namespace app
