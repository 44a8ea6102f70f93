#pragma once
// A floating reward number with the ore or energy icon: made from its template above a container
// that was opened or a generator that finished a cycle, it jumps up, falls back and goes after
// 1.5 s of game time.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/render/text_field.h"
#include "engine/scene_object.h"

namespace game {

class ContainerRewardText : public engine::Component {
public:
    // Set by the template: the node that moves, the two icons and the number.
    engine::Ref<engine::SceneObject> spriteAndTextObjectHolderTransform;
    engine::Ref<engine::SceneObject> oreSpriteObject;
    engine::Ref<engine::SceneObject> energySpriteObject;
    engine::Ref<engine::TextField> textMeshPro;
    float yPos = 0;
    float ySpeed = 0;
    float yAcceleration = 0;
    float destructionTimer = 0;
    bool isInitiated = false;

    // Seconds a text lives.
    static constexpr float kLifetime = 1.5f;

    // Each draws one random number (how hard the number falls back).
    void ShowOreContainerReward(int reward);
    void ShowEnergyContainerReward(int reward);
    // Makes a reward text from its template at (x, y + 1) of 'at', among the battle's items, and
    // shows the amount as ore or energy; nothing without the template.
    static void ShowAt(engine::Vector3 at, int reward, bool ore);
    void Update() override;

private:
    // The flight set off, the number in the resource's colour, its icon shown and the other hidden.
    void Show(int reward, bool ore);
};

}  // namespace game
