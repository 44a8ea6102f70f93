#pragma once
// Sits on the message panel's animated node and passes the end of the hide clip to the panel.
#include "engine/animation/animation_clip.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/scene_object.h"

namespace game {

class MessageAnimationHolder : public engine::Component, public engine::AnimationEventListener {
public:
    // The object that carries the MessagePanel.
    engine::Ref<engine::SceneObject> messageGameObject;

    void AnimationFinished();
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace game
