#pragma once
// The black picture in front of everything that fades a screen switch: its clip turns it black,
// tells the screen manager at the middle (the new screen is shown while nothing can be seen) and
// fades out again. While it is dark it swallows taps, so nothing on the old screen is pressed
// twice on the way out.
#include "engine/animation/animation_clip.h"
#include "engine/component.h"
#include "engine/world.h"

namespace game {

class NamesHolder;

class BlackObjectForTransitions : public engine::Component, public engine::AnimationEventListener {
public:
    static constexpr const char* kClipName = "BlackScreenTransition";
    static constexpr const char* kMiddleEvent = "TransitionAnimationIsInTheMiddle";
    static constexpr const char* kEndEvent = "BlackTransitionFinished";
    // Dark in, switch, light out: seconds of the whole clip.
    static constexpr float kClipSeconds = 0.5f;

    void TransitionAnimationIsInTheMiddle();
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

// The end of the fade; nothing waits for it.
class BlackTransition : public engine::Component, public engine::AnimationEventListener {
public:
    engine::Ref<engine::SceneObject> gameManager;
    void BlackTransitionFinished() {}
    void OnAnimationEvent(const engine::AnimationEvent& event) override {
        if (event.functionName == BlackObjectForTransitions::kEndEvent) BlackTransitionFinished();
    }
};

// Builds the black object under the camera, hidden, and names it in the registry.
engine::SceneObject* BuildBlackTransition(engine::World& world, engine::SceneObject* camera,
                                          NamesHolder& names);

}  // namespace game
