#include "game/scene/game_templates.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/input/touch_area.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_field.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/bugs/bug1.h"
#include "game/bugs/bug1_movement.h"
#include "game/bugs/bug2.h"
#include "game/bugs/bug_exploding.h"
#include "game/bugs/bug_exploding_movement.h"
#include "game/bugs/bug_kinds.h"
#include "game/bugs/bug_sleeping.h"
#include "game/bugs/bug_wasp.h"
#include "game/bugs/bug_wasp_movement.h"
#include "game/bugs/main_bug_movement.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/prefabs_and_textures.h"
#include "game/defences/bullet.h"
#include "game/defences/cannon.h"
#include "game/defences/energy_generator.h"
#include "game/defences/fire_trap.h"
#include "game/defences/ice_trap.h"
#include "game/defences/ore_generator.h"
#include "game/defences/rocket.h"
#include "game/defences/rocket_launcher.h"
#include "game/defences/shield_trap.h"
#include "game/defences/trap_foundation.h"
#include "game/defences/turret_foundation.h"
#include "game/effects/kill_after_animation.h"
#include "game/effects/kill_after_timer.h"
#include "game/field/container.h"
#include "game/field/container2.h"
#include "game/field/ore_script.h"
#include "game/field/plant_kinds.h"
#include "game/field/plant_script.h"
#include "game/robots/builder_script.h"
#include "game/robots/defender_script.h"
#include "game/robots/fighter_script.h"
#include "game/robots/flying_movement.h"
#include "game/robots/loader_script.h"
#include "game/robots/main_robot_script.h"
#include "game/robots/miner_script.h"
#include "game/robots/truck_movement.h"
#include "game/robots/wheeled_movement.h"
#include "game/scene/sign_templates.h"
#include "game/ui/battle/build_or_repair_progress_bar.h"
#include "game/ui/battle/build_or_repair_trap_progress_bar.h"
#include "game/ui/battle/build_or_repair_turret_progress_bar.h"
#include "game/ui/battle/build_price_pop_up.h"
#include "game/ui/battle/build_turret_price.h"
#include "game/ui/battle/built_trap_price.h"
#include "game/ui/battle/container_reward_text.h"
#include "game/ui/battle/damage_text2.h"
#include "game/ui/battle/hit_points_progress_bar.h"
#include "game/ui/battle/ui_building.h"

namespace game {
namespace {

using engine::SceneObject;

engine::SpritePtr CatalogueSprite(const std::string& name, const std::string& path) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    return catalogue ? catalogue->GetThisSprite(name, path) : nullptr;
}

engine::SpriteRenderer* AddSprite(SceneObject& object, engine::SpritePtr sprite) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    return renderer;
}

// --- Build menus: the price bubbles and the build-or-repair bars ------------------------------

// How far below its owner's centre each bar hangs: just clear of a base (3 tiles), a turret
// foundation (2) and a trap foundation (1).
constexpr float kBaseBarBelow = 1.85f;
constexpr float kTurretFoundationBarBelow = 1.35f;
constexpr float kTrapFoundationBarBelow = 0.85f;

// The bar of kind Bar under the object, reading 'target' through the bar's field.
template <class Bar, class Target>
void AddBuildOrRepairBar(SceneObject& root, Target& target, engine::Ref<Target> Bar::*field, float below) {
    SceneObject* object = root.world().CreateObject("BuildOrRepairProgressBar", &root);
    object->transform().SetLocalPosition({0, -below, 0});
    auto* bar = object->AddComponent<Bar>();
    bar->*field = &target;
    BuildHitPointsProgressBarPieces(*object, *bar);
}

// The bubble art is 200 x 170 px: a rounded body with a tail pointing down at its owner. The
// whole bubble takes taps, at least 7 mm across on a 6-inch phone at zoom 1 (1.5 units).
constexpr engine::Vector2 kBubbleTouchSize{2.0f, 1.7f};
// The body's centre lies above the picture's centre, the tail being below it.
constexpr float kBubbleBodyY = 0.17f;
constexpr engine::Vector3 kBubbleEnergyIconAt{-0.42f, kBubbleBodyY, -0.01f};
constexpr float kBubbleEnergyIconSize = 0.62f;
constexpr engine::Vector3 kBubblePriceAt{-0.06f, kBubbleBodyY, -0.01f};
constexpr float kBubblePriceEm = 0.66f;
constexpr engine::Color kBubbleTextColor{0.12f, 0.14f, 0.19f, 1.0f};

template <class Bubble>
void BuildPriceBubble(SceneObject& root) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    auto* sprite = AddSprite(root, catalogue ? catalogue->GetBasePopUpBuySprite() : nullptr);
    auto* area = root.AddComponent<engine::TouchArea>();
    area->size = kBubbleTouchSize;
    auto* bubble = root.AddComponent<Bubble>();
    bubble->bubbleSpriteRenderer = sprite;
    bubble->boxCollider2d = area;
    engine::SpriteRenderer* icon =
        ui::AddSpriteObject(root.world(), "EnergyIcon", &root, "Textures/UI/EnergyIcon", kBubbleEnergyIconAt);
    if (const engine::SpritePtr& picture = icon->sprite()) {
        float scale = kBubbleEnergyIconSize / picture->WorldSize().x;
        icon->transform().SetLocalScale({scale, scale, 1});
    }
    engine::TextField* price = ui::AddText(root.world(), "Price", &root, kBubblePriceAt, kBubblePriceEm,
                                           engine::TextAnchor::MIDDLE_LEFT);
    price->SetColor(kBubbleTextColor);
    price->SetText(std::to_string(bubble->Price()));
    bubble->priceTextMesh = price;
}

