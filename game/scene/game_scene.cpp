#include "game/scene/game_scene.h"

#include "engine/render/mesh_holder.h"
#include "engine/render/sprite_loader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_field.h"
#include "game/core/names_holder.h"
#include "game/fog/alpha_hide_clip.h"
#include "game/fog/cloud_mesh_and_uv_generator.h"
#include "game/level/battle_level_creator.h"
#include "game/level/land_touch_area.h"
#include "game/scene/game_templates.h"
#include "game/ui/battle/camera_aspect_script.h"

namespace game {
namespace {

constexpr float kTopEdge = BattleLevelCreator::kTopPanelTopEdge;

// A white text field whose em is 'em' local units high.
engine::TextField* AddText(engine::World& world, const char* name, engine::SceneObject* parent,
                           engine::Vector3 at, float em = 0.2f,
                           engine::TextAnchor anchor = engine::TextAnchor::MIDDLE_CENTER) {
    engine::SceneObject* object = world.CreateObject(name, parent);
    object->transform().SetLocalPosition(at);
    auto* text = object->AddComponent<engine::TextField>();
    text->SetColor({1, 1, 1, 1});
    text->characterSize =
        em / (static_cast<float>(text->fontSize) * engine::TextField::kWorldUnitsPerPointAndCharacterSize);
    text->anchor = anchor;
    text->alignment = anchor == engine::TextAnchor::MIDDLE_LEFT    ? engine::TextAlignment::LEFT
                      : anchor == engine::TextAnchor::MIDDLE_RIGHT ? engine::TextAlignment::RIGHT
                                                                   : engine::TextAlignment::CENTER;
    return text;
}

}  // namespace

void BuildGameScene(engine::World& world) {
    RegisterGameTemplates(world.templates());

    engine::SceneObject* registryObject = world.CreateObject("NamesHolder");
    auto* names = registryObject->AddComponent<NamesHolder>();

    // Camera: holder (panned) -> animation node (shaken) -> the camera itself.
    engine::SceneObject* cameraHolder = world.CreateObject("CameraHolder");
    names->cameraHolder = cameraHolder;
    engine::SceneObject* cameraAnimations = world.CreateObject("CameraHolderForAnimations", cameraHolder);
    names->cameraHolderForAnimations = cameraAnimations;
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

    // The land: one mesh of quads drawn with the 15 x 5 land atlas, at the land's depth.
    engine::SceneObject* land = world.CreateObject("LandMeshObject", battleScreen);
    land->transform().SetLocalPosition({0, 0, 1.0f});
    auto* landMesh = land->AddComponent<engine::MeshHolder>();
    landMesh->texturePath = "Textures/Land/LandAtlas";
    land->AddComponent<LandTouchArea>();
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
    engine::SceneObject* topPanel = world.CreateObject("TopMenuPanel", panels);
    names->battleScreenTopMenuPanel = topPanel;
    // The panel's origin is placed so that local y 14.222 is the top of the safe area: a dark
    // strip there with the counters in one row, the clock and frame rate just below it.
    engine::SceneObject* strip = world.CreateObject("Background", topPanel);
    strip->transform().SetLocalPosition({0, kTopEdge - 0.65f, 0.01f});
    strip->AddComponent<engine::SpriteRenderer>()->SetSprite(
        engine::SpriteLoader::LoadIfPresent("Textures/UI/TopPanelStrip"));
    const float row = kTopEdge - 0.6f, below = kTopEdge - 1.75f;
    names->battleScreenTopPanelEnergyTextMesh =
        AddText(world, "EnergyText", topPanel, {-7.7f, row, 0}, 0.45f, engine::TextAnchor::MIDDLE_LEFT);
    names->battleScreenTopPanelOreTextMesh =
        AddText(world, "OreText", topPanel, {-3.9f, row, 0}, 0.45f, engine::TextAnchor::MIDDLE_LEFT);
    names->battleScreenTopPanelRobotsTextMesh =
        AddText(world, "RobotsText", topPanel, {-0.5f, row, 0}, 0.45f, engine::TextAnchor::MIDDLE_LEFT);
    names->battleScreenTopPanelScoreTextMesh =
        AddText(world, "ScoreText", topPanel, {7.7f, row, 0}, 0.45f, engine::TextAnchor::MIDDLE_RIGHT);
    names->battleScreenTopPanelFPSTextMesh =
        AddText(world, "FPSText", topPanel, {7.7f, below, 0}, 0.35f, engine::TextAnchor::MIDDLE_RIGHT);
    names->battleScreenTimeTextMesh = AddText(world, "TimeText", topPanel, {0, below, 0}, 0.45f);
    engine::SceneObject* upgradesButton = world.CreateObject("UpgradesButton", topPanel);
    names->battleScreenUpgradeButtonBackgroundSpriteRenderer1 =
        upgradesButton->AddComponent<engine::SpriteRenderer>();
    engine::SceneObject* upgradesBackground2 = world.CreateObject("Background2", upgradesButton);
    names->battleScreenUpgradeButtonBackgroundSpriteRenderer2 =
        upgradesBackground2->AddComponent<engine::SpriteRenderer>();
    names->battleScreenUpgradesButtonTextMesh =
        AddText(world, "UpgradesLabel", upgradesButton, {0, 0, -0.01f});
    engine::SceneObject* zoomButton = world.CreateObject("ZoomButton", panels);
    zoomButton->SetActive(false);
    names->battleScreenZoomButton = zoomButton;
    engine::SceneObject* productionPanel = world.CreateObject("BotProductionPanel", panels);
    names->battleScreenBotProductionPanel = productionPanel;
    engine::SceneObject* upgradePanel = world.CreateObject("UpgradePanel", panels);
    upgradePanel->SetActive(false);
    names->upgradePanel = upgradePanel;
    names->upgradePanelOreCountText = AddText(world, "OreCount", upgradePanel, {0, 8, 0});
    engine::SceneObject* upgradePanel2 = world.CreateObject("UpgradePanel2", panels);
    upgradePanel2->SetActive(false);
    names->upgradePanel2 = upgradePanel2;
    names->upgradePanel2OreCountText = AddText(world, "OreCount", upgradePanel2, {0, 8, 0});
}

}  // namespace game
