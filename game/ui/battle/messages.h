#pragma once
// The queue of short notices. Messages are queued here first in, first out; the panel that
// shows them one at a time comes with the message work, which fills this class.
#include <vector>

#include "game/core/singleton_mono.h"
#include "game/ui/battle/message_data.h"

namespace game {

class Messages : public SingletonMono<Messages> {
public:
    enum class MessageState { MessageIsShowing = 0, NoMessagesAreShowing = 1 };

    std::vector<MessageData> pendingMessageList;
    MessageState currentMessageState = MessageState::NoMessagesAreShowing;

    void ShowMessage(const MessageData& message) { pendingMessageList.push_back(message); }
};

}  // namespace game