// --- end of the build menus' block -----------------------------------------------------------

void BuildBase(SceneObject& root) {
    AddSprite(root, nullptr);
    auto* base = root.AddComponent<BaseScript>();
    SceneObject* letter = root.world().CreateObject("BaseLetter", &root);
    letter->transform().SetLocalPosition({0, 0, -0.01f});
    // Dark letters about 0.45 tiles high on the base's light name plate.
    auto* letterText = letter->AddComponent<engine::TextField>();
    letterText->fontSize = 48;
    letterText->characterSize = 0.094f;
    letterText->SetColor({0.13f, 0.17f, 0.23f, 1});
    base->baseNameTextOnTop = letterText;
    SceneObject* fullName = root.world().CreateObject("BaseFullName", &root);
    fullName->transform().SetLocalPosition({0, 2.4f, -0.01f});
    auto* fullNameText = fullName->AddComponent<engine::TextField>();
    fullNameText->fontSize = 32;
    fullNameText->characterSize = 0.094f;
    fullNameText->SetColor({1, 1, 1, 1});
    fullName->SetActive(false);
    base->baseFullName = fullName;
    AddBuildOrRepairBar(root, *base, &BuildOrRepairProgressBar::targetBaseScript, kBaseBarBelow);
    AddSignToBase(root);
}

void BuildTurretFoundation(SceneObject& root) {
    AddSprite(root, CatalogueSprite("turretFoundation", "Textures/Turrets/TurretFoundation"));
    auto* foundation = root.AddComponent<TurretFoundation>();
    // The pad's 2 x 2 tiles take the tap that opens a standing turret's panel; the foundation
    // keeps the area off while no turret stands.
    auto* area = root.AddComponent<engine::TouchArea>();
    area->size = {2, 2};
    area->SetEnabled(false);
    AddBuildOrRepairBar(root, *foundation, &BuildOrRepairTurretProgressBar::targetTurretFoundationScript,
                        kTurretFoundationBarBelow);
}

void BuildTrapFoundation(SceneObject& root) {
    AddSprite(root, CatalogueSprite("trapFoundation", "Textures/Traps/TrapFoundation"));
    auto* foundation = root.AddComponent<TrapFoundation>();
    AddBuildOrRepairBar(root, *foundation, &BuildOrRepairTrapProgressBar::targetTrapFoundationScript,
                        kTrapFoundationBarBelow);
}

void BuildOre(SceneObject& root) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    auto* renderer = AddSprite(root, catalogue ? catalogue->GetOreSpriteOfThisStage(0) : nullptr);
    auto* ore = root.AddComponent<OreScript>();
    ore->thisSpriteRenderer = renderer;
    ore->currentOre = 30;
    ore->oreToStage1From0 = 20;
    ore->oreToStage2From1 = 10;
}

// Base scale of every plant's sprite: 0.6 runs a plant from 0.36 tiles at stage 0 to about one
// tile at stage 5.
constexpr float kPlantScaleFactor = 0.6f;

// The pop of a plant that has just grown or been planted: it swells past its size and settles,
// on a node between the plant and its sprite so that the stage's scale stays the sprite's own.
engine::AnimationClipPtr PlantPopClip() {
    static const engine::AnimationClipPtr clip = [] {
        auto pop = std::make_shared<engine::AnimationClip>();
        pop->name = PlantScript::kPopClipName;
        pop->length = 0.3f;
        const std::vector<engine::Keyframe> keys{{0, 0.8f}, {0.1f, 1.2f}, {0.2f, 0.95f}, {0.3f, 1}};
        for (engine::AnimatedProperty axis :
             {engine::AnimatedProperty::SCALE_X, engine::AnimatedProperty::SCALE_Y})
            pop->curves.push_back(engine::AnimationCurve{"Pop", axis, keys, false});
        return pop;
    }();
    return clip;
}

void BuildPlant(SceneObject& root, int plantType) {
    auto* plant = root.AddComponent<PlantScript>();
    plant->plantType = plantType;
    plant->energyValueForEachStage = *PlantStageEnergies(plantType);
    plant->scaleFactor = kPlantScaleFactor;
    auto* animation = root.AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    animation->AddClip(PlantPopClip());
    plant->thisPlantAnimation = animation;
    SceneObject* pop = root.world().CreateObject("Pop", &root);
    SceneObject* spriteObject = root.world().CreateObject("Sprite", pop);
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    plant->thisSpriteRenderer =
        AddSprite(*spriteObject, catalogue ? catalogue->GetSpriteForThisPlant(plantType) : nullptr);
    plant->spriteObject = spriteObject;
}

// The logic and movement of a kind, as its row in the kinds table says.
MainBugScript* AddBugLogic(SceneObject& root, BugLogicKind logic) {
    switch (logic) {
        case BugLogicKind::STANDARD: return root.AddComponent<Bug1>();
        case BugLogicKind::STANDARD_RETALIATING: return root.AddComponent<Bug2>();
        case BugLogicKind::EXPLODING: return root.AddComponent<BugExploding>();
        case BugLogicKind::SLEEPING: return root.AddComponent<BugSleeping>();
        case BugLogicKind::WASP: return root.AddComponent<BugWasp>();
    }
    return root.AddComponent<Bug1>();
}

