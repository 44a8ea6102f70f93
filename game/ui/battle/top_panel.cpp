#include "game/ui/battle/top_panel.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/game_data.h"
#include "game/core/names_holder.h"
#include "game/core/z_positions.h"
#include "game/level/battle_level_creator.h"
#include "game/persistence/battle_level_saver.h"
#include "game/ui/battle/battle_button.h"
#include "game/ui/battle/bots_upgrade_panel_upgrade_text.h"
#include "game/ui/battle/build_menu_building.h"
#include "game/ui/battle/speed_buttons_group.h"
#include "game/ui/battle/ui_building.h"

namespace game {
namespace {

// The counters' em: five-digit energy and ore, the robots and the score with the next level's
// target share the row in every language.
constexpr float kCounterEm = 0.42f;
// Row 2 of the panel, below the counters: pause and quit at the left, the clock in the middle
// with the frame rate small under it, the speed buttons at the right.
constexpr float kRow2Below = 2.2f;
constexpr float kFpsBelow = 3.3f;
constexpr float kPauseX = -7.0f;
constexpr float kQuitX = -5.2f;
constexpr float kButtonSize = 1.6f;
// The plate under the clock and the frame rate, 3.6 x 2 units, centred between them.
constexpr float kClockPlateBelow = 2.7f;
constexpr float kClockPlateWidth = 3.6f;

// A square button of the top panel: its art fitted to the button and a touch area over it.
BattleButton* AddTopPanelButton(engine::World& world, engine::SceneObject* topPanel, const char* name,
                                const char* art, engine::Vector3 at) {
    engine::SceneObject* button = world.CreateObject(name, topPanel);
    button->transform().SetLocalPosition(at);
    button->AddComponent<engine::TouchArea>()->size = {kButtonSize, kButtonSize};
    ui::FitSprite(ui::AddSpriteObject(world, "Icon", button, art, {}), kButtonSize);
    return button->AddComponent<BattleButton>();
}

void ShowPanel(const engine::Ref<engine::SceneObject>& panel) {
    if (engine::SceneObject* object = panel.Get()) object->SetActive(true);
}

}  // namespace

void TopPanel::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) return;
    BattleData* battle = BattleData::ExistingInstance();
    NamesHolder* names = NamesHolder::ExistingInstance();
    // Nothing to keep on a menu screen, before a battle is made or once it is lost.
    if (!battle || !battle->battleIsActive || !names) return;
    engine::SceneObject* screen = names->battleScreen.Get();
    if (!screen || !screen->activeInHierarchy()) return;
    ClickPauseButton("focus");
}

void TopPanel::ClickPauseButton(const char* by) {
    engine::Time::SetTimeScale(0);
    SaveBattleAndProfile();
    if (NamesHolder* names = NamesHolder::Instance()) ShowPanel(names->battleScreenPausePanel);
    BattleEvents::Emit("battlePaused", {{"by", by}});
}

void TopPanel::ClickOnQuitButton() {
    engine::Time::SetTimeScale(0);
    SaveBattleAndProfile(false);
    if (NamesHolder* names = NamesHolder::Instance()) ShowPanel(names->battleScreenQuitToMenuPanel);
}

void TopPanel::Update() {
    BattleData* battle = BattleData::Instance();
    if (!battle) return;
    float dt = engine::Time::deltaTime();
    if (battle->battleIsActive) {
        // Advanced before the two displays, so the countdown drawn in this frame already includes
        // the frame's time.
        battle->timeSinceRoundStart += dt;
        ShowFPS();
        ShowTimeBeforeNextWave();
    }
    // Outside the check above, so this clock also runs while battleIsActive is false.
    battle->timeSinceLastBugAppearance += dt;
}

std::string TopPanel::SaveBattleAndProfile(bool spareProfileToo) {
    BattleLevelSaver* saver = BattleLevelSaver::Instance();
    std::string why = saver ? saver->WhyTheBattleCannotBeSaved() : "the game is shutting down";
    if (saver && !saver->SaveCurretnLevelProgress() && why.empty()) why = "the file could not be written";
    if (GameData* profile = GameData::Instance()) {
        profile->SaveGameData1();
        if (spareProfileToo) profile->SaveGameData2();
    }
    return why;
}

// Needs the battle data to exist, which Update checks before the call. Frames are gathered until a
// full scaled second has passed; until then the last figure stays.
void TopPanel::ShowFPS() {
    BattleData* battle = BattleData::Instance();
    battle->fpsTimeCounter += engine::Time::deltaTime();
    battle->frameCounter += 1;
    if (battle->fpsTimeCounter >= 1) {
        battle->FPS = static_cast<float>(battle->frameCounter);
        battle->fpsTimeCounter = 0;
        battle->frameCounter = 0;
    }
    // The counter counts scaled seconds; times the scale it is frames per real second.
    NamesHolder* names = NamesHolder::Instance();
    engine::TextField* text = names ? names->battleScreenTopPanelFPSTextMesh.Get() : nullptr;
    if (!text) return;
    char buffer[32];
    // At speed 2 and 60 real frames per second each frame adds 1/30 s, so about 30 frames are
    // counted and 30 * 2 shows "FPS: 60".
    std::snprintf(buffer, sizeof buffer, "FPS: %g",
                  static_cast<double>(battle->FPS * engine::Time::timeScale()));
    if (text->text() != buffer) text->SetText(buffer);
}

