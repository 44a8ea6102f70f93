/*
 * Brings in the parts of one tutorial panel, each after its own delay. ShowThisTutorialPanel
 * starts the delays at once if the object is active; otherwise showRequested_ keeps the request
 * until OnEnable.
 */
#include "game/tutorial/tutorial_script.h"

#include "engine/animation/animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/world.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

void TutorialScript::Awake() {
    okTimer = 0;
    playerTappedTheScreen = false;
}

void TutorialScript::ShowThisTutorialPanel() {
    showRequested_ = true;
    if (gameObject().activeInHierarchy()) StartDelays();
}

void TutorialScript::OnEnable() {
    if (showRequested_) StartDelays();
}

void TutorialScript::StartDelays() {
    // Cleared first, so that enabling the panel again later does not start the delays a second
    // time.
    showRequested_ = false;
    // The three delays run side by side from the same moment: with 1, 2 and 5 seconds the button
    // comes after 5, not 8.
    StartRoutine(ShowBlackThingAfterDelay(delayBeforeBlackThing, animateBlackThing));
    StartRoutine(ShowPanel(delayBeforePanel));
    StartRoutine(ShowOK(DelayBeforeOkButton));
}

engine::Routine TutorialScript::ShowBlackThingAfterDelay(float delay, bool showAnimation) {
    co_await engine::Wait(delay);
    // The handle is resolved only after the wait, as the object may have gone in the meantime.
    engine::SceneObject* black = blackObject.Get();
    if (!black) co_return;
    black->SetActive(true);
    if (!showAnimation) co_return;
    if (auto* sprite = black->GetComponentInChildren<engine::SpriteRenderer>())
        sprite->SetColor({0, 0, 0, 0});
    if (auto* animation = black->GetComponent<engine::Animation>()) animation->Play(kBackdropClip);
}

engine::Routine TutorialScript::ShowPanel(float delay) {
    co_await engine::Wait(delay);
    if (engine::SceneObject* shown = panel.Get()) shown->SetActive(true);
}

engine::Routine TutorialScript::ShowOK(float delay) {
    co_await engine::Wait(delay);
    if (engine::SceneObject* button = okButton.Get()) button->SetActive(true);
}

void TutorialScript::ClickOK() {
    if (TutorialManager* manager = TutorialManager::Instance()) manager->OKButtonClicked();
    gameObject().world().Destroy(&gameObject());
}

}  // namespace game