MainBugMovement* AddBugMovement(SceneObject& root, BugMovementKind movement) {
    switch (movement) {
        case BugMovementKind::WALKING: return root.AddComponent<Bug1Movement>();
        case BugMovementKind::EXPLODING: return root.AddComponent<BugExplodingMovement>();
        case BugMovementKind::WASP: return root.AddComponent<BugWaspMovement>();
    }
    return root.AddComponent<Bug1Movement>();
}

// Pictures of a bug (see MainBugMovement): Textures/Bugs/Bug<id>_<n>, n = 0 to 8.
constexpr int kBugPictures = 9;

void BuildBug(SceneObject& root, const BugKind& kind) {
    std::string id = std::to_string(kind.bugID);
    std::vector<engine::SpritePtr> pictures;
    for (int n = 0; n < kBugPictures; ++n) {
        std::string picture = id + "_" + std::to_string(n);
        pictures.push_back(CatalogueSprite("bug" + picture, "Textures/Bugs/Bug" + picture));
    }
    // The sleeper lies coiled until it wakes and its legs start to move.
    engine::SpritePtr first = kind.logic == BugLogicKind::SLEEPING
                                  ? CatalogueSprite("bug30Sleeping", "Textures/Bugs/Bug30Sleeping")
                                  : pictures.front();
    auto* renderer = AddSprite(root, first);
    MainBugScript* bug = AddBugLogic(root, kind.logic);
    bug->bugID = kind.bugID;
    bug->maxHealth = kind.maxHealth;
    bug->thisBugAttack = kind.attack;
    bug->energyAfterDeath = kind.energyAfterDeath;
    MainBugMovement* movement = AddBugMovement(root, kind.movement);
    movement->bugScript = bug;
    movement->thisBugSpriteRenderer = renderer;
    movement->thisBugSprites = std::move(pictures);
    movement->maxSpeed = kind.maxSpeed;
    movement->acceleration = kind.acceleration;
    bug->thisBugMainMovement = movement;
    AddSignToEnemy(root);
}

// One world unit square before level creation scales it over the land beyond an edge; the fog
// image repeats every 4 units there, on the same grid as the cloud cells of the map.
void BuildCloudSquare(SceneObject& root) {
    engine::SpritePtr fog = CatalogueSprite("cloudSquare", "Textures/Clouds/CloudSquare");
    if (fog) {
        auto unit = std::make_shared<engine::Sprite>(*fog);
        unit->pixelsPerUnit = unit->width;
        fog = unit;
    }
    auto* renderer = AddSprite(root, fog);
    renderer->SetColor({1, 1, 1, 1});
    renderer->tileWorldSize = 4;
}

// A number about half a tile high, in front of the map, that its DamageText2 sets flying.
void BuildDamageText(SceneObject& root) {
    auto* damage = root.AddComponent<DamageText2>();
    engine::TextField* text = ui::AddText(root.world(), "Text", &root, {0, 0, 0}, 0.55f);
    damage->textObject = &text->gameObject();
    damage->textObjectTransform = &text->gameObject();
    damage->textMeshPro = text;
}

// The flash of a newly selected base: the frame shrinks onto the base as it lights up, fades,
// and its clip's last event removes the effect.
engine::AnimationClipPtr SelectionFlashClip() {
    static const engine::AnimationClipPtr clip = [] {
        auto made = std::make_shared<engine::AnimationClip>();
        made->name = "flash";
        made->length = 0.5f;
        using P = engine::AnimatedProperty;
        for (P scale : {P::SCALE_X, P::SCALE_Y})
            made->curves.push_back({"", scale, {{0, 1.3f}, {0.2f, 1.0f}}, false});
        made->curves.push_back({"", P::COLOR_A, {{0, 0}, {0.06f, 1}, {0.25f, 1}, {0.5f, 0}}, false});
        made->events.push_back({0.5f, "KillThisObject", "", 0});
        return made;
    }();
    return clip;
}

// The white silhouette of a new robot fades from opaque to clear in a little over half a second.
engine::AnimationClipPtr RobotAppearClip() {
    static const engine::AnimationClipPtr clip = [] {
        auto appear = std::make_shared<engine::AnimationClip>();
        appear->name = "appear";
        appear->length = 0.6f;
        appear->curves.push_back({"", engine::AnimatedProperty::COLOR_A, {{0, 1}, {0.6f, 0}}, false});
        return appear;
    }();
    return clip;
}

void BuildBaseSelectionFrameEffect(SceneObject& root) {
    AddSprite(root, CatalogueSprite("baseSelectionFrame", "Textures/UI/BaseSelectionFrame"));
    root.AddComponent<engine::Animation>()->clip = SelectionFlashClip();
    root.AddComponent<KillAfterAnimation>();
}

// A bug's burst: a flash that swells to about two tiles while it fades, in a third of a second;
// its clip's last event removes it.
engine::AnimationClipPtr BugBurstClip() {
    static const engine::AnimationClipPtr clip = [] {
        auto burst = std::make_shared<engine::AnimationClip>();
        burst->name = "burst";
        burst->length = 0.35f;
        using P = engine::AnimatedProperty;
        for (P scale : {P::SCALE_X, P::SCALE_Y})
            burst->curves.push_back({"", scale, {{0, 0.5f}, {0.12f, 1.6f}, {0.35f, 2.0f}}, false});
        burst->curves.push_back({"", P::COLOR_A, {{0, 1}, {0.12f, 1}, {0.35f, 0}}, false});
        burst->events.push_back({0.35f, "KillThisObject", "", 0});
        return burst;
    }();
    return clip;
}

