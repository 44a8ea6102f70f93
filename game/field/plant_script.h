#pragma once
// A plant: an energy source that grows through stages, holding more energy at each. The template
// sets its kind, the energy of each stage, its base scale, its sprite object and the animation
// with the "popWhenChangingStage" clip; whoever places it sets its tile. A plant stops growing for
// good once a loader starts harvesting it.
#include <vector>

#include "engine/animation/animation.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "game/field/energy_source.h"
#include "game/persistence/plant_save_load.h"

namespace game {

class PlantScript : public EnergySource {
public:
    static constexpr const char* kPopClipName = "popWhenChangingStage";

    // Plant kind 1 to 10; selects the sprite "Textures/Plants/Plant<kind>".
    int plantType = 1;
    engine::Ref<engine::Animation> thisPlantAnimation;
    engine::Ref<engine::SpriteRenderer> thisSpriteRenderer;
    // Child object whose scale shows the plant's size.
    engine::Ref<engine::SceneObject> spriteObject;
    // Energy at each stage; its length is the number of stages.
    std::vector<int> energyValueForEachStage{1};
    float scaleFactor = 1;
    bool wasAttacked = false;
    // Number of stages this plant may reach: it grows up to stage maxStage - 1.
    int maxStage = 0;
    int stage = 0;
    // Seconds since the plant was made.
    float existenceTime = 0;
    float timeToChangeOneStage = 120;
    // Stretches the growth times: 1 to 4 at creation, 1 to 3 after each growth.
    float randomGrowTimeCoefficient = 1;
    int plantColumn = 0;
    int plantRow = 0;

    // Creation: stage 0 with its energy and size, random growth stretch and stage count.
    void Awake() override;
    // Growth.
    void Update() override;

    void IncreaseStage();
    // Scale factor of the sprite by stage.
    static float StageScale(int stage);
    void SetSpriteScaleAccordingToStage();
    void ShowCorrectSpriteWithCorrectScale();
    // Restarts the pop; nothing when the plant has no animation.
    void PlayPop();
    // A plant shrinks with what is left of its stage's energy.
    void DoStuffAfterEnergyWasGiven(int energyToGive) override;
    // The plant as the level save keeps it; its energy is not kept.
    persistence::PlantSaveLoad GetThisPlantSaveLoad() const;

private:
    // Energy of the stage, or 0 for a stage the table does not have.
    int EnergyOfStage(int stageOfPlant) const;
};

}  // namespace game
