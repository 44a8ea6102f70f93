#pragma once
// The queue of short notices (the difficulty of a battle, a level unlocked), shown one at a time
// on the message panel: a queued message shows once the panel is free, first in, first out. The
// queue lives for the whole run; what a battle leaves queued shows on the next screen.
#include <string>
#include <vector>

#include "game/core/singleton_mono.h"
#include "game/ui/battle/message_data.h"

namespace game {

class Messages : public SingletonMono<Messages> {
public:
    enum class MessageState { MessageIsShowing = 0, NoMessagesAreShowing = 1 };

    std::vector<MessageData> pendingMessageList;
    MessageState currentMessageState = MessageState::NoMessagesAreShowing;
    // The text of the message shown last; on the panel while the state is MessageIsShowing.
    std::string shownMessageText;

    void ShowMessage(const MessageData& message) { pendingMessageList.push_back(message); }
    void Update() override;
    void ShowFirstMessageInAQue();
    void DisplayMessage(const MessageData& message);
    void MessagePanelFinishedShowing() { currentMessageState = MessageState::NoMessagesAreShowing; }
    // The text on the panel now, or nullptr while no message shows.
    const std::string* ShownText() const {
        return currentMessageState == MessageState::MessageIsShowing ? &shownMessageText : nullptr;
    }
};

}  // namespace game
