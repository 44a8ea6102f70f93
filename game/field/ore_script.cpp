/*
 * Runs an ore deposit through its cycle of being mined, standing empty and refilling. Taking ore
 * lowers the stock and refreshes the stage, and a stock of 0 is what lets the per-frame update
 * count toward a refill. The refill goes through the same stage refresh, so the sprite and the
 * stage event follow both directions of change.
 */
#include "game/field/ore_script.h"

#include <algorithm>
#include <vector>

#include "engine/random.h"
#include "engine/time.h"
#include "game/core/battle_events.h"
#include "game/core/prefabs_and_textures.h"
#include "game/fog/cloud_cell_lookup.h"

namespace game {
namespace {
constexpr int kEmptyStage = 3;
}

void OreScript::Awake() {
    stage = 0;
    oreIsDiscovered = ReturnTrueIfOreShouldBeDiscovered();
    timeIntervalInSecondsAfterWitchEmpryOreWillGainSomeOre = NewRefillPause();
    timer = 0;
}

int OreScript::NewRefillPause() {
    // A draw of 0.5 gives 0.5 * 360 + 30 = 210 seconds.
    int pause = static_cast<int>(engine::Random::Value() * 360 + 30);
    // The engine's uniform value includes 1; keep the pause below 390 as a draw from [0, 1) would.
    return pause > 389 ? 389 : pause;
}

int OreScript::NewRefillAmount() {
    int amount = static_cast<int>(engine::Random::Value() * 6 + 3);
    // As above: a draw of exactly 1 still gives at most 8.
    return amount > 8 ? 8 : amount;
}

bool OreScript::ReturnTrueIfOreShouldBeDiscovered() const {
    return PointIsOutOfFullCloud(transform().position());
}

int OreScript::GiveOreIfPossible(int amountThatIsAsked) {
    const int given = std::min(amountThatIsAsked, currentOre);
    // The floor matters when more is asked than is left: with 5 units and a request for 8, 5 are
    // given and the stock stops at 0 instead of -3.
    currentOre = std::max(0, currentOre - amountThatIsAsked);
    if (given > 0) ChangeSprite();
    return given;
}

void OreScript::ChangeSprite() {
    const int before = stage;
    // Tested from the emptiest stage up, which needs the stage 2 threshold to be no higher than
    // the stage 1 threshold. With thresholds 10 and 20, 8 units show stage 2 and 15 show stage 1;
    // 20 or more leave the stage as it was.
    if (currentOre == 0)
        stage = kEmptyStage;
    else if (currentOre < oreToStage2From1)
        stage = 2;
    else if (currentOre < oreToStage1From0)
        stage = 1;
    if (engine::SpriteRenderer* renderer = thisSpriteRenderer.Get())
        if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance())
            renderer->SetSprite(catalogue->GetOreSpriteOfThisStage(stage));
    // Announced only on a change, so takes within one stage send nothing.
    if (stage != before)
        BattleEvents::Emit("oreStageChanged",
                           {{"column", thisOreColumn}, {"row", thisOreRow}, {"stage", stage}});
}

void OreScript::Update() {
    if (currentOre != 0) return;
    timer += engine::Time::deltaTime();
    if (timer <= static_cast<float>(timeIntervalInSecondsAfterWitchEmpryOreWillGainSomeOre)) return;
    // A new pause is drawn and the timer cleared here, so the next time the deposit runs empty it
    // waits from zero.
    timeIntervalInSecondsAfterWitchEmpryOreWillGainSomeOre = NewRefillPause();
    timer = 0;
    currentOre += NewRefillAmount();
    ChangeSprite();
}

persistence::OreSaveLoad OreScript::GetThisOreSaveLoad() const {
    persistence::OreSaveLoad record;
    const engine::Vector3 at = transform().position();
    record.coordinates = std::vector<float>{at.x, at.y, at.z};
    record.thisOreColumn = thisOreColumn;
    record.thisOreRow = thisOreRow;
    record.oreToStage2From1 = oreToStage2From1;
    record.oreToStage1From0 = oreToStage1From0;
    record.currentOre = currentOre;
    record.stage = stage;
    record.oreIsDiscovered = oreIsDiscovered;
    return record;
}

}  // namespace game
