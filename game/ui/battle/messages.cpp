/*
 * Feeds the message panel from the queue. Update takes one message when the state says none is
 * showing, and the state returns to free when the panel reports its slide out finished.
 */
#include "game/ui/battle/messages.h"

#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/ui/battle/message_panel.h"

namespace game {

void Messages::Update() {
    if (currentMessageState != MessageState::NoMessagesAreShowing || pendingMessageList.empty()) return;
    // Set before the call, because DisplayMessage puts the state back when there is no panel; in
    // the other order the queue would stay blocked.
    currentMessageState = MessageState::MessageIsShowing;
    ShowFirstMessageInAQue();
}

void Messages::ShowFirstMessageInAQue() {
    if (pendingMessageList.empty()) return;
    // Copied out first, since erasing the front element would destroy what a reference points to.
    MessageData first = pendingMessageList.front();
    pendingMessageList.erase(pendingMessageList.begin());
    DisplayMessage(first);
}

void Messages::DisplayMessage(const MessageData& message) {
    shownMessageText = message.messageText;
    NamesHolder* names = NamesHolder::Instance();
    engine::SceneObject* panel = names ? names->messagePanel.Get() : nullptr;
    auto* script = panel ? panel->GetComponent<MessagePanel>() : nullptr;
    if (!script) {
        // Without a panel nothing would ever free the queue again.
        currentMessageState = MessageState::NoMessagesAreShowing;
        return;
    }
    panel->SetActive(true);
    script->ShowMessagePanel(message);
    BattleEvents::Emit("messageShown", {{"text", message.messageText}});
}

}  // namespace game
