#include "game/scene/sign_templates.h"

#include "engine/input/touch_area.h"
#include "engine/render/sprite_loader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/world.h"
#include "game/ui/battle/sign_script.h"
#include "game/ui/battle/sign_to_base.h"
#include "game/ui/battle/sign_to_container.h"
#include "game/ui/battle/sign_to_container2.h"
#include "game/ui/battle/sign_to_enemy.h"
#include "game/ui/battle/ui_building.h"

namespace game {
namespace {

using engine::SceneObject;

// A sign is a 1.5-unit pin at zoom 1 (its art is one unit), a tap target of 1.6 x 1.6 around
// it; its face is 0.69 units across, the name or picture on it just in front of the pin.
constexpr float kPinScale = 1.5f;
constexpr engine::Vector2 kSignTouchSize{1.6f, 1.6f};
constexpr float kFaceZ = -0.01f;
constexpr float kBaseNameEm = 0.5f;
constexpr engine::Color kFaceTextColor{0.12f, 0.14f, 0.19f, 1};
// The plain crate (1.2 units of art) on a container sign's square face.
constexpr float kCratePictureScale = 0.45f;

// The pin that turns toward the target, and the sign's tap area; the picture of the kind.
SignScript& BuildSignBody(SceneObject& root, const char* arrowPath) {
    auto* area = root.AddComponent<engine::TouchArea>();
    area->size = kSignTouchSize;
    auto* sign = root.AddComponent<SignScript>();
    engine::SpriteRenderer* arrow = ui::AddSpriteObject(root.world(), "Arrow", &root, arrowPath, {0, 0, 0});
    arrow->SetColor({1, 1, 1, 1});
    arrow->transform().SetLocalScale({kPinScale, kPinScale, 1});
    sign->spriteObject = &arrow->gameObject();
    return *sign;
}

void BuildBaseSign(SceneObject& root) {
    SignScript& sign = BuildSignBody(root, "Textures/UI/BaseSign");
    engine::TextField* name = ui::AddText(root.world(), "Text", &root, {0, 0, kFaceZ}, kBaseNameEm);
    name->SetColor(kFaceTextColor);
    sign.textObject = &name->gameObject();
}

void BuildBugSign(SceneObject& root) { BuildSignBody(root, "Textures/UI/SignToBug"); }

// The face's picture: the plain crate here; the locked container's sign picks its own.
void BuildContainerSign(SceneObject& root, const char* picturePath, float scale) {
    SignScript& sign = BuildSignBody(root, "Textures/UI/SignToContainer");
    engine::SpriteRenderer* picture =
        ui::AddSpriteObject(root.world(), "Picture", &root, picturePath, {0, 0, kFaceZ});
    picture->SetColor({1, 1, 1, 1});
    picture->transform().SetLocalScale({scale, scale, 1});
    sign.spriteObject2 = &picture->gameObject();
}

template <class Sign>
void AddSign(SceneObject& root, const char* signPath) {
    root.AddComponent<Sign>()->signPrefab = root.world().templates().Find(signPath);
}

}  // namespace

void RegisterSignTemplates(engine::TemplateRegistry& registry) {
    registry.Register(kSignToBasePrefab, BuildBaseSign);
    registry.Register(kSignToBugPrefab, BuildBugSign);
    registry.Register(kSignToContainerPrefab, [](SceneObject& root) {
        BuildContainerSign(root, "Textures/Containers/ContainerClosed", kCratePictureScale);
    });
    registry.Register(kSignToContainer2Prefab, [](SceneObject& root) {
        BuildContainerSign(root, "Textures/UI/LockSign", SignToContainer2::kLockPictureScale.x);
    });
}

void AddSignToBase(SceneObject& root) { AddSign<SignToBase>(root, kSignToBasePrefab); }
void AddSignToEnemy(SceneObject& root) { AddSign<SignToEnemy>(root, kSignToBugPrefab); }
void AddSignToContainer(SceneObject& root) { AddSign<SignToContainer>(root, kSignToContainerPrefab); }
void AddSignToContainer2(SceneObject& root) { AddSign<SignToContainer2>(root, kSignToContainer2Prefab); }

}  // namespace game