void BuildBugExplosion(SceneObject& root) {
    AddSprite(root, CatalogueSprite("bugExplosion", "Textures/VFX/BugExplosion"));
    root.AddComponent<engine::Animation>()->clip = BugBurstClip();
    root.AddComponent<KillAfterAnimation>();
}

// The marker of a tap on the map: a ring that grows to its full 1.5 units while it fades, gone
// after half a second by its timer.
void BuildTapMarker(SceneObject& root) {
    static const engine::AnimationClipPtr clip = [] {
        auto ring = std::make_shared<engine::AnimationClip>();
        ring->name = "ring";
        ring->length = 0.45f;
        using P = engine::AnimatedProperty;
        for (P scale : {P::SCALE_X, P::SCALE_Y})
            ring->curves.push_back({"", scale, {{0, 0.35f}, {0.2f, 0.85f}, {0.45f, 1.0f}}, false});
        ring->curves.push_back({"", P::COLOR_A, {{0, 1}, {0.15f, 0.9f}, {0.45f, 0}}, false});
        return ring;
    }();
    AddSprite(root, CatalogueSprite("tapMarker", "Textures/VFX/TapMarker"));
    root.AddComponent<engine::Animation>()->clip = clip;
    root.AddComponent<KillAfterTimer>()->seconds = 0.5f;
}

// Which movement each kind drives with: loaders and miners are trucks (they stop to turn, which
// keeps a laden robot on its line), builders and defenders go on wheels (tighter turns the
// faster they go), and the fighter flies (a steady turn while it keeps flying).
MainRobotMovement* AddRobotMovement(SceneObject& root, int botID) {
    switch (botID) {
        case 2: return root.AddComponent<FlyingMovement>();
        case 3:
        case 4: return root.AddComponent<WheeledMovement>();
        default: return root.AddComponent<TruckMovement>();
    }
}

// A robot of the kind around its logic component (added by the caller): the kind's normal
// sprite, its movement wired both ways, and the hidden white silhouette with its "appear" clip.
// The base that places the robot sets its depth. Missing sprites leave empty renderers.
void BuildRobot(SceneObject& root, int botID, MainRobotScript* logic) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    AddSprite(root, catalogue ? catalogue->GetSpriteForThisBotID(botID) : nullptr);
    MainRobotMovement* movement = AddRobotMovement(root, botID);
    movement->thisMainRobotScript = logic;
    logic->thisRobotMainMovement = movement;
    logic->robotTypeID = botID;
    const std::string kind = PrefabsAndTextures::GetRobotString(botID);
    SceneObject* white = root.world().CreateObject("White", &root);
    // Just in front of the robot's own sprite.
    white->transform().SetLocalPosition({0, 0, -0.001f});
    AddSprite(*white, CatalogueSprite(kind + "spriteWhite", "Textures/Robots/" + kind + "White"));
    auto* flash = white->AddComponent<engine::Animation>();
    flash->playAutomatically = false;
    flash->AddClip(RobotAppearClip());
    white->SetActive(false);
    logic->whiteObject = white;
    logic->whiteObjectAnimation = flash;
}

// --- Traps and their bursts ----------------------------------------------------------------------

// A trap of the kind: its picture turns about its centre on the foundation, drawn under the bugs
// that bite it (they share its depth), and its own burst goes off with the common explosion.
template <class Kind>
void BuildTrap(SceneObject& root, const std::string& picture, const std::string& burstPath) {
    AddSprite(root, CatalogueSprite("sprite" + picture, "Textures/Traps/" + picture))->sortingOrder = -1;
    root.AddComponent<Kind>()->kindBurstPrefabPath = burstPath;
}

// How each kind's burst shows: its picture's size over time, its fade, and its depth against the
// trap's (positive: behind the bugs, on the ground; negative: over them).
struct TrapBurstLook {
    const char* picture;
    float depthOffset;
    std::vector<engine::Keyframe> scale;
    std::vector<engine::Keyframe> alpha;
};

const std::array<TrapBurstLook, 3>& TrapBurstLooks() {
    static const std::array<TrapBurstLook, 3> kLooks{{
        // Ice: frost settles on the ground round the trap, lies there a while and thaws away.
        {"IceTrapBurst", 0.05f, {{0, 0.6f}, {0.15f, 1.0f}}, {{0, 0.9f}, {2.0f, 0.9f}, {3.0f, 0}}},
        // Fire: a flash of flame that swells to about six tiles across and dies.
        {"FireTrapBurst", -0.3f, {{0, 0.5f}, {0.2f, 2.5f}, {0.5f, 3.0f}}, {{0, 1}, {0.2f, 1}, {0.5f, 0}}},
        // Shield: the shield's cells flare outward once and fade.
        {"ShieldTrapBurst",
         -0.3f,
         {{0, 0.6f}, {0.25f, 2.2f}, {0.6f, 2.6f}},
         {{0, 0}, {0.05f, 1}, {0.2f, 1}, {0.6f, 0}}},
    }};
    return kLooks;
}

