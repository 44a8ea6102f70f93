/*
 * Starts a battle by setting the difficulty on the shared GameData profile and handing the level
 * to BattleLevelCreator, then steps the world until the creator is idle and the battle active. It
 * also works out a camera view that holds the whole map and can hide the interface panels for the
 * lifetime of a scope object.
 */
#include "game/level/battle_runner.h"

#include "engine/render/camera.h"
#include "engine/render/camera_fit.h"
#include "game/core/battle_data.h"
#include "game/core/game_data.h"
#include "game/core/names_holder.h"
#include "game/core/screen_flow.h"
#include "game/level/battle_level_creator.h"

namespace game {

void StartNewBattle(int level, int difficulty) {
    GameData::Instance()->generalInt2 = difficulty;
    BattleLevelCreator::Instance()->CreateLevel(level);
    if (ScreenFlow* flow = CurrentScreenFlow()) flow->ShowBattleScreen(level);
}

int CreateLevelAndRunUntilReady(engine::World& world, int level, int difficulty, float frameSeconds,
                                int maxFrames) {
    StartNewBattle(level, difficulty);
    BattleLevelCreator* creator = BattleLevelCreator::Instance();
    // Counting from 1 makes the result the number of Frame calls made. With maxFrames at 0 no
    // frame runs and the result is -1, though the battle has been started.
    for (int frame = 1; frame <= maxFrames; ++frame) {
        world.Frame(frameSeconds);
        if (!creator->CreationIsPending() && BattleData::Instance()->battleIsActive) return frame;
    }
    return -1;
}

engine::CameraView WholeMapView(int width, int height) {
    engine::CameraView view = engine::Camera::MainView();
    const BattleData* battle = BattleData::Instance();
    float tile = battle ? battle->sizeOfOneTileInGameUnits : 1;
    float mapWidth = battle ? static_cast<float>(battle->numberOfColumns) * tile : 0;
    float mapHeight = battle ? static_cast<float>(battle->numberOfRows) * tile : 0;
    view.position.x = 0;
    view.position.y = 0;
    view.eulerZ = 0;
    view.pixelWidth = width;
    view.pixelHeight = height;
    view.orthographicSize =
        engine::CameraFit::OrthographicSizeToContain(mapWidth * 1.02f, mapHeight * 1.02f, view.aspect());
    // The negated test catches NaN as well as zero and negative sizes.
    if (!(view.orthographicSize > 0)) view.orthographicSize = 8;
    return view;
}

InterfaceHiddenScope::InterfaceHiddenScope() {
    NamesHolder* names = NamesHolder::Instance();
    engine::SceneObject* panels = names ? names->battleUIPanelsHolder.Get() : nullptr;
    // Panels that are already hidden are not remembered, so the destructor leaves them hidden.
    if (!panels || !panels->activeSelf()) return;
    panels->SetActive(false);
    panels_ = panels;
}

InterfaceHiddenScope::~InterfaceHiddenScope() {
    if (engine::SceneObject* panels = panels_.Get()) panels->SetActive(true);
}

}  // namespace game
