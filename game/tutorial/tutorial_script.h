#pragma once
// One tutorial panel: its dark backdrop, the plate with its text and picture, and its OK button
// come in after their delays (scaled time, so they wait while the battle is stopped); OK tells
// the manager and removes the panel.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/scene_object.h"

namespace game {

class TutorialScript : public engine::Component {
public:
    static constexpr const char* kBackdropClip = "AnimateBlackThingAppearance";

    engine::Ref<engine::SceneObject> blackObject;
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::SceneObject> okButton;
    bool animateBlackThing = false;
    bool animateOKbutton = false;
    float delayBeforeBlackThing = 0;
    float delayBeforePanel = 0;
    float DelayBeforeOkButton = 0;

    void Awake() override;
    // A panel made while the battle screen is still fading in starts its delays once shown.
    void OnEnable() override;
    void ShowThisTutorialPanel();
    engine::Routine ShowBlackThingAfterDelay(float delay, bool showAnimation);
    engine::Routine ShowPanel(float delay);
    engine::Routine ShowOK(float delay);
    void ClickOK();

private:
    void StartDelays();
    bool showRequested_ = false;
    float okTimer = 0;
    bool playerTappedTheScreen = false;
};

}  // namespace game
