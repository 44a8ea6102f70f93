#pragma once
// A plant: an energy source that grows through stages. The template sets its kind, the energy
// of each stage, its base scale and its sprite object; whoever places it sets its tile. Growth
// and harvesting come with the energy-source work.
#include <vector>

#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "game/field/energy_source.h"

namespace game {

class PlantScript : public EnergySource {
public:
    // Plant kind 1 to 10; selects the sprite "Textures/Plants/Plant<kind>".
    int plantType = 1;
    engine::Ref<engine::SpriteRenderer> thisSpriteRenderer;
    // Child object whose scale shows the plant's size.
    engine::Ref<engine::SceneObject> spriteObject;
    // Energy at each stage; its length is the number of stages.
    std::vector<int> energyValueForEachStage{1};
    float scaleFactor = 1;
    bool wasAttacked = false;
    int maxStage = 0;
    int stage = 0;
    float existenceTime = 0;
    float timeToChangeOneStage = 120;
    float randomGrowTimeCoefficient = 1;
    int plantColumn = 0;
    int plantRow = 0;

    // Creation: stage 0 with its energy and size, random growth stretch and stage count.
    void Awake() override;

    // Scale factor of the sprite by stage.
    static float StageScale(int stage);
    void SetSpriteScaleAccordingToStage();
};

}  // namespace game
