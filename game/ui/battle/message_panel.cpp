/*
 * Builds the message panel and takes each message through it. ShowMessagePanel sets the text,
 * plays the show clip and starts a timed routine; HideAfterDelay then plays the hide clip, whose
 * closing event returns through MessageAnimationHolder to MessageWasHidden, and that marks the
 * queue as free. The outer object carries the place and the parent while the inner one slides, so
 * moving the panel between screens does not disturb the clips. The animated object is found
 * through NamesHolder, which BuildMessagePanel fills.
 */
#include "game/ui/battle/message_panel.h"

#include <memory>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/render/text_field.h"
#include "game/core/battle_data.h"
#include "game/core/names_holder.h"
#include "game/level/battle_level_creator.h"
#include "game/ui/battle/message_animation_holder.h"
#include "game/ui/battle/messages.h"
#include "game/ui/battle/ui_building.h"

namespace game {
namespace {

// The plate (13 x 2) hangs under the upgrades row of the top panel; it slides this far down
// into place while it fades in, and back up while it fades out.
constexpr float kPanelY = BattleLevelCreator::kTopPanelTopEdge - 6.6f;
constexpr float kPanelZ = -0.2f;
// Over a menu: below the logo, in front of the screens.
constexpr float kMenuPanelY = 8.0f;
constexpr float kSlideDistance = 1.2f;
constexpr float kSlideSeconds = 0.35f;
constexpr float kTextEm = 0.55f;
constexpr float kTextZ = -0.01f;

// The two clips mirror each other: showing goes from 1.2 units up and transparent to 0 and opaque
// in 0.35 seconds, hiding runs the same way back.
engine::AnimationClipPtr SlideClip(const char* name, bool in) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = kSlideSeconds;
    using P = engine::AnimatedProperty;
    const float away = kSlideDistance;
    clip->curves.push_back({"", P::POSITION_Y, {{0, in ? away : 0}, {kSlideSeconds, in ? 0 : away}}, false});
    // These names have to match the children that BuildMessagePanel creates, because the curves
    // find their objects by name.
    for (const char* part : {"Plate", "Text"})
        clip->curves.push_back(
            {part, P::COLOR_A, {{0, in ? 0.0f : 1.0f}, {kSlideSeconds, in ? 1.0f : 0.0f}}, false});
    // Only the hide clip reports its end; the end of the show clip must not free the queue.
    if (!in) clip->events.push_back({kSlideSeconds, MessagePanel::kHiddenEvent, "", 0});
    return clip;
}

}  // namespace

void MessagePanel::ShowMessagePanel(const MessageData& message) {
    NamesHolder* names = NamesHolder::Instance();
    engine::SceneObject* animated = names ? names->messagePanelObjectForAnimation.Get() : nullptr;
    // MessageWasHidden switched this object off after the previous message, so it has to be on
    // before the clip is played.
    if (animated) animated->SetActive(true);
    if (engine::SceneObject* textObject = text.Get()) {
        textObject->SetActive(false);
        if (auto* field = textObject->GetComponent<engine::TextField>()) field->SetText(message.messageText);
        textObject->SetActive(true);
    }
    if (auto* animation = animated ? animated->GetComponent<engine::Animation>() : nullptr)
        animation->Play(kShowClip);
    const BattleData* battle = BattleData::Instance();
    const float speed = battle ? battle->timeScale : 0;
    // The wait runs in scaled time: at speed 2 it lasts 4 scaled seconds, which pass in 2 real
    // ones. With no battle or a speed of 0 the plain 2 seconds are used, as the product would be
    // no wait at all.
    const float delay = speed > 0 ? kStaySeconds * speed : kStaySeconds;
    if (hideRoutine != 0) StopRoutine(hideRoutine);
    hideRoutine = StartRoutine(HideAfterDelay(delay));
}

engine::Routine MessagePanel::HideAfterDelay(float delay) {
    co_await engine::Wait(delay);
    // Cleared as soon as the wait is over, so that the next ShowMessagePanel does not try to stop
    // a routine that has already done its work.
    hideRoutine = 0;
    NamesHolder* names = NamesHolder::Instance();
    engine::SceneObject* animated = names ? names->messagePanelObjectForAnimation.Get() : nullptr;
    if (auto* animation = animated ? animated->GetComponent<engine::Animation>() : nullptr;
        animation && animated->activeInHierarchy())
        animation->Play(kHideClip);
}

void MessagePanel::MessageWasHidden() {
    // With the state free again, Messages can take the next message from the queue in a later
    // Update.
    if (Messages* messages = Messages::Instance())
        messages->currentMessageState = Messages::MessageState::NoMessagesAreShowing;
    NamesHolder* names = NamesHolder::Instance();
    if (engine::SceneObject* animated = names ? names->messagePanelObjectForAnimation.Get() : nullptr)
        animated->SetActive(false);
}

void PlaceMessagePanelFor(NamesHolder& names, bool battleScreenShown) {
    engine::SceneObject* panel = names.messagePanel.Get();
    engine::SceneObject* parent =
        battleScreenShown ? names.battleScreenTopMenuPanel.Get() : names.menuScreensHolder.Get();
    // A panel that already hangs under the right parent is left alone, so repeated calls for the
    // same screen change nothing.
    if (!panel || !parent || panel->transform().parent() == parent) return;
    panel->transform().SetParent(parent, false);
    // Set after the change of parent, because the position is relative to the new one.
    panel->transform().SetLocalPosition({0, battleScreenShown ? kPanelY : kMenuPanelY, kPanelZ});
}

engine::SceneObject* BuildMessagePanel(engine::World& world, engine::SceneObject* topPanel,
                                       NamesHolder& names) {
    engine::SceneObject* panelObject = world.CreateObject("MessagePanel", topPanel);
    panelObject->transform().SetLocalPosition({0, kPanelY, kPanelZ});
    auto* panel = panelObject->AddComponent<MessagePanel>();
    engine::SceneObject* animated = world.CreateObject("Animated", panelObject);
    auto* animation = animated->AddComponent<engine::Animation>();
    // ShowMessagePanel activates the object and then picks the clip itself; activation alone
    // should start none.
    animation->playAutomatically = false;
    animation->AddClip(SlideClip(MessagePanel::kShowClip, true));
    animation->AddClip(SlideClip(MessagePanel::kHideClip, false));
    animated->AddComponent<MessageAnimationHolder>()->messageGameObject = panelObject;
    engine::SpriteRenderer* plate =
        ui::AddSpriteObject(world, "Plate", animated, "Textures/UI/MessagePlate", {0, 0, 0});
    plate->SetColor({1, 1, 1, 1});
    panel->darkBackground = &plate->gameObject();
    engine::TextField* field = ui::AddText(world, "Text", animated, {0, 0, kTextZ}, kTextEm);
    panel->text = &field->gameObject();
    animated->SetActive(false);
    names.messagePanel = panelObject;
    names.messagePanelObjectForAnimation = animated;
    return panelObject;
}

}  // namespace game
