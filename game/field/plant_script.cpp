#include "game/field/plant_script.h"

#include <array>

#include "engine/random.h"

namespace game {

float PlantScript::StageScale(int stageOfPlant) {
    static constexpr std::array<float, 6> kScales{0.6f, 0.7f, 0.9f, 1.1f, 1.4f, 1.7f};
    if (stageOfPlant < 0 || stageOfPlant >= static_cast<int>(kScales.size())) return 1.7f;
    return kScales[static_cast<std::size_t>(stageOfPlant)];
}

void PlantScript::Awake() {
    wasAttacked = false;
    stage = 0;
    SetSpriteScaleAccordingToStage();
    energy = energyValueForEachStage.empty() ? 0 : energyValueForEachStage[0];
    existenceTime = 0;
    randomGrowTimeCoefficient = engine::Random::Value() * 3 + 1;
    maxStage = static_cast<int>(energyValueForEachStage.size());
    if (engine::Random::Value() < 0.4f) maxStage -= 1;
    EnergySource::Awake();
}

void PlantScript::SetSpriteScaleAccordingToStage() {
    engine::SceneObject* object = spriteObject.Get();
    if (!object) return;
    float s = StageScale(stage) * scaleFactor;
    object->transform().SetLocalScale({s, s, 1});
}

}  // namespace game
