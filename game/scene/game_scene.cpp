#include "game/scene/game_scene.h"

#include "engine/render/mesh_holder.h"
#include "game/audio/sound_and_music_builder.h"
#include "game/core/names_holder.h"
#include "game/effects/camera_shake_clip.h"
#include "game/effects/graphics1.h"
#include "game/fog/alpha_hide_clip.h"
#include "game/fog/cloud_mesh_and_uv_generator.h"
#include "game/level/battle_level_creator.h"
#include "game/level/land_touch_area.h"
#include "game/scene/game_templates.h"
#include "game/scene/menu_templates.h"
#include "game/text/translation_data.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/battle/battle_keys.h"
#include "game/ui/battle/battle_screen_view.h"
#include "game/ui/battle/bot_production_panel.h"
#include "game/ui/battle/camera_aspect_script.h"
#include "game/ui/battle/choose_trap_panel.h"
#include "game/ui/battle/choose_turret_panel.h"
#include "game/ui/battle/game_over_script.h"
#include "game/ui/battle/input_control_and_camera_movement.h"
#include "game/ui/battle/message_panel.h"
#include "game/ui/battle/messages.h"
#include "game/ui/battle/pause_panel.h"
#include "game/ui/battle/quit_to_menu_panel.h"
#include "game/ui/battle/score_info_panel.h"
#include "game/ui/battle/score_question_mark.h"
#include "game/ui/battle/top_panel.h"
#include "game/ui/battle/turret_info_panel.h"
#include "game/ui/battle/turret_panel.h"
#include "game/ui/battle/upgrade_panel.h"
#include "game/ui/battle/zoom_button.h"
#include "game/ui/menu/link_targets.h"
#include "game/ui/menu/menu_scene.h"

namespace game {

void BuildGameScene(engine::World& world, FirstScreen first) {
    RegisterGameTemplates(world.templates());
    RegisterMenuTemplates(world.templates());
    // The texts of every screen are looked up as the screens are built.
    world.CreateObject("TranslationData")->AddComponent<TranslationData>();

    engine::SceneObject* registryObject = world.CreateObject("NamesHolder");
    auto* names = registryObject->AddComponent<NamesHolder>();

    // Camera: holder (panned) -> animation node (shaken) -> the camera itself.
    engine::SceneObject* cameraHolder = world.CreateObject("CameraHolder");
    names->cameraHolder = cameraHolder;
    engine::SceneObject* cameraAnimations = world.CreateObject("CameraHolderForAnimations", cameraHolder);
    names->cameraHolderForAnimations = cameraAnimations;
    AddCameraShakeAnimation(*cameraAnimations);
    engine::SceneObject* camera = world.CreateObject("Main Camera", cameraAnimations);
    camera->AddComponent<CameraAspectScript>();  // adds the camera and sets the view's size

    engine::SceneObject* battleScreen = world.CreateObject("BattleScreen");
    names->battleScreen = battleScreen;
    engine::SceneObject* items = world.CreateObject("Items", battleScreen);
    auto holder = [&](const char* name, engine::SceneObject* parent) {
        return world.CreateObject(name, parent);
    };
    names->battleScreenItemsHolder = holder("ItemsHolder", items);
    names->battleScreenItemsCloudSquareHolder = holder("CloudSquareHolder", items);
    names->battleScreenItemsBasesHolder = holder("BasesHolder", items);
    names->battleScreenItemsBugsHolder = holder("BugsHolder", items);
    names->battleScreenItemsEnergySourcesHolder = holder("EnergySourcesHolder", items);
    names->battleScreenItemsOreHolder = holder("OreHolder", items);
    names->battleScreenItemsRobotsHolder = holder("RobotsHolder", items);
    names->battleScreenItemsSignsHolder = holder("SignsHolder", items);
    names->battleScreenContainersHolder = holder("ContainersHolder", items);
    names->battleScreenManagersHolder = holder("ManagersHolder", battleScreen);

    // Explosions, the shake and the tap marker; outside the managers holder, which a new battle
    // clears, so a call waiting on it survives into the next battle.
    world.CreateObject("Graphics1")->AddComponent<Graphics1>();

    // The land: one mesh of quads drawn with the 15 x 5 land atlas, at the land's depth.
    engine::SceneObject* land = world.CreateObject("LandMeshObject", battleScreen);
    land->transform().SetLocalPosition({0, 0, 1.0f});
    auto* landMesh = land->AddComponent<engine::MeshHolder>();
    landMesh->texturePath = "Textures/Land/LandAtlas";
    land->AddComponent<LandTouchArea>();
    // Drags, pinches, the wheel and taps on the map; level creation sizes the touch area.
    land->AddComponent<InputControlAndCameraMovement>();
    names->LandMeshObject = land;

    // The two cloud mesh objects above everything on the map; the upper one, in front, fades
    // the old fog out over the new.
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject* clouds =
            world.CreateObject(i == 0 ? "CloudObjectTop" : "CloudObjectBottom", battleScreen);
        clouds->transform().SetLocalPosition({0, 0, i == 0 ? -6.6f : -6.5f});
        clouds->AddComponent<engine::MeshHolder>()->texturePath = "Textures/Clouds/Clouds";
        clouds->AddComponent<CloudMeshAndUVGenerator>();
        if (i == 0) AddAlphaHideAnimation(*clouds);
        (i == 0 ? names->battleScreenCloudObjectTop : names->battleScreenCloudObjectBottom) = clouds;
    }

    // Interface panels; level creation hangs the holder under the camera.
    engine::SceneObject* panels = world.CreateObject("BattleUIPanelsHolder", battleScreen);
    names->battleUIPanelsHolder = panels;
    names->battleView = panels->AddComponent<BattleScreenView>();
    BuildTopPanel(world, panels, *names);
    BuildZoomButton(world, *names);  // a child of the top panel
    BuildBotProductionPanel(world, panels, *names);
    BuildUpgradePanels(world, panels, *names);
    // The build menus and the turret's panels, hidden until opened.
    BuildChooseTurretPanel(world, panels, *names);
    BuildChooseTrapPanel(world, panels, *names);
    BuildTurretPanel(world, panels, *names);
    BuildTurretInfoPanel(world, panels, *names);

    // Sound effects and music, silent until played.
    BuildSoundAndMusic(world);
    // The pause and the quit confirmation, in front of every other panel, and the keys that
    // work the battle screen's controls.
    BuildQuitToMenuPanel(world, panels, *names);
    BuildPausePanel(world, panels, *names);
    battleScreen->AddComponent<BattleKeys>();
    // Messages: the queue, and the plate under the top panel that shows them one at a time.
    world.CreateObject("Messages")->AddComponent<Messages>();
    BuildMessagePanel(world, names->battleScreenTopMenuPanel.Get(), *names);
    // The score's question mark and its panel, and the game-over screen in front of every panel.
    BuildScoreQuestionMark(world, names->battleScreenTopMenuPanel.Get(), *names);
    BuildScoreInfoPanel(world, panels, *names);
    BuildGameOverScreen(world, panels, *names);
    world.CreateObject("TutorialManager")->AddComponent<TutorialManager>();

    // The menus last: the screen manager's start-up shows the last menu screen.
    BuildMenuScreens(world, camera, *names, BuildLinkTargets());
    if (first == FirstScreen::BATTLE)
        if (ScreenFlow* flow = names->screenFlow.Get()) flow->ShowBattleScreen(0);
}

}  // namespace game