// The clip plays on the picture, a child of the burst; its last key ends the burst.
void BuildTrapBurst(SceneObject& root, const TrapBurstLook& look) {
    SceneObject* sprite = root.world().CreateObject("Sprite", &root);
    sprite->transform().SetLocalPosition({0, 0, look.depthOffset});
    const std::string picture = look.picture;
    AddSprite(*sprite, CatalogueSprite("sprite" + picture, "Textures/VFX/" + picture));
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "burst";
    clip->length = std::max(look.scale.back().time, look.alpha.back().time);
    using P = engine::AnimatedProperty;
    for (P axis : {P::SCALE_X, P::SCALE_Y}) clip->curves.push_back({"Sprite", axis, look.scale, false});
    clip->curves.push_back({"Sprite", P::COLOR_A, look.alpha, false});
    clip->events.push_back({clip->length, "KillThisObject", "", 0});
    root.AddComponent<engine::Animation>()->clip = clip;
    root.AddComponent<KillAfterAnimation>();
}

void RegisterTrapTemplates(engine::TemplateRegistry& registry) {
    registry.Register("Prefabs/Traps/IceTrap", [](SceneObject& root) {
        BuildTrap<IceTrap>(root, "IceTrap", "Prefabs/VFX/IceTrapBurst");
    });
    registry.Register("Prefabs/Traps/FireTrap", [](SceneObject& root) {
        BuildTrap<FireTrap>(root, "FireTrap", "Prefabs/VFX/FireTrapBurst");
    });
    registry.Register("Prefabs/Traps/ShieldTrap", [](SceneObject& root) {
        BuildTrap<ShieldTrap>(root, "ShieldTrap", "Prefabs/VFX/ShieldTrapBurst");
    });
    for (const TrapBurstLook& look : TrapBurstLooks())
        registry.Register(std::string("Prefabs/VFX/") + look.picture,
                          [&look](SceneObject& root) { BuildTrapBurst(root, look); });
}

// --- end of traps ----------------------------------------------------------------------------------

// --- Containers: the plain crate, the locked strongbox and the reward text -------------------

// Depths of a container's parts in front of its own sprite, and its tap area, which is a little
// larger than the 0.76-tile body so that a finger finds it.
constexpr float kBracketsZ = -0.01f;
constexpr float kLockZ = -0.02f;
constexpr float kBarZ = -0.03f;
constexpr engine::Vector2 kContainerTapSize{1.2f, 1.2f};
// The strongbox's padlock hangs on its front; the damage bar (1.9 x 0.3 in its own units, see
// Container2) sits under the box at half size.
constexpr engine::Vector3 kLockPosition{0, -0.16f, kLockZ};
constexpr engine::Vector3 kBarPosition{0, -0.56f, kBarZ};
constexpr float kBarScale = 0.5f;

// An opened container fades out in 1.5 s, before it goes 2 s after the tap.
engine::AnimationClipPtr ContainerAlphaFadeClip() {
    static const engine::AnimationClipPtr clip = [] {
        auto fade = std::make_shared<engine::AnimationClip>();
        fade->name = ContainerBase::kFadeClipName;
        fade->length = 1.5f;
        fade->curves.push_back({"", engine::AnimatedProperty::COLOR_A, {{0, 1}, {1.5f, 0}}, false});
        return fade;
    }();
    return clip;
}

// What both kinds carry: the closed sprite, the fade, the tap area and the bracket highlight.
void BuildContainerParts(SceneObject& root, ContainerBase& container, const char* closedName,
                         const char* closedPath) {
    container.containerSpriteRenderer = AddSprite(root, CatalogueSprite(closedName, closedPath));
    auto* animation = root.AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    animation->AddClip(ContainerAlphaFadeClip());
    container.spriteAnimation = animation;
    auto* area = root.AddComponent<engine::TouchArea>();
    area->size = kContainerTapSize;
    container.collider1 = area;
    SceneObject* highlight = root.world().CreateObject("Brackets", &root);
    highlight->transform().SetLocalPosition({0, 0, kBracketsZ});
    AddSprite(*highlight, CatalogueSprite("containerBrackets", "Textures/Containers/ContainerBrackets"));
    container.brackets = highlight;
}

void BuildContainer(SceneObject& root) {
    auto* container = root.AddComponent<Container>();
    BuildContainerParts(root, *container, "containerSpriteClosed", "Textures/Containers/ContainerClosed");
    AddSignToContainer(root);
}

void BuildContainer2(SceneObject& root) {
    auto* container = root.AddComponent<Container2>();
    BuildContainerParts(root, *container, "containerSpriteClosed2", "Textures/Containers/ContainerClosed2");
    SceneObject* lock = root.world().CreateObject("Lock", &root);
    lock->transform().SetLocalPosition(kLockPosition);
    AddSprite(*lock, CatalogueSprite("containerLock", "Textures/Containers/ContainerLock"));
    container->lockObject = lock;
    SceneObject* bar = root.world().CreateObject("ProgressBar", &root);
    bar->transform().SetLocalPosition(kBarPosition);
    bar->transform().SetLocalScale({kBarScale, kBarScale, 1});
    AddSprite(*bar, CatalogueSprite("containerBar", "Textures/Containers/ContainerBar"));
    container->progerssBar = bar;
    SceneObject* slider = root.world().CreateObject("Slider", bar);
    // Nothing broken yet: no width, at the bar's left end.
    slider->transform().SetLocalPosition({-Container2::kBarWidth * 0.5f, 0, Container2::kSliderZ});
    slider->transform().SetLocalScale({0, Container2::kBarHeight, 1});
    AddSprite(*slider, CatalogueSprite("containerBarFill", "Textures/Containers/ContainerBarFill"));
    container->progressBarSlider = slider;
    AddSignToContainer2(root);
    container->ShowContainerFeaturesDependingOnWhetherItIsLocked();
}

