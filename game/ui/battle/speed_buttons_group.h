#pragma once
// The three game-speed buttons of the top panel and the highlight on the chosen one. A press
// makes its speed the battle's chosen speed and the global time scale at once.
#include <array>

#include "engine/ref.h"
#include "engine/render/text_field.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "game/core/singleton_mono.h"

namespace game {

class NamesHolder;

class SpeedButtonsGroup : public SingletonMono<SpeedButtonsGroup> {
public:
    // The buttons for speeds 1, 2 and 3, in that order, and their labels.
    std::array<engine::Ref<engine::SceneObject>, 3> speedSpriteArray{};
    std::array<engine::Ref<engine::SceneObject>, 3> speedTextArray{};
    // Sits on the selected button; it carries the selected speed's label itself, in the
    // highlight's colours, in place of the button's own label, which is hidden under it.
    engine::Ref<engine::SceneObject> selectionGroup;
    engine::Ref<engine::TextField> selectionText;

    void OnEnable() override;
    void pressSpeedX1Button() { PressSpeed(1); }
    void pressSpeedX2Button() { PressSpeed(2); }
    void pressSpeedX3Button() { PressSpeed(3); }
    // The highlight follows the global time scale; while the battle is stopped it shows speed 1.
    void ShowCorrectSelection();
    void Refresh() { ShowCorrectSelection(); }
    void TurnOnAllTexts();
    void TurnOffAllTexts();
    // Which button the highlight sits on for a global time scale: 0, 1 or 2.
    static int SelectedIndex(float globalTimeScale);

private:
    void PressSpeed(int speed);
};

// Builds the three buttons and the highlight on the top panel, centred on row y.
void BuildSpeedButtons(engine::World& world, engine::SceneObject* topPanel, float y);

}  // namespace game
