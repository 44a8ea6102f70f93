/*
 * Sets the game speed from three buttons and keeps a highlight over the one in force. A press
 * stores the speed in the battle data and in the engine's time scale, then redraws; the redraw
 * reads only the engine's value, so that must be set first. Enabling the group redraws too, which
 * picks up a scale changed elsewhere in the meantime. BuildSpeedButtons makes the objects and
 * fills both arrays in speed order, so index i stands for speed i + 1.
 */
#include "game/ui/battle/speed_buttons_group.h"

#include <string>

#include "engine/input/touch_area.h"
#include "engine/time.h"
#include "game/core/battle_data.h"
#include "game/ui/battle/battle_button.h"
#include "game/ui/battle/build_menu_building.h"
#include "game/ui/battle/ui_building.h"

namespace game {
namespace {

// Square buttons a little above the smallest touch size, left to right for speeds 1 to 3.
constexpr float kButtonSize = 1.6f;
// Centres are 1.7 apart, so buttons 1.6 wide leave gaps of 0.1.
constexpr float kButtonX[3] = {3.6f, 5.3f, 7.0f};
constexpr float kLabelEm = 0.6f;
constexpr const char* kLabels[3] = {"x1", "x2", "x3"};
// The highlight is drawn in front of the buttons and their labels.
constexpr float kSelectionZ = -0.03f;
// Dark text on the bright highlight.
constexpr engine::Color kSelectedTextColor{0.12f, 0.14f, 0.19f, 1.0f};

}  // namespace

void SpeedButtonsGroup::OnEnable() { ShowCorrectSelection(); }

void SpeedButtonsGroup::PressSpeed(int speed) {
    // Pausing from the top panel sets only the engine's scale to 0, so this copy still holds the
    // chosen speed.
    if (BattleData* battle = BattleData::Instance()) battle->timeScale = static_cast<float>(speed);
    engine::Time::SetTimeScale(static_cast<float>(speed));
    ShowCorrectSelection();
}

int SpeedButtonsGroup::SelectedIndex(float globalTimeScale) {
    // The cast drops the fraction, so 2.9 selects index 1; 0 and any whole part other than 2 or 3
    // give index 0.
    const int whole = static_cast<int>(globalTimeScale);
    return whole == 3 ? 2 : whole == 2 ? 1 : 0;
}

void SpeedButtonsGroup::ShowCorrectSelection() {
    // Brings back the label hidden by the previous selection; without this each change of speed
    // would leave one more label hidden.
    TurnOnAllTexts();
    const auto k = static_cast<std::size_t>(SelectedIndex(engine::Time::timeScale()));
    if (engine::SceneObject* label = speedTextArray[k].Get()) label->SetActive(false);
    engine::SceneObject* button = speedSpriteArray[k].Get();
    engine::SceneObject* selection = selectionGroup.Get();
    if (button && selection) {
        engine::Vector3 at = button->transform().position();
        engine::Vector3 was = selection->transform().position();
        // Only x and y follow the button; the highlight keeps its own depth, which holds it in
        // front.
        selection->transform().SetPosition({at.x, at.y, was.z});
    }
    if (engine::TextField* text = selectionText.Get()) text->SetText(kLabels[k]);
}

void SpeedButtonsGroup::TurnOnAllTexts() {
    for (const auto& label : speedTextArray)
        if (engine::SceneObject* object = label.Get()) object->SetActive(true);
}

void SpeedButtonsGroup::TurnOffAllTexts() {
    for (const auto& label : speedTextArray)
        if (engine::SceneObject* object = label.Get()) object->SetActive(false);
}

void BuildSpeedButtons(engine::World& world, engine::SceneObject* topPanel, float y) {
    engine::SceneObject* holder = world.CreateObject("SpeedButtons", topPanel);
    // The highlight needs the buttons in place before the group first shows it.
    holder->SetActive(false);
    auto* group = holder->AddComponent<SpeedButtonsGroup>();
    using Press = void (SpeedButtonsGroup::*)();
    // Same order as kButtonX and kLabels, since the loop binds presses[i] to the button at index
    // i.
    const Press presses[3] = {&SpeedButtonsGroup::pressSpeedX1Button, &SpeedButtonsGroup::pressSpeedX2Button,
                              &SpeedButtonsGroup::pressSpeedX3Button};
    for (std::size_t i = 0; i < 3; ++i) {
        std::string name = "SpeedButton" + std::to_string(i + 1);
        engine::SceneObject* button = world.CreateObject(name, holder);
        button->transform().SetLocalPosition({kButtonX[i], y, 0});
        button->AddComponent<engine::TouchArea>()->size = {kButtonSize, kButtonSize};
        ui::FitSprite(ui::AddSpriteObject(world, "Plate", button, "Textures/UI/SpeedButton", {}),
                      kButtonSize);
        engine::TextField* label = ui::AddText(world, "Label", button, {0, 0, -0.01f}, kLabelEm);
        label->SetText(kLabels[i]);
        label->SetColor(ui::kTextOnDarkColor);
        BindButton(*button->AddComponent<BattleButton>(), *group, presses[i]);
        group->speedSpriteArray[i] = button;
        group->speedTextArray[i] = &label->gameObject();
    }
    engine::SceneObject* selection = world.CreateObject("Selection", holder);
    selection->transform().SetLocalPosition({kButtonX[0], y, kSelectionZ});
    ui::FitSprite(ui::AddSpriteObject(world, "Highlight", selection, "Textures/UI/SpeedButtonSelected", {}),
                  kButtonSize);
    engine::TextField* selected = ui::AddText(world, "Label", selection, {0, 0, -0.01f}, kLabelEm);
    selected->SetColor(kSelectedTextColor);
    group->selectionGroup = selection;
    group->selectionText = selected;
    // Enabling comes last because OnEnable reads the arrays and the selection filled above.
    holder->SetActive(true);
}

}  // namespace game
