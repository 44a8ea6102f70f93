#include "game/ui/battle/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/level/battle_fixture.h"
#include "game/ui/battle/message_panel.h"

namespace {

// The scene's queue and panel, driven frame by frame in real seconds.
class MessagesShown : public game_test::BattleFixture {
protected:
    game::Messages& Queue() { return *game::Messages::Instance(); }
    void Queue(const std::string& text) {
        game::MessageData message;
        message.messageText = text;
        Queue().ShowMessage(message);
    }
    // Runs that many real seconds; returns the text shown in each frame ("" for none).
    std::vector<std::string> Run(float seconds) {
        std::vector<std::string> shown;
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            world->Frame(1.0f / 60);
            const std::string* text = Queue().ShownText();
            shown.push_back(text ? *text : "");
        }
        return shown;
    }
    bool PanelShown() {
        engine::SceneObject* animated = game::NamesHolder::Instance()->messagePanelObjectForAnimation.Get();
        return animated && animated->activeInHierarchy();
    }
    // Consecutive runs of the same text: (text, frames).
    static std::vector<std::pair<std::string, int>> Spans(const std::vector<std::string>& frames) {
        std::vector<std::pair<std::string, int>> spans;
        for (const std::string& text : frames) {
            if (spans.empty() || spans.back().first != text)
                spans.emplace_back(text, 1);
            else
                ++spans.back().second;
        }
        return spans;
    }
    game::RecordingEventSink events;
};

TEST_F(MessagesShown, ThreeQueuedInOneFrameShowOneAfterTheOtherInOrder) {
    Queue("first");
    Queue("second");
    Queue("third");
    // Each stays 2 s and slides out in 0.35 s; the next comes in the frame after.
    const std::vector<std::pair<std::string, int>> spans = Spans(Run(10));
    const std::vector<std::string> order{"first", "second", "third"};
    ASSERT_EQ(spans.size(), 6u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(spans[2 * i].first, order[i]);
        EXPECT_GE(spans[2 * i].second, 140) << order[i];
        EXPECT_LE(spans[2 * i].second, 143) << order[i];
        EXPECT_EQ(spans[2 * i + 1].first, "");
    }
    EXPECT_EQ(spans[1].second, 1);
    EXPECT_EQ(spans[3].second, 1);
    EXPECT_FALSE(PanelShown());
    auto shown = events.OfType("messageShown");
    ASSERT_EQ(shown.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(std::get<std::string>(*shown[i]->Find("text")), order[i]);
    // The panel's text is the message's.
    EXPECT_EQ(game::NamesHolder::Instance()
                  ->messagePanel->GetComponent<game::MessagePanel>()
                  ->text->GetComponent<engine::TextField>()
                  ->text(),
              "third");
}

TEST_F(MessagesShown, AShownMessageWaitsWhileTheBattleIsStoppedAndStaysTwoRealSecondsAtAnySpeed) {
    Queue("held");
    Run(1);
    engine::Time::SetTimeScale(0);
    EXPECT_EQ(Spans(Run(10)), (std::vector<std::pair<std::string, int>>{{"held", 600}}));
    EXPECT_TRUE(PanelShown());
    engine::Time::SetTimeScale(1);
    Run(1.5f);
    EXPECT_FALSE(Queue().ShownText());

    // At speed 3 the stay is counted as 6 s of game time.
    Battle().timeScale = 3;
    engine::Time::SetTimeScale(3);
    Queue("fast");
    std::vector<std::pair<std::string, int>> spans = Spans(Run(4));
    ASSERT_GE(spans.size(), 2u);
    EXPECT_EQ(spans[0].first, "fast");
    EXPECT_NEAR(spans[0].second, 60 * 2 + 7, 3);
    EXPECT_EQ(spans[1].first, "");
}

TEST_F(MessagesShown, AMessageCutOffByAScreenSwitchDoesNotHideTheNextOneEarly) {
    Queue("cut");
    Run(1);
    // What a screen switch does to the queue and the panel.
    Queue().currentMessageState = game::Messages::MessageState::NoMessagesAreShowing;
    game::NamesHolder::Instance()->messagePanelObjectForAnimation->SetActive(false);
    Queue("next");
    std::vector<std::pair<std::string, int>> spans = Spans(Run(4));
    ASSERT_GE(spans.size(), 1u);
    EXPECT_EQ(spans[0].first, "next");
    EXPECT_GE(spans[0].second, 140);
}

}  // namespace