// The remainder is cut to whole seconds: 65.5 s into the round leaves 114.5, hence 114 and "1:54";
// 175.5 s leaves 4 and "0:4". At each multiple of 180 it starts again at "3:0".
std::string TopPanel::TimeBeforeNextWaveText(float timeSinceRoundStart) {
    float x = std::fmod(timeSinceRoundStart, 180.0f);
    int s = static_cast<int>(180.0f - x);
    return std::to_string(s / 60) + ":" + std::to_string(s % 60);
}

void TopPanel::ShowTimeBeforeNextWave() {
    NamesHolder* names = NamesHolder::Instance();
    engine::TextField* text = names ? names->battleScreenTimeTextMesh.Get() : nullptr;
    if (!text) return;
    std::string clock = TimeBeforeNextWaveText(BattleData::Instance()->timeSinceRoundStart);
    if (text->text() != clock) text->SetText(clock);
}

engine::SceneObject* BuildTopPanel(engine::World& world, engine::SceneObject* panels, NamesHolder& names) {
    using ui::AddText;
    constexpr float kTopEdge = BattleLevelCreator::kTopPanelTopEdge;
    engine::SceneObject* topPanel = world.CreateObject("TopMenuPanel", panels);
    topPanel->transform().SetLocalPosition({0, 0, ZPositions::battleInterface});
    topPanel->AddComponent<TopPanel>();
    names.battleScreenTopMenuPanel = topPanel;
    // The panel's origin is placed so that local y 14.222 is the top of the safe area: a dark
    // strip there with the counters in one row, the clock and frame rate just below it.
    ui::AddSpriteObject(world, "Background", topPanel, "Textures/UI/TopPanelStrip",
                        {0, kTopEdge - 0.65f, 0.01f});
    const float row = kTopEdge - 0.6f, row2 = kTopEdge - kRow2Below;
    names.battleScreenTopPanelEnergyTextMesh =
        AddText(world, "EnergyText", topPanel, {-7.7f, row, 0}, kCounterEm, engine::TextAnchor::MIDDLE_LEFT);
    names.battleScreenTopPanelOreTextMesh =
        AddText(world, "OreText", topPanel, {-3.8f, row, 0}, kCounterEm, engine::TextAnchor::MIDDLE_LEFT);
    names.battleScreenTopPanelRobotsTextMesh =
        AddText(world, "RobotsText", topPanel, {-0.3f, row, 0}, kCounterEm, engine::TextAnchor::MIDDLE_LEFT);
    names.battleScreenTopPanelScoreTextMesh =
        AddText(world, "ScoreText", topPanel, {7.7f, row, 0}, kCounterEm, engine::TextAnchor::MIDDLE_RIGHT);
    // The clock and the frame rate on a dark plate of their own: below the strip lies the map.
    ui::FitSprite(ui::AddSpriteObject(world, "ClockPlate", topPanel, "Textures/UI/ClockPlate",
                                      {0, kTopEdge - kClockPlateBelow, 0.01f}),
                  kClockPlateWidth);
    names.battleScreenTimeTextMesh = AddText(world, "TimeText", topPanel, {0, row2, 0}, 0.6f);
    names.battleScreenTopPanelFPSTextMesh =
        AddText(world, "FPSText", topPanel, {0, kTopEdge - kFpsBelow, 0}, 0.35f);
    auto* panel = topPanel->GetComponent<TopPanel>();
    BattleButton* pause =
        AddTopPanelButton(world, topPanel, "PauseButton", "Textures/UI/PauseButton", {kPauseX, row2, 0});
    pause->onTap = [handle = engine::Ref<TopPanel>(panel)] {
        if (TopPanel* p = handle.Get()) p->ClickPauseButton();
    };
    panel->pauseButton = pause->GetComponent<engine::TouchArea>();
    BattleButton* quit =
        AddTopPanelButton(world, topPanel, "QuitButton", "Textures/UI/QuitButton", {kQuitX, row2, 0});
    BindButton(*quit, *panel, &TopPanel::ClickOnQuitButton);
    panel->quitButton = quit->GetComponent<engine::TouchArea>();
    BuildSpeedButtons(world, topPanel, row2);
    BuildUpgradesButton(world, topPanel, names);
    return topPanel;
}

}  // namespace game
