#pragma once
// Runs the tutorial of a first battle: panels 1 to 6 one after another, each made from its
// template and dismissed with its OK button. The battle goes on under them. After the sixth OK
// the profile remembers that the tutorial was shown (written with the next profile save); a
// battle left earlier leaves the flag set, and the next new battle starts again at panel 1.
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "game/core/singleton_mono.h"

namespace game {

class TutorialManager : public SingletonMono<TutorialManager> {
public:
    static constexpr int kPanels = 6;
    // Panels 3 to 5 point at the production panel: they stand this far above its centre as shown.
    static constexpr float kAboveProductionPanel = 7.6f;

    int number = 0;

    void ShowTutorial();
    void ShowPanel(int panelNumber);
    void OKButtonClicked();
    // Ends a tutorial still on screen without finishing it (the battle was left).
    void AbandonTutorial();
    engine::SceneObject* shownPanel() const { return tutorialPanel.Get(); }

private:
    engine::Ref<engine::SceneObject> tutorialPanel;
};

}  // namespace game
