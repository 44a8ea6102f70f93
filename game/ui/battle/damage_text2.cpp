/*
 * Spawns a damage number over a victim and moves it until its lifetime ends. ShowAbove places the
 * object and starts it through ShowThisTextDamage; Update then shifts the text inside the object,
 * so the offsets count from the spawn point and do not follow the victim.
 */
#include "game/ui/battle/damage_text2.h"

#include <string>

#include "engine/random.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/registry_helpers.h"
#include "game/core/z_positions.h"

namespace game {

void DamageText2::ShowThisTextDamage(int damage, engine::Color color) {
    xPos = 0;
    // Sideways at a random speed between -1 and 1.
    xSpeed = (engine::Random::Value() - 0.5f) * 2;
    xAcceleration = 0;
    yPos = 0;
    // Up at 3, pulled back by a gravity between 4 and 5.5.
    ySpeed = 3;
    // The peak is 9 / 2g, about 1.1 units at gravity 4 and 0.8 at 5.5. The number is back at its
    // starting height after 1.5 s or 1.1 s, so strong draws end below it.
    yAcceleration = engine::Random::Value() * -1.5f - 4;
    if (engine::TextField* text = textMeshPro.Get()) {
        text->SetText(std::to_string(damage));
        text->SetColor(color);
    }
}

void DamageText2::Update() {
    float dt = engine::Time::deltaTime();
    xSpeed += xAcceleration * dt;
    xPos += xSpeed * dt;
    ySpeed += yAcceleration * dt;
    yPos += ySpeed * dt;
    if (engine::SceneObject* text = textObjectTransform.Get())
        text->transform().SetLocalPosition({xPos, yPos, 0});
    destructionTimer += dt;
    if (destructionTimer > kLifetime) world().Destroy(&gameObject());
}

void DamageText2::ShowAbove(const engine::Component& victim, float height, int taken, engine::Color color) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* prefab = catalogue ? catalogue->GetDamageTextPrefab() : nullptr;
    if (!prefab) return;
    engine::Vector3 here = victim.transform().position();
    engine::SceneObject* text =
        victim.world().Instantiate(*prefab, {here.x, here.y + height, ZPositions::damageTexts}, {},
                                   RegistryHolder(&NamesHolder::battleScreenItemsHolder));
    // The sign is turned here: 12 hit points taken show as -12.
    if (auto* number = text ? text->GetComponent<DamageText2>() : nullptr)
        number->ShowThisTextDamage(-taken, color);
}

}  // namespace game
