/*
 * Makes a button on the top panel that stops time and opens the score panel. The builder puts the
 * touch area, the mark and the BattleButton on one object, with the icon as its child, and binds
 * the button to PressButton. The panel's OK sets time going again.
 */
#include "game/ui/battle/score_question_mark.h"

#include "engine/input/touch_area.h"
#include "engine/time.h"
#include "game/core/names_holder.h"
#include "game/level/battle_level_creator.h"
#include "game/ui/battle/battle_button.h"
#include "game/ui/battle/build_menu_building.h"
#include "game/ui/battle/ui_building.h"

namespace game {
namespace {

// Under the speed buttons at the top right, where the score is, beside the zoom button's place.
constexpr float kX = 5.1f, kBelowTop = 4.1f, kSize = 1.0f;
// Larger than the icon, which is fitted to 1.0, so a tap slightly beside it still counts.
constexpr engine::Vector2 kTouch{1.5f, 1.5f};

}  // namespace

void ScoreQuestionMark::PressButton() {
    // Leaves BattleData's timeScale alone, because ScoreInfoPanel::OkClicked restores the speed
    // from it.
    engine::Time::SetTimeScale(0);
    NamesHolder* names = NamesHolder::Instance();
    if (engine::SceneObject* panel = names ? names->scoreInfopanel.Get() : nullptr) panel->SetActive(true);
}

engine::SceneObject* BuildScoreQuestionMark(engine::World& world, engine::SceneObject* topPanel,
                                            NamesHolder&) {
    engine::SceneObject* button = world.CreateObject("ScoreQuestionMark", topPanel);
    button->transform().SetLocalPosition({kX, BattleLevelCreator::kTopPanelTopEdge - kBelowTop, 0});
    button->AddComponent<engine::TouchArea>()->size = kTouch;
    ui::FitSprite(ui::AddSpriteObject(world, "Icon", button, "Textures/UI/Menu/IconQuestion", {0, 0, -0.01f}),
                  kSize);
    auto* mark = button->AddComponent<ScoreQuestionMark>();
    BindButton(*button->AddComponent<BattleButton>(), *mark, &ScoreQuestionMark::PressButton);
    return button;
}

}  // namespace game
