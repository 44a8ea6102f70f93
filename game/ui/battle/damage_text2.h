#pragma once
// A floating damage number: made from its template a little above whoever was hit, it drifts
// sideways, rises and falls back, and goes after 1.5 s of game time (so it stands still while
// the battle is stopped).
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/text_field.h"
#include "engine/scene_object.h"

namespace game {

class DamageText2 : public engine::Component {
public:
    // The text object inside the template and its field; set by the template.
    engine::Ref<engine::SceneObject> textObject;
    engine::Ref<engine::SceneObject> textObjectTransform;
    engine::Ref<engine::TextField> textMeshPro;

    // Seconds a text lives.
    static constexpr float kLifetime = 1.5f;

    // Shows the number (callers pass the damage taken as a negative number) in the victim's
    // colour and sets off its flight; draws two random numbers.
    void ShowThisTextDamage(int damage, engine::Color color);
    // Makes a number from the damage-text template 'height' units above the one hit, among the
    // battle's items, showing the hit points taken as a loss; nothing without the template.
    static void ShowAbove(const engine::Component& victim, float height, int taken, engine::Color color);
    void Update() override;

private:
    // Offset of the text from where it was made, world units; speeds per second, accelerations
    // per second squared.
    float xPos = 0, yPos = 0;
    float xSpeed = 0, ySpeed = 0;
    float xAcceleration = 0, yAcceleration = 0;
    float destructionTimer = 0;
};

}  // namespace game
