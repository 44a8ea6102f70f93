/*
 * Turns touches, the mouse wheel and glide requests into positions of the camera holder and values
 * of the battle's zoom. The pointer hooks open and close a press, while Update does the continuous
 * work of each frame, after refreshing the pixel factor that the conversions from pixels to world
 * units rely on. The flags isPanning, isPinching and isMovingToTarget choose the step to run, and
 * cameraHasMovedOrPinchedSincePointerDown carries the result to the release, where an unmoved
 * press becomes a tap. Drags and zooms end in PlaceCameraHolder, which clamps to the map; a glide
 * writes the position itself.
 */
#include "game/ui/battle/input_control_and_camera_movement.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/time.h"
#include "game/core/battle_data.h"
#include "game/core/game_data.h"
#include "game/core/names_holder.h"
#include "game/robots/robots_tap_control.h"
#include "game/ui/battle/camera_aspect_script.h"

namespace game {
namespace {

float Length(engine::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// The panels that hold a glide where it is: the player is reading them.
bool AGlideHoldingPanelIsShown(const NamesHolder& names) {
    // One active panel is enough to hold the glide. An empty reference, or a panel that is
    // inactive in the hierarchy, holds nothing.
    const engine::Ref<engine::SceneObject>* panels[] = {&names.upgradePanel,
                                                        &names.upgradePanel2,
                                                        &names.turretInfoPanel,
                                                        &names.battleScreenPausePanel,
                                                        &names.battleScreenQuitGamePanel,
                                                        &names.battleScreenQuitToMenuPanel};
    for (const auto* panel : panels)
        if (const engine::SceneObject* object = panel->Get(); object && object->activeInHierarchy())
            return true;
    return false;
}

}  // namespace

void InputControlAndCameraMovement::Start() {
    // Without the registry the holder keeps its old value; while it is empty, drags, zooms and
    // glides leave the camera alone.
    if (NamesHolder* names = NamesHolder::Instance()) cameraHolder = names->cameraHolder;
    RefreshPixelFactor();
    isPanning = isPinching = isMovingToTarget = false;
    targetObject = {};
    moveSpeed = moveTimer = 0;
}

void InputControlAndCameraMovement::RefreshPixelFactor() {
    CameraAspectScript* camera = CameraAspectScript::ExistingInstance();
    const int width = camera ? camera->pixelWidth() : engine::Screen::width();
    const int height = camera ? camera->pixelHeight() : engine::Screen::height();
    // Nothing is recomputed while the size stands. A factor of 0 counts as not computed yet, so a
    // window that had no height is tried again on the next call.
    if (width == factorWidth_ && height == factorHeight_ && numberOfWorldPointsInOnePixel > 0) return;
    factorWidth_ = width;
    factorHeight_ = height;
    // At zoom 1: a window turned or resized mid-drag keeps the map under the finger.
    const float size = camera ? camera->CameraOrthographicSizeWithoutZoom()
                              : CameraAspectScript::OrthographicSizeFor(
                                    CameraAspectScript::_startingWidthInWorldPoints,
                                    height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1);
    // The orthographic size is half the view's height, hence the 2: a size of 10 on a screen 1000
    // pixels high gives 0.02 world units per pixel. Zoom is left out here and multiplied in by
    // each user of the factor.
    numberOfWorldPointsInOnePixel = height > 0 ? 2 * size / static_cast<float>(height) : 0;
}

float InputControlAndCameraMovement::DeadZonePixels() const {
    // On a 1080 x 1920 screen this is 10.8 pixels in either orientation, as the shorter side
    // counts.
    return kTapDeadZoneShare * static_cast<float>(std::min(factorWidth_, factorHeight_));
}

bool InputControlAndCameraMovement::PinchingIsAllowed() const {
    // The first battle, with the tutorial, keeps the zoom where the tutorial needs it.
    const GameData* profile = GameData::Instance();
    // With no profile loaded the answer is no, which blocks the wheel as well as the pinch.
    return profile && !profile->tutorialWasNotShownBefore;
}

engine::Vector2 InputControlAndCameraMovement::ScreenCentre() const {
    return {static_cast<float>(factorWidth_) * 0.5f, static_cast<float>(factorHeight_) * 0.5f};
}

engine::Vector3 InputControlAndCameraMovement::WorldPointAt(engine::Vector2 pixel) const {
    const engine::SceneObject* holder = cameraHolder.Get();
    const BattleData* battle = BattleData::Instance();
    const engine::Vector3 at = holder ? holder->transform().position() : engine::Vector3{};
    // Example: with the holder at x = 3, a factor of 0.02 and a zoom of 1.5, a pixel 100 to the
    // right of the centre shows x = 3 + 100 * 0.03 = 6. ZoomKeeping solves the same equation for
    // the holder's position, so the two must change together.
    const float scale = numberOfWorldPointsInOnePixel * (battle ? battle->Zoom() : 1);
    const engine::Vector2 offset = (pixel - ScreenCentre()) * scale;
    return {at.x + offset.x, at.y + offset.y, 0};
}

void InputControlAndCameraMovement::Update() {
    RefreshPixelFactor();
    const int touches = engine::Input::touchCount();
    if (isPinching) {
        // A finger left over from a pinch does not go on as a drag, since isPanning was cleared
        // when the pinch began; dragging needs a new press.
        if (touches < 2) {
            isPinching = false;
        } else {
            cameraHasMovedOrPinchedSincePointerDown = true;
            MakePinchStep();
        }
    } else if (touches >= 2 && PinchingIsAllowed()) {
        const engine::Vector2 a = engine::Input::GetTouch(0).position,
                              b = engine::Input::GetTouch(1).position;
        // The pinch takes over from the drag here. Were isPanning left on, the drag would resume
        // after the pinch from a start position recorded before it.
        isPanning = false;
        isPinching = true;
        // The distance, zoom and world point of this moment stay fixed for the whole pinch; each
        // later step is computed from them and not from the step before, so rounding and clamping
        // do not add up.
        startPinchDistanceInScreenPoints = Length(b - a);
        zoomWhenStartPanning = BattleData::Instance()->Zoom();
        pinchWorldPoint_ = WorldPointAt((a + b) * 0.5f);
    }
    // The wheel waits while a finger holds the map: a drag multiplies its whole offset from the
    // start by the current zoom, so a zoom change in the middle would make the map jump.
    if (!isPinching && !isPanning) ZoomWithTheWheel();
    if (isMovingToTarget) {
        MakeGlideStep();
    } else if (isPanning) {
        // The index of a touch is not its finger id, so the dragging finger is searched for; if it
        // is not among the touches, the map stays put this frame.
        for (int i = 0; i < touches; ++i) {
            const engine::Touch touch = engine::Input::GetTouch(i);
            if (touch.fingerId == panFingerId_) MakePanningStep(touch.position);
        }
    }
}

void InputControlAndCameraMovement::OnPointerDown(const engine::PointerEvent& event) {
    PointerDown1(event.screenPosition, event.fingerId);
}

void InputControlAndCameraMovement::OnPointerUp(const engine::PointerEvent& event) {
    PointerUp1(event.screenPosition, event.worldPosition, event.fingerId);
}

void InputControlAndCameraMovement::PointerDown1(engine::Vector2 pointerPixels, int fingerId) {
    // A further finger while one holds the map is part of that gesture, not a press of its own.
    if (isPanning || isPinching) return;
    // Cleared ahead of the glide check, so a press during a glide starts unmoved too; the next
    // glide step sets the flag again, and a press held through that step is then no tap.
    cameraHasMovedOrPinchedSincePointerDown = false;
    if (isMovingToTarget) return;
    const engine::SceneObject* holder = cameraHolder.Get();
    // The drag is measured from this pair of camera and finger positions until the finger lifts.
    startingCameraPos = holder ? holder->transform().position() : engine::Vector3{};
    startinInputInPixels = {pointerPixels.x, pointerPixels.y, 0};
    isPanning = true;
    panFingerId_ = fingerId;
    leftDeadZone_ = false;
}

void InputControlAndCameraMovement::PointerUp1(engine::Vector2 pointerPixels, engine::Vector3 worldPoint,
                                               int fingerId) {
    if (isPanning) {
        // Another finger lifting neither ends the drag nor counts as a tap.
        if (fingerId != panFingerId_) return;
        // The last stretch before the finger lifted counts for the drag (and against a tap).
        MakePanningStep(pointerPixels);
        isPanning = false;
    }
    if (cameraHasMovedOrPinchedSincePointerDown) return;
    // Only the finger that pressed ends the press.
    cameraHasMovedOrPinchedSincePointerDown = true;
    if (RobotsTapControl* robots = RobotsTapControl::Instance()) robots->TapHere(worldPoint);
}

void InputControlAndCameraMovement::MakePanningStep(engine::Vector2 pointerPixels) {
    currentInputInWorldPixels = {pointerPixels.x, pointerPixels.y, 0};
    // The delta runs from the start of the press, not from the last frame. A finger that pulls
    // past the map's edge and comes back therefore finds the same point of the map under it again.
    const engine::Vector2 delta = pointerPixels - startinInputInPixels.XY();
    // The check is made once per press. After that the whole delta counts, the dead zone's pixels
    // included, and coming back near the start does not turn the drag into a tap again.
    if (!leftDeadZone_) {
        if (Length(delta) < DeadZonePixels()) return;
        leftDeadZone_ = true;
    }
    // With a screen size of 0 the dead zone is 0 too, and a motionless press gets this far; it has
    // to remain a tap.
    if (delta.x != 0 || delta.y != 0) cameraHasMovedOrPinchedSincePointerDown = true;
    const BattleData* battle = BattleData::Instance();
    // The sign is negative because the camera moves against the finger: with a factor of 0.02 at
    // zoom 1, 50 pixels to the right move the camera 1 unit to the left, and the map follows the
    // finger.
    const engine::Vector2 offset = delta * (-numberOfWorldPointsInOnePixel * (battle ? battle->Zoom() : 1));
    PlaceCameraHolder({startingCameraPos.x + offset.x, startingCameraPos.y + offset.y, startingCameraPos.z});
}

void InputControlAndCameraMovement::MakePinchStep() {
    const engine::Vector2 a = engine::Input::GetTouch(0).position, b = engine::Input::GetTouch(1).position;
    const float d = Length(b - a);
    // Fingers that started, or now are, on one spot give no ratio.
    if (startPinchDistanceInScreenPoints <= 0 || d <= 0) return;
    // Spreading the fingers lowers the zoom value, which enlarges the map: from zoom 1, going from
    // 200 to 400 pixels apart gives 1 * 200 / 400 = 0.5. The midpoint is read anew each step, so
    // two fingers moving together also shift the map.
    ZoomKeeping(zoomWhenStartPanning * startPinchDistanceInScreenPoints / d, pinchWorldPoint_,
                (a + b) * 0.5f);
}

void InputControlAndCameraMovement::ZoomWithTheWheel() {
    const float notches = engine::Input::mouseScrollDelta().y;
    if (notches == 0 || !PinchingIsAllowed()) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    // Only over the map: a wheel over a panel or a button is not meant for the map.
    const engine::InputSystem* input = engine::InputSystem::Current();
    const auto* area = GetComponent<engine::TouchArea>();
    // The hit test must return this object's own touch area, which means nothing in front of the
    // map took the pointer.
    if (!input || !area || input->HitTest(pointer.XY()) != area) return;
    // Notches multiply: two away from the user give a factor of about 0.756, one towards the user
    // gives 1.15, so equal turns back and forth cancel out.
    const float zoom = BattleData::Instance()->Zoom() * std::pow(kWheelZoomPerNotch, notches);
    // The world point is worked out here, while the old zoom is still set; ZoomKeeping changes the
    // zoom before it places the camera.
    ZoomKeeping(zoom, WorldPointAt(pointer.XY()), pointer.XY());
}

void InputControlAndCameraMovement::ZoomKeeping(float zoom, engine::Vector3 worldPoint,
                                                engine::Vector2 pixel) {
    BattleData* battle = BattleData::Instance();
    const engine::SceneObject* holder = cameraHolder.Get();
    if (!battle || !holder) return;
    // The zoom is set first and read back below, so the offset matches the zoom in force. Example:
    // world x = 6 is to stay 100 pixels right of the centre at a factor of 0.02; at zoom 0.5 the
    // offset is 1 and the camera goes to x = 5. Near the map's edge the clamp in PlaceCameraHolder
    // wins, and the point may slip from under the pixel.
    battle->SetZoom(zoom);
    const engine::Vector2 offset =
        (pixel - ScreenCentre()) * (numberOfWorldPointsInOnePixel * battle->Zoom());
    const engine::Vector3 at = holder->transform().position();
    PlaceCameraHolder({worldPoint.x - offset.x, worldPoint.y - offset.y, at.z});
}

void InputControlAndCameraMovement::PlaceCameraHolder(engine::Vector3 p) {
    engine::SceneObject* holder = cameraHolder.Get();
    const BattleData* battle = BattleData::Instance();
    if (!holder || !battle) return;
    // The middle of the screen reaches every point of the map (centred on the origin), no further.
    const float halfWidth =
        static_cast<float>(battle->numberOfColumns) * battle->sizeOfOneTileInGameUnits * 0.5f;
    const float halfHeight =
        static_cast<float>(battle->numberOfRows) * battle->sizeOfOneTileInGameUnits * 0.5f;
    // With 20 columns of 1.5 units, x stays within -15 and 15. The limit applies to the centre of
    // the view, so it does not depend on the zoom.
    p.x = std::clamp(p.x, -halfWidth, halfWidth);
    p.y = std::clamp(p.y, -halfHeight, halfHeight);
    holder->transform().SetPosition(p);
}

void InputControlAndCameraMovement::StartMovingToThisGameObject(engine::SceneObject* target) {
    // A glide whose target is gone is over, whatever its timer says.
    if (isMovingToTarget && !targetObject.Get()) EndGlide();
    // The first glide wins: a request made during it is dropped, not queued.
    if (isMovingToTarget || !target) return;
    const engine::SceneObject* holder = cameraHolder.Get();
    if (!holder) return;
    targetObject = target;
    isMovingToTarget = true;
    moveSpeed = 0;
    moveTimer = 0;
    // The vector points from the camera to the target and stays fixed for the glide; MakeGlideStep
    // compares the current direction with it.
    initialVectorFromTargetToCamera = target->transform().position() - holder->transform().position();
    // A glide is no drag: the finger that tapped the sign does not pull the map after it.
    isPanning = false;
}

// The camera stays where the last step left it; there is no snap onto the target.
void InputControlAndCameraMovement::EndGlide() {
    isMovingToTarget = false;
    moveSpeed = 0;
    moveTimer = 0;
    targetObject = {};
}

void InputControlAndCameraMovement::MakeGlideStep() {
    // Set before any early return, so a press held during a glide does not become a tap, even on a
    // step that is paused or ends the glide.
    cameraHasMovedOrPinchedSincePointerDown = true;
    const engine::SceneObject* target = targetObject.Get();
    engine::SceneObject* holder = cameraHolder.Get();
    if (!target || target->IsCondemned() || !holder) {
        EndGlide();
        return;
    }
    const NamesHolder* names = NamesHolder::Instance();
    const BattleData* battle = BattleData::Instance();
    const float dt = engine::Time::deltaTime();
    // A held step leaves before the timer and the speed change, so waiting does not use up
    // kLongestGlide and the glide goes on at the speed it had.
    if ((names && AGlideHoldingPanelIsShown(*names)) || dt <= 0 || !battle || battle->timeScale < 1) return;
    moveTimer += dt;
    engine::Vector3 toTarget = target->transform().position() - holder->transform().position();
    const float dot = toTarget.x * initialVectorFromTargetToCamera.x +
                      toTarget.y * initialVectorFromTargetToCamera.y +
                      toTarget.z * initialVectorFromTargetToCamera.z;
    // Passed the target, or gliding too long: this step still runs, then the glide is over.
    const bool ends = dot < 0 || moveTimer > kLongestGlide;
    toTarget.z = 0;
    const float length = std::sqrt(toTarget.x * toTarget.x + toTarget.y * toTarget.y);
    // Exactly over the target there is no direction, and dividing by a length of 0 has to be
    // avoided.
    const engine::Vector3 dir =
        length > 0 ? engine::Vector3{toTarget.x / length, toTarget.y / length, 0} : engine::Vector3{};
    // From rest at 120 units per second squared, a step of 0.1 adds 12, and the limit of 60 is
    // reached after 0.5 seconds of scaled time.
    moveSpeed = std::max(0.0f, std::min(moveSpeed + moveAcceleration * dt, moveMaxSpeed));
    // moveSpeed is per real second at every game speed.
    const float timeScale = engine::Time::timeScale();
    if (timeScale > 0) {
        // Example: at double speed a frame of 0.02 real seconds has a dt of 0.04, and 60 * 0.04 /
        // 2 moves the camera 1.2 units, the same as at normal speed.
        const float step = moveSpeed * dt / timeScale;
        const engine::Vector3 at = holder->transform().position();
        holder->transform().SetPosition({at.x + dir.x * step, at.y + dir.y * step, at.z});
    }
    if (ends) EndGlide();
}

}  // namespace game
