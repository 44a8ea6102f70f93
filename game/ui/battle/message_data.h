#pragma once
// One short notice for the message panel.
#include <string>

namespace game {

struct MessageData {
    enum class MessageType { DungeonUnlock = 0 };
    std::string messageText;
    MessageType messageType = MessageType::DungeonUnlock;
};

}  // namespace game
