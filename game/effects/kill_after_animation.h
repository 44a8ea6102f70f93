#pragma once
// Lets an object's own animation end it: the clip calls KillThisObject (destroy) or
// DisactivateThisObject (hide) by an event at its last frame.
#include "engine/animation/animation_clip.h"
#include "engine/component.h"

namespace game {

class KillAfterAnimation : public engine::Component, public engine::AnimationEventListener {
public:
    void KillThisObject();
    void DisactivateThisObject();
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace game