// The amount about half a tile high with the resource's icon on its left, on a holder that its
// ContainerRewardText moves up and down.
void BuildContainerReward(SceneObject& root) {
    auto* reward = root.AddComponent<ContainerRewardText>();
    engine::World& world = root.world();
    SceneObject* holder = world.CreateObject("Holder", &root);
    reward->spriteAndTextObjectHolderTransform = holder;
    auto icon = [&](const char* name, const char* spriteName, const char* path) {
        SceneObject* object = world.CreateObject(name, holder);
        object->transform().SetLocalPosition({-0.32f, 0, 0});
        object->transform().SetLocalScale({0.55f, 0.55f, 1});
        AddSprite(*object, CatalogueSprite(spriteName, path));
        return object;
    };
    reward->oreSpriteObject = icon("OreIcon", "oreIcon", "Textures/UI/OreIcon");
    reward->energySpriteObject = icon("EnergyIcon", "energyIcon", "Textures/UI/EnergyIcon");
    reward->textMeshPro =
        ui::AddText(world, "Text", holder, {-0.02f, 0, 0}, 0.5f, engine::TextAnchor::MIDDLE_LEFT);
}

// --- end of containers ---------------------------------------------------------------------------

// --- Turrets: cannon, rocket launcher, generators, shells, rockets and their explosions ----------

// The barrel kicks back along its length by a seventh of a tile and eases back, on the barrel's
// node below the turning holder, so the kick follows the aim.
engine::AnimationClipPtr CannonRecoilClip() {
    static const engine::AnimationClipPtr clip = [] {
        auto recoil = std::make_shared<engine::AnimationClip>();
        recoil->name = ShootingTurret::kRecoilClipName;
        recoil->length = 0.3f;
        recoil->curves.push_back(
            {"", engine::AnimatedProperty::POSITION_Y, {{0, 0}, {0.04f, -0.14f}, {0.3f, 0}}, false});
        return recoil;
    }();
    return clip;
}

// The label of the kind's level under the pad, where the build bar was before the turret stood
// (a turret is never damaged, so the bar does not come back): light, as the base's name, on the
// steel ground around the pad.
void AddTurretLevelLabel(SceneObject& root, Turret& turret) {
    engine::TextField* label =
        ui::AddText(root.world(), "Level", &root, {0, -kTurretFoundationBarBelow, -0.02f}, 0.42f,
                    engine::TextAnchor::MIDDLE_CENTER);
    label->SetColor({1, 1, 1, 1});
    turret.levelText = label;
}

// A shooting turret's parts: the holder that turns and, on it, the barrel picture with its
// recoil. The turret's logic is the caller's.
struct TurretParts {
    SceneObject* holder;
    engine::SpriteRenderer* barrel;
    engine::Animation* recoil;
};

TurretParts BuildShootingTurretParts(SceneObject& root, engine::SpritePtr idle) {
    SceneObject* holder = root.world().CreateObject("RotationHolder", &root);
    SceneObject* barrel = root.world().CreateObject("Barrel", holder);
    auto* picture = AddSprite(*barrel, std::move(idle));
    auto* recoil = barrel->AddComponent<engine::Animation>();
    recoil->playAutomatically = false;
    recoil->AddClip(CannonRecoilClip());
    return {holder, picture, recoil};
}

void BuildCannon(SceneObject& root) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    TurretParts parts =
        BuildShootingTurretParts(root, catalogue ? catalogue->GetCannonSprite(false) : nullptr);
    auto* cannon = root.AddComponent<Cannon>();
    cannon->cannonRotationHolderTransform = parts.holder;
    cannon->cannonSpriteRenderer = parts.barrel;
    cannon->recoilAnimator = parts.recoil;
    AddTurretLevelLabel(root, *cannon);
}

void BuildRocketLauncher(SceneObject& root) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    TurretParts parts =
        BuildShootingTurretParts(root, catalogue ? catalogue->GetRocketLauncherSprite(false) : nullptr);
    auto* launcher = root.AddComponent<RocketLauncher>();
    launcher->rocketLauncherRotationHolderTransform = parts.holder;
    launcher->rocketLaucnherSpriteRenderer = parts.barrel;
    launcher->recoilAnimator = parts.recoil;
    AddTurretLevelLabel(root, *launcher);
}

// A generator's machine with its progress ring just in front of it; the ring's colour here is
// the one each cycle fades in (white: the picture's own colours).
template <class Generator>
void BuildGenerator(SceneObject& root, int kind, const std::string& ringName) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    AddSprite(root, catalogue ? catalogue->GetTurretSpritebasedOnTurretID(kind) : nullptr);
    SceneObject* ring = root.world().CreateObject("Progress", &root);
    ring->transform().SetLocalPosition({0, 0, -0.01f});
    auto* progress = AddSprite(*ring, CatalogueSprite(ringName, "Textures/Turrets/" + ringName));
    progress->SetColor({1, 1, 1, 1});
    auto* generator = root.AddComponent<Generator>();
    generator->progressSpriteRenderer = progress;
    AddTurretLevelLabel(root, *generator);
}

