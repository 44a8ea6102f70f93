#pragma once
// What every object with an off-screen sign carries: bases, bugs and both kinds of container.
// When the object starts it makes its sign among the signs. Every frame the sign is shown
// exactly while the object lies outside the view's rule (more than 9 x zoom across or 15 x zoom
// up or down from the middle of the screen); a shown sign sits on an ellipse around the middle
// in the object's direction, turns toward it and fades from opaque at 20 units to half at 40.
// The kinds replace the virtual steps they need.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene_object.h"
#include "engine/template_registry.h"

namespace game {

class BotProductionPanel;

class SignToObject : public engine::Component {
public:
    // Set on the object's template.
    const engine::Template* signPrefab = nullptr;
    engine::Ref<engine::SceneObject> signObject;
    engine::Ref<engine::SceneObject> cameraHolderTransform;
    engine::Ref<engine::SceneObject> signTransform;
    engine::Ref<engine::SceneObject> targetObjectTransform;
    engine::Ref<engine::SceneObject> signSriteObject;
    engine::Ref<engine::SceneObject> signSriteObject2;
    engine::Ref<engine::SceneObject> signSpriteObjectTransform;
    engine::Ref<engine::SceneObject> signSpriteObjectTransform2;
    engine::Ref<engine::SpriteRenderer> signSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> signSpriteRenderer2;
    bool thisObjectSignIsShown = false;
    engine::Ref<BotProductionPanel> botProductionPanelScript;

    // Beyond these many zoomed units across or up and down from the middle of the screen an
    // object is off screen; the view is 16 across and about 28 high at zoom 1.
    static constexpr float kShowBeyondX = 9;
    static constexpr float kShowBeyondY = 15;
    // The ellipse: half-width 7 x zoom; its upper half reaches 1.45 times that, its lower half
    // 1.8 times, or only 0.9 times while the production panel covers the bottom of the screen.
    static constexpr float kEllipseHalfWidth = 7;
    static constexpr float kUpperStretch = 1.45f;
    static constexpr float kLowerStretch = 1.8f;
    static constexpr float kLowerStretchOverPanel = 0.9f;
    // Opacity 20 / distance, held between half and full.
    static constexpr float kFullOpacityDistance = 20;
    static constexpr float kLeastOpacity = 0.5f;

    void Start() override;
    // The per-frame step.
    void Update() override;
    // A sign whose object goes goes with it; a sign whose component alone is taken off (a base at
    // game over) stays where it stands.
    void OnDestroy() override;

    virtual void CreateSignObject();
    virtual void PlaceSignObject(engine::Vector2 cameraPosV2, engine::Vector2 directionToTargetObjectV2);
    virtual void FadeSign(float coef);
    virtual void RotateSignTowardsObject(engine::Vector2 signPosv2, engine::Vector2 targetPosV2);

    void DesideItSignShouldBeShown(engine::Vector2 cameraPosV2, engine::Vector2 targetPosV2);
    void FadeSignDependingOnDistance(float distance);
    // The object needs its sign no more (opened, dead).
    void DestroySign();

protected:
    // The placing shared by every kind, at the draw depth of the kind's signs.
    void PlaceSignAtDepth(engine::Vector2 cameraPosV2, engine::Vector2 directionToTargetObjectV2, float z);
};

}  // namespace game
