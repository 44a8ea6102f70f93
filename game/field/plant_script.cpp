/*
 * Grows a plant by age and shows its size through the scale of its sprite object. Creation sets
 * the stage, energy and growth limit; each update ages the plant and may raise it one stage, which
 * refills its energy and rescales it. Harvesting goes through the base class, whose hook here
 * reports the take and shrinks the sprite.
 */
#include "game/field/plant_script.h"

#include <array>

#include "engine/random.h"
#include "engine/time.h"
#include "game/core/battle_events.h"
#include "game/core/prefabs_and_textures.h"
#include "game/persistence/placement_record.h"

namespace game {

float PlantScript::StageScale(int stageOfPlant) {
    static constexpr std::array<float, 6> kScales{0.6f, 0.7f, 0.9f, 1.1f, 1.4f, 1.7f};
    // A stage outside the table gets the largest scale, so the lookup stays in bounds.
    if (stageOfPlant < 0 || stageOfPlant >= static_cast<int>(kScales.size())) return 1.7f;
    return kScales[static_cast<std::size_t>(stageOfPlant)];
}

int PlantScript::EnergyOfStage(int stageOfPlant) const {
    if (stageOfPlant < 0 || stageOfPlant >= static_cast<int>(energyValueForEachStage.size())) return 0;
    return energyValueForEachStage[static_cast<std::size_t>(stageOfPlant)];
}

void PlantScript::Awake() {
    wasAttacked = false;
    stage = 0;
    SetSpriteScaleAccordingToStage();
    energy = EnergyOfStage(0);
    existenceTime = 0;
    randomGrowTimeCoefficient = engine::Random::Value() * 3 + 1;
    maxStage = static_cast<int>(energyValueForEachStage.size());
    // Four plants in ten stop one stage early: with four energy entries, maxStage becomes 3 and
    // growth ends at stage 2.
    if (engine::Random::Value() < 0.4f) maxStage -= 1;
    // This override replaces the base version, so the discovered flag is set only through this
    // call.
    EnergySource::Awake();
}

void PlantScript::Update() {
    existenceTime += engine::Time::deltaTime();
    if (wasAttacked) return;
    // The threshold is total age, not time since the last growth. At stage 0 with 120 seconds and
    // a coefficient of 2, growth comes after 240 seconds; at stage 1 with 1.5, once the age passes
    // 2 * 120 * 1.5 = 360.
    if (stage < maxStage - 1 &&
        existenceTime > static_cast<float>(stage + 1) * timeToChangeOneStage * randomGrowTimeCoefficient)
        IncreaseStage();
}

void PlantScript::IncreaseStage() {
    // Raised first, because the energy and the scale below are both looked up by stage.
    stage += 1;
    // Refilled to the new stage's value, whatever was left.
    energy = EnergyOfStage(stage);
    ShowCorrectSpriteWithCorrectScale();
    PlayPop();
    randomGrowTimeCoefficient = 2 * engine::Random::Value() + 1;
}

void PlantScript::SetSpriteScaleAccordingToStage() {
    engine::SceneObject* object = spriteObject.Get();
    if (!object) return;
    float s = StageScale(stage) * scaleFactor;
    object->transform().SetLocalScale({s, s, 1});
}

void PlantScript::ShowCorrectSpriteWithCorrectScale() {
    if (engine::SpriteRenderer* renderer = thisSpriteRenderer.Get())
        if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance())
            renderer->SetSprite(catalogue->GetSpriteForThisPlant(plantType));
    SetSpriteScaleAccordingToStage();
}

void PlantScript::PlayPop() {
    if (engine::Animation* animation = thisPlantAnimation.Get()) animation->Play(kPopClipName);
}

void PlantScript::DoStuffAfterEnergyWasGiven(int energyToGive) {
    // Takes that give nothing, such as those while an empty plant awaits removal, send no event.
    if (energyToGive <= 0) return;
    BattleEvents::Emit(
        "plantHarvested",
        {{"column", plantColumn}, {"row", plantRow}, {"amount", energyToGive}, {"energyLeft", energy}});
    engine::SceneObject* object = spriteObject.Get();
    const int full = EnergyOfStage(stage);
    // The event has already gone out, so a plant without a sprite object still reports its
    // harvest. A full value of 0 would divide by zero below.
    if (!object || full <= 0) return;
    // The factor runs from 1 when full to 0.5 when empty. With 4 of 8 energy left at stage 3, it
    // is 0.75 * 1.1 = 0.825, times scaleFactor.
    float s =
        (1 + static_cast<float>(energy) / static_cast<float>(full)) * 0.5f * StageScale(stage) * scaleFactor;
    object->transform().SetLocalScale({s, s, 1});
}

persistence::PlantSaveLoad PlantScript::GetThisPlantSaveLoad() const {
    persistence::PlantSaveLoad record;
    persistence::WriteQuaternionPlacement(record, transform());
    record.plantType = plantType;
    record.wasAttacked = wasAttacked;
    record.maxStage = maxStage;
    record.stage = stage;
    record.existenceTime = existenceTime;
    record.timeToChangeOneStage = timeToChangeOneStage;
    record.randomGrowTimeCoefficient = randomGrowTimeCoefficient;
    record.plantColumn = plantColumn;
    record.plantRow = plantRow;
    return record;
}

}  // namespace game