// Over the foundation at equal depth, so a shell leaving the muzzle is not hidden by the pad.
void BuildBullet(SceneObject& root) {
    AddSprite(root, CatalogueSprite("cannonShell", "Textures/Turrets/Bullet"))->sortingOrder = 1;
    root.AddComponent<Bullet>();
}

// The exhaust flickers: it stretches and shrinks a few times a second.
engine::AnimationClipPtr RocketTrailFlickerClip() {
    static const engine::AnimationClipPtr clip = [] {
        auto flicker = std::make_shared<engine::AnimationClip>();
        flicker->name = "flicker";
        flicker->length = 0.18f;
        flicker->wrapMode = engine::WrapMode::LOOP;
        flicker->curves.push_back(
            {"", engine::AnimatedProperty::SCALE_Y, {{0, 1}, {0.09f, 0.75f}, {0.18f, 1}}, false});
        return flicker;
    }();
    return clip;
}

// The rocket faces up at rotation 0; its exhaust hangs from the nozzle, drawn under it. The
// flicker scales a node at the nozzle, so the flame stays attached as it stretches.
void BuildRocket(SceneObject& root) {
    AddSprite(root, CatalogueSprite("rocket", "Textures/Turrets/Rocket"));
    SceneObject* nozzle = root.world().CreateObject("Nozzle", &root);
    nozzle->transform().SetLocalPosition({0, -0.31f, 0.01f});
    nozzle->AddComponent<engine::Animation>()->clip = RocketTrailFlickerClip();
    SceneObject* trail = root.world().CreateObject("Trail", nozzle);
    // The picture is a tile long; its top edge is the flame's root.
    trail->transform().SetLocalPosition({0, -0.5f, 0});
    AddSprite(*trail, CatalogueSprite("rocketTrail", "Textures/Turrets/RocketTrail"));
    root.AddComponent<Rocket>();
}

// A burst that swells from 'from' to 'to' times its picture while it fades over 'seconds', and
// its clip's last event removes it.
engine::AnimationClipPtr SwellAndFadeClip(const char* name, float seconds, float from, float peak, float to) {
    auto burst = std::make_shared<engine::AnimationClip>();
    burst->name = name;
    burst->length = seconds;
    using P = engine::AnimatedProperty;
    for (P scale : {P::SCALE_X, P::SCALE_Y})
        burst->curves.push_back({"", scale, {{0, from}, {seconds * 0.3f, peak}, {seconds, to}}, false});
    burst->curves.push_back({"", P::COLOR_A, {{0, 1}, {seconds * 0.35f, 1}, {seconds, 0}}, false});
    burst->events.push_back({seconds, "KillThisObject", "", 0});
    return burst;
}

// A rocket's fireball: one tile at first, about three at the end of half a second, a hint of the
// blast's reach.
void BuildRocketExplosion(SceneObject& root) {
    static const engine::AnimationClipPtr clip = SwellAndFadeClip("burst", 0.5f, 0.6f, 2.2f, 3.0f);
    AddSprite(root, CatalogueSprite("rocketExplosion", "Textures/VFX/RocketExplosion"));
    root.AddComponent<engine::Animation>()->clip = clip;
    root.AddComponent<KillAfterAnimation>();
}

// The blast of a base, trap or turret: a two-tile picture swelling over about four tiles, slower
// than a rocket's.
void BuildBaseDestruction(SceneObject& root) {
    static const engine::AnimationClipPtr clip = SwellAndFadeClip("blast", 0.9f, 0.5f, 1.7f, 2.2f);
    AddSprite(root, CatalogueSprite("baseExplosion", "Textures/VFX/BaseExplosion"));
    root.AddComponent<engine::Animation>()->clip = clip;
    root.AddComponent<KillAfterAnimation>();
}

void RegisterTurretTemplates(engine::TemplateRegistry& registry) {
    registry.Register("Prefabs/Turrets/CannonPrefab", BuildCannon);
    registry.Register("Prefabs/Turrets/RocketLauncherPrefab", BuildRocketLauncher);
    registry.Register("Prefabs/Turrets/OreGeneratorPrefab", [](SceneObject& root) {
        BuildGenerator<OreGenerator>(root, OreGenerator::kKind, "OreGeneratorProgress");
    });
    registry.Register("Prefabs/Turrets/EnergyGeneratorPrefab", [](SceneObject& root) {
        BuildGenerator<EnergyGenerator>(root, EnergyGenerator::kKind, "EnergyGeneratorProgress");
    });
    registry.Register("Prefabs/Turrets/BulletPrefab", BuildBullet);
    registry.Register("Prefabs/Turrets/RocketPrefab", BuildRocket);
    registry.Register("Prefabs/VFX/RocketExplosionPrefab", BuildRocketExplosion);
    registry.Register("Prefabs/VFX/BaseDestructionPrefab", BuildBaseDestruction);
}

// --- end of turrets ------------------------------------------------------------------------------

void BuildNothing(SceneObject&) {}

}  // namespace

