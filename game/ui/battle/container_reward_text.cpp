/*
 * Creates a reward number and flies it by simple integration. ShowAt makes the object from its
 * template and passes the amount to Show, which sets the starting speed, draws the gravity and
 * picks colour and icon. Update does nothing until Show has run; from then on it moves the inner
 * holder, not the root, and destroys the whole object when its time is up.
 */
#include "game/ui/battle/container_reward_text.h"

#include <string>

#include "engine/random.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/registry_helpers.h"
#include "game/core/z_positions.h"

namespace game {
namespace {

// The number's flight: up at this speed, units per second, pulled back by a gravity drawn between
// the two, units per second squared.
constexpr float kStartSpeed = 5;
// Gravity lies between 4.5 and 6, so the number peaks about 2.8 to 2.1 units up (25 / 2g). After
// 1.5 s it is still about 2.4 to 0.75 units above its start.
constexpr float kLeastGravity = 4.5f;
constexpr float kGravitySpread = 1.5f;
// Ore's pale gold and energy's violet.
constexpr engine::Color kOreColor{0.98039216f, 0.87058824f, 0.5019608f, 1};
constexpr engine::Color kEnergyColor{0.827451f, 0.5411765f, 0.98039216f, 1};
// The text appears this far above the point it is shown for.
constexpr float kHeightAbove = 1;

}  // namespace

void ContainerRewardText::ShowOreContainerReward(int reward) { Show(reward, true); }

void ContainerRewardText::ShowEnergyContainerReward(int reward) { Show(reward, false); }

void ContainerRewardText::Show(int reward, bool ore) {
    yPos = 0;
    ySpeed = kStartSpeed;
    yAcceleration = -(engine::Random::Value() * kGravitySpread + kLeastGravity);
    if (engine::TextField* text = textMeshPro.Get()) {
        text->SetText(std::to_string(reward));
        text->SetColor(ore ? kOreColor : kEnergyColor);
    }
    // Both icons are set each time, so the result does not depend on which one the template leaves
    // on.
    if (engine::SceneObject* icon = oreSpriteObject.Get()) icon->SetActive(ore);
    if (engine::SceneObject* icon = energySpriteObject.Get()) icon->SetActive(!ore);
    // Releases Update, which also starts the lifetime count.
    isInitiated = true;
}

void ContainerRewardText::ShowAt(engine::Vector3 at, int reward, bool ore) {
    engine::World* world = engine::World::Current();
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* prefab = catalogue ? catalogue->GetContainerReweadPrefab() : nullptr;
    if (!world || !prefab) return;
    engine::SceneObject* made =
        world->Instantiate(*prefab, {at.x, at.y + kHeightAbove, ZPositions::damageTexts}, {},
                           RegistryHolder(&NamesHolder::battleScreenItemsHolder));
    auto* text = made ? made->GetComponent<ContainerRewardText>() : nullptr;
    if (!text) return;
    if (ore)
        text->ShowOreContainerReward(reward);
    else
        text->ShowEnergyContainerReward(reward);
}

void ContainerRewardText::Update() {
    if (!isInitiated) return;
    const float dt = engine::Time::deltaTime();
    // Speed changes before position, so each step already moves at the new speed.
    ySpeed += yAcceleration * dt;
    yPos += ySpeed * dt;
    if (engine::SceneObject* holder = spriteAndTextObjectHolderTransform.Get()) {
        // The holder keeps the sideways place it has in the template; just its height is driven.
        const engine::Vector3 local = holder->transform().localPosition();
        holder->transform().SetLocalPosition({local.x, yPos, 0});
    }
    destructionTimer += dt;
    if (destructionTimer > kLifetime) world().Destroy(&gameObject());
}

}  // namespace game
