/*
 * Makes a sign from the object's template and steers it while the object is off screen. Start
 * creates the sign hidden and caches the references that the later steps read. Update decides
 * visibility first, and only a shown sign goes on to be placed, turned and faded, through virtual
 * steps that the kinds may replace. Update does nothing while signObject is empty, so a kind can
 * go without a sign by not creating one.
 */
#include "game/ui/battle/sign_to_object.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/world.h"
#include "game/core/battle_data.h"
#include "game/core/helper_methods.h"
#include "game/core/names_holder.h"
#include "game/core/z_positions.h"
#include "game/ui/battle/bot_production_panel.h"
#include "game/ui/battle/sign_script.h"

namespace game {
namespace {

engine::Vector2 PlanePosition(const engine::SceneObject& object) {
    engine::Vector3 p = object.transform().position();
    return {p.x, p.y};
}

float CurrentZoom() {
    BattleData* battle = BattleData::Instance();
    return battle ? battle->Zoom() : 1;
}

}  // namespace

void SignToObject::Start() {
    CreateSignObject();
    NamesHolder* names = NamesHolder::Instance();
    engine::SceneObject* panel = names ? names->battleScreenBotProductionPanel.Get() : nullptr;
    // The panel may be absent; PlaceSignAtDepth then treats the bottom of the screen as uncovered.
    botProductionPanelScript = panel ? panel->GetComponent<BotProductionPanel>() : nullptr;
}

void SignToObject::CreateSignObject() {
    NamesHolder* names = NamesHolder::Instance();
    targetObjectTransform = &gameObject();
    cameraHolderTransform = names ? names->cameraHolder : engine::Ref<engine::SceneObject>{};
    if (!signPrefab) {
        engine::Debug::LogError("ERROR: no sign template on " + gameObject().name());
        return;
    }
    engine::SceneObject* sign = world().Instantiate(*signPrefab, transform().position());
    signObject = sign;
    signTransform = sign;
    auto* script = sign ? sign->GetComponent<SignScript>() : nullptr;
    if (!script) {
        engine::Debug::LogError("ERROR: the sign template makes no sign: " + signPrefab->path);
        return;
    }
    signSriteObject = script->spriteObject;
    signSpriteObjectTransform = script->spriteObject;
    engine::SceneObject* arrow = signSriteObject.Get();
    signSpriteRenderer = arrow ? arrow->GetComponent<engine::SpriteRenderer>() : nullptr;
    // The second picture is optional: without one these three references stay empty, so code that
    // draws on it has to check them.
    if (engine::SceneObject* second = script->spriteObject2.Get()) {
        signSriteObject2 = second;
        signSpriteObjectTransform2 = second;
        signSpriteRenderer2 = second->GetComponent<engine::SpriteRenderer>();
    }
    thisObjectSignIsShown = false;
    // Hidden to match the flag above, until an Update compares the object's position with the
    // camera's.
    sign->SetActive(false);
    script->targetObject = &gameObject();
    if (engine::SceneObject* holder = names ? names->battleScreenItemsSignsHolder.Get() : nullptr)
        sign->transform().SetParent(holder);
}

void SignToObject::Update() {
    if (!signObject) return;
    engine::SceneObject* camera = cameraHolderTransform.Get();
    if (!camera) return;
    const engine::Vector2 cam = PlanePosition(*camera);
    const engine::Vector2 target = PlanePosition(gameObject());
    DesideItSignShouldBeShown(cam, target);
    if (!thisObjectSignIsShown) return;
    const engine::Vector2 toTarget{target.x - cam.x, target.y - cam.y};
    const float distance = toTarget.Magnitude();
    // Where the sign stood before this frame's placing: the arrow turns from there.
    const engine::Vector2 signPos = PlanePosition(*signObject);
    PlaceSignObject(cam, toTarget.Normalized());
    RotateSignTowardsObject(signPos, target);
    FadeSignDependingOnDistance(distance);
}

void SignToObject::OnDestroy() {
    if (gameObject().IsCondemned()) DestroySign();
}

void SignToObject::DesideItSignShouldBeShown(engine::Vector2 cameraPosV2, engine::Vector2 targetPosV2) {
    const float zoom = CurrentZoom();
    // Scaling the limits by zoom keeps them at the same place on the screen: at zoom 2 an object
    // 17 units across and level with the middle has no sign, one at 19 has. Either axis alone is
    // enough, and an object exactly on a limit counts as in view.
    const bool shown = std::fabs(cameraPosV2.x - targetPosV2.x) > kShowBeyondX * zoom ||
                       std::fabs(cameraPosV2.y - targetPosV2.y) > kShowBeyondY * zoom;
    thisObjectSignIsShown = shown;
    if (engine::SceneObject* sign = signObject.Get(); sign && sign->activeSelf() != shown)
        sign->SetActive(shown);
}

void SignToObject::FadeSignDependingOnDistance(float distance) {
    // At 25 units this gives 0.8; at 50 the quotient 0.4 is raised to 0.5, and at 10 the quotient
    // 2 is cut to 1.
    FadeSign(std::clamp(kFullOpacityDistance / distance, kLeastOpacity, 1.0f));
}

void SignToObject::PlaceSignObject(engine::Vector2 cameraPosV2, engine::Vector2 directionToTargetObjectV2) {
    PlaceSignAtDepth(cameraPosV2, directionToTargetObjectV2, ZPositions::signToBaseZ);
}

void SignToObject::PlaceSignAtDepth(engine::Vector2 cam, engine::Vector2 dir, float z) {
    engine::SceneObject* sign = signObject.Get();
    if (!sign) return;
    const BotProductionPanel* panel = botProductionPanelScript.Get();
    // At zoom 1 an object straight below puts the sign 7 x 1.8 = 12.6 units under the middle, or
    // 6.3 while the panel is shown; one straight above puts it 10.15 up. A level direction takes
    // the upper value, which has no effect as dir.y is 0.
    const float k = dir.y >= 0                       ? kUpperStretch
                    : (panel && panel->panelIsShown) ? kLowerStretchOverPanel
                                                     : kLowerStretch;
    const float zoom = CurrentZoom();
    const float reach = kEllipseHalfWidth * zoom;
    sign->transform().SetPosition({cam.x + dir.x * reach, cam.y + dir.y * k * reach, z});
    sign->transform().SetLocalScale({zoom, zoom, 1});
}

void SignToObject::RotateSignTowardsObject(engine::Vector2 signPosv2, engine::Vector2 targetPosV2) {
    engine::SceneObject* arrow = signSriteObject.Get();
    HelperMethods* helpers = HelperMethods::Instance();
    if (!arrow || !helpers) return;
    const engine::Vector2 d =
        engine::Vector2{targetPosV2.x - signPosv2.x, targetPosV2.y - signPosv2.y}.Normalized();
    // The angle is negated because the helper counts degrees clockwise while rotation about Z
    // counts the other way.
    arrow->transform().SetLocalEulerZ(-helpers->TransformDirectionToDegreesClockWise(d));
}

void SignToObject::FadeSign(float coef) {
    if (engine::SpriteRenderer* arrow = signSpriteRenderer.Get()) arrow->SetColor({1, 1, 1, coef});
}

void SignToObject::DestroySign() {
    // Only the sign goes; the object and this component stay.
    thisObjectSignIsShown = false;
    if (engine::SceneObject* sign = signObject.Get()) world().Destroy(sign);
}

}  // namespace game
