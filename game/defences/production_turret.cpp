/*
 * Runs the production cycle: Update adds up frame time, fades the progress picture in, and after
 * each full period pays out and starts again. The derived kind supplies the table index and
 * chooses between ore and energy.
 */
#include "game/defences/production_turret.h"

#include <algorithm>
#include <cstddef>

#include "engine/time.h"
#include "game/core/battle_data.h"
#include "game/core/turret_data.h"
#include "game/ui/battle/container_reward_text.h"

namespace game {

void ProductionTurret::Initiate() {
    Turret::Initiate();
    productionTimer = 0;
    if (const engine::SpriteRenderer* progress = progressSpriteRenderer.Get()) color1 = progress->color();
}

void ProductionTurret::Update() {
    auto kind = static_cast<std::size_t>(Kind());
    float period = TurretData::secondsPerShot[kind];
    productionTimer += engine::Time::deltaTime();
    if (engine::SpriteRenderer* progress = progressSpriteRenderer.Get()) {
        engine::Color faded = color1;
        // Halfway through a 9 second period, at 4.5, the alpha is 0.5.
        faded.a = std::clamp(productionTimer / period, 0.0f, 1.0f);
        progress->SetColor(faded);
    }
    if (!(productionTimer > period)) return;
    // Reset to zero, not reduced by the period, so a long frame pays once and its excess time is
    // dropped.
    productionTimer = 0;
    BattleData* battle = BattleData::Instance();
    if (!battle) return;
    const auto& output = TurretData::turretAttack[kind];
    // Keeps the index inside the table; an ore generator at level 2 yields 3.
    int level = std::clamp(battle->turretLevel[kind], 0, static_cast<int>(output.size()) - 1);
    int reward = output[static_cast<std::size_t>(level)];
    ContainerRewardText::ShowAt(thisPositionV3, reward, MakesOre());
    if (MakesOre())
        battle->AddOre(reward);
    else
        battle->AddEnergy(reward);
}

}  // namespace game
