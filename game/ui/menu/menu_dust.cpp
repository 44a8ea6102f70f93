#include "game/ui/menu/menu_dust.h"

#include <cmath>

#include "engine/time.h"
#include "game/core/names_holder.h"
#include "game/ui/battle/build_menu_building.h"
#include "game/ui/battle/ui_building.h"

namespace game {
namespace {

// The specks rise through a band a little taller than the view, across the widest window.
constexpr float kBandHeight = 32, kBandWidth = 40;
// In front of the backdrops, behind every plate.
constexpr float kDustZ = 0.3f;
constexpr float kGoldenAngle = 2.39996323f;

}  // namespace

void MenuDust::Update() {
    time_ += engine::Time::unscaledDeltaTime();
    for (std::size_t i = 0; i < specks_.size(); ++i) {
        engine::SpriteRenderer* speck = specks_[i].Get();
        if (!speck) continue;
        const float k = static_cast<float>(i);
        // Each speck: its own column, speed, sway and phase, spread by the golden angle.
        const float column = std::fmod(k * kGoldenAngle * 7.3f, kBandWidth) - kBandWidth / 2;
        const float speed = 0.35f + 0.25f * std::fmod(k * 0.618034f, 1.0f);
        const float y = std::fmod(k * 3.7f + time_ * speed, kBandHeight) - kBandHeight / 2;
        const float sway = 0.6f * std::sin(time_ * 0.4f + k * kGoldenAngle);
        speck->transform().SetLocalPosition({column + sway, y, kDustZ});
        const float glow = 0.25f + 0.2f * std::sin(time_ * 0.9f + k);
        speck->SetColor({1, 0.95f, 0.8f, glow});
    }
}

engine::SceneObject* BuildMenuDust(engine::World& world, engine::SceneObject* holder, NamesHolder& names) {
    engine::SceneObject* dust = world.CreateObject("MenuDustParticles", holder);
    auto* component = dust->AddComponent<MenuDust>();
    for (int i = 0; i < MenuDust::kSpecks; ++i) {
        engine::SpriteRenderer* speck =
            ui::AddSpriteObject(world, "Speck", dust, "Textures/UI/Menu/Dust", {0, 0, kDustZ});
        ui::FitSprite(speck, 0.18f + 0.1f * static_cast<float>(i % 3));
        component->specks_.push_back(speck);
    }
    component->Update();
    dust->SetActive(false);
    names.menuDustParticles = dust;
    return dust;
}

}  // namespace game