std::vector<std::string> AllCatalogueTemplatePaths() {
    std::vector<std::string> paths{
        "Prefabs/Base/BasePrefab",
        "Prefabs/Ore/OrePrefab",
        "Prefabs/Turrets/TurretFoundationPrefab",
        "Prefabs/Traps/TrapFoundationPrefab",
        "Prefabs/Turrets/CannonPrefab",
        "Prefabs/Turrets/RocketLauncherPrefab",
        "Prefabs/Turrets/OreGeneratorPrefab",
        "Prefabs/Turrets/EnergyGeneratorPrefab",
        "Prefabs/Traps/IceTrap",
        "Prefabs/Traps/FireTrap",
        "Prefabs/Traps/ShieldTrap",
        "Prefabs/Turrets/BulletPrefab",
        "Prefabs/Turrets/RocketPrefab",
        "Prefabs/Containers/ContainerPrefab",
        "Prefabs/Containers/Container2Prefab",
        "Prefabs/UI/ContainerReward",
        "Prefabs/UI/DamageTextPrefab",
        "Prefabs/CloudSquarePrefab",
        "Prefabs/VFX/BaseSelectionFrameEffectPrefab",
        "Prefabs/VFX/ScrenTapEffectPrefab",
        "Prefabs/VFX/BaseDestructionPrefab",
        "Prefabs/VFX/RocketExplosionPrefab",
        "Prefabs/VFX/BugExplosionPrefab",
        "Prefabs/UI/BuildPricePopUpPrefab",
        "Prefabs/UI/BuildPriceTurretPopUpPrefab",
        "Prefabs/UI/BuildPriceTrapPopUpPrefab",
        "Prefabs/MenuButtons/ButtonPrefab",
    };
    for (int bot = 0; bot < 5; ++bot)
        paths.push_back("Prefabs/Robots/" + PrefabsAndTextures::GetRobotString(bot) + "Prefab");
    for (const BugKind& kind : kBugKinds)
        paths.push_back("Prefabs/Bugs/Bug" + std::to_string(kind.bugID) + "Prefab");
    for (int plant = 1; plant <= kPlantKinds; ++plant)
        paths.push_back("Prefabs/Plants/Plant" + std::to_string(plant) + "Prefab");
    for (int level = 1; level <= 5; ++level)
        paths.push_back("Prefabs/MenuButtons/ButtonBackroundPrefab" + std::to_string(level));
    for (int number = 1; number <= 6; ++number)
        paths.push_back("Prefabs/Tutorial/Tutorial0" + std::to_string(number));
    return paths;
}

void RegisterGameTemplates(engine::TemplateRegistry& registry) {
    // Kinds whose behaviour comes later start as bare objects at their paths.
    for (const std::string& path : AllCatalogueTemplatePaths()) registry.Register(path, BuildNothing);

    registry.Register("Prefabs/Base/BasePrefab", BuildBase);
    registry.Register("Prefabs/Turrets/TurretFoundationPrefab", BuildTurretFoundation);
    registry.Register("Prefabs/Traps/TrapFoundationPrefab", BuildTrapFoundation);
    registry.Register("Prefabs/Ore/OrePrefab", BuildOre);
    registry.Register("Prefabs/CloudSquarePrefab", BuildCloudSquare);
    registry.Register("Prefabs/UI/DamageTextPrefab", BuildDamageText);
    registry.Register("Prefabs/VFX/BaseSelectionFrameEffectPrefab", BuildBaseSelectionFrameEffect);
    registry.Register("Prefabs/VFX/BugExplosionPrefab", BuildBugExplosion);
    registry.Register("Prefabs/VFX/ScrenTapEffectPrefab", BuildTapMarker);
    // Containers.
    registry.Register("Prefabs/Containers/ContainerPrefab", BuildContainer);
    registry.Register("Prefabs/Containers/Container2Prefab", BuildContainer2);
    registry.Register("Prefabs/UI/ContainerReward", BuildContainerReward);
    registry.Register("Prefabs/Robots/LoaderPrefab",
                      [](SceneObject& root) { BuildRobot(root, 0, root.AddComponent<LoaderScript>()); });
    registry.Register("Prefabs/Robots/MinerPrefab",
                      [](SceneObject& root) { BuildRobot(root, 1, root.AddComponent<MinerScript>()); });
    registry.Register("Prefabs/Robots/FighterPrefab",
                      [](SceneObject& root) { BuildRobot(root, 2, root.AddComponent<FighterScript>()); });
    registry.Register("Prefabs/Robots/DefenderPrefab",
                      [](SceneObject& root) { BuildRobot(root, 3, root.AddComponent<DefenderScript>()); });
    registry.Register("Prefabs/Robots/BuilderPrefab",
                      [](SceneObject& root) { BuildRobot(root, 4, root.AddComponent<BuilderScript>()); });
    for (int plant = 1; plant <= kPlantKinds; ++plant)
        registry.Register("Prefabs/Plants/Plant" + std::to_string(plant) + "Prefab",
                          [plant](SceneObject& root) { BuildPlant(root, plant); });
    for (const BugKind& kind : kBugKinds)
        registry.Register("Prefabs/Bugs/Bug" + std::to_string(kind.bugID) + "Prefab",
                          [&kind](SceneObject& root) { BuildBug(root, kind); });
    RegisterTrapTemplates(registry);
    RegisterTurretTemplates(registry);

    // Build menus: the price bubbles.
    registry.Register("Prefabs/UI/BuildPricePopUpPrefab", BuildPriceBubble<BuildPricePopUp>);
    registry.Register("Prefabs/UI/BuildPriceTurretPopUpPrefab", BuildPriceBubble<BuildTurretPrice>);
    registry.Register("Prefabs/UI/BuildPriceTrapPopUpPrefab", BuildPriceBubble<BuiltTrapPrice>);

    // The off-screen signs of bases, bugs and containers.
    RegisterSignTemplates(registry);
}

}  // namespace game
