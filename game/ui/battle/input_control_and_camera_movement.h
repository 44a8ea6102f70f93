#pragma once
// The map's own input: one finger drags the map, two fingers pinch the zoom about their midpoint,
// the mouse wheel zooms about the pointer, and a press released without moving the camera is a
// tap given to the robots. The camera also glides to an object on request (a tapped off-screen
// sign). Lives on the land object, whose touch area is behind everything else on the map, so
// every press that nothing in front takes starts here.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/scene_object.h"

namespace game {

class InputControlAndCameraMovement : public engine::Component {
public:
    // A press that has moved less than this share of the screen's shorter side is still a tap,
    // and the camera does not follow it: fingers tremble.
    static constexpr float kTapDeadZoneShare = 0.01f;
    // Zoom factor of one wheel notch away from the user (the map grows, as when fingers spread).
    static constexpr float kWheelZoomPerNotch = 1.0f / 1.15f;
    // A glide gives up after this many seconds of scaled time.
    static constexpr float kLongestGlide = 30;

    // Object of the current glide (its position is followed); empty when none.
    engine::Ref<engine::SceneObject> targetObject;

    void Start() override;
    void Update() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    // A pointer went down or came up on the map; the engine's hooks call these.
    void PointerDown1(engine::Vector2 pointerPixels, int fingerId);
    void PointerUp1(engine::Vector2 pointerPixels, engine::Vector3 worldPoint, int fingerId);
    // Glides the camera to the object (ignored while another glide is under way).
    void StartMovingToThisGameObject(engine::SceneObject* target);

    bool IsPanning() const { return isPanning; }
    bool IsPinching() const { return isPinching; }
    bool IsMovingToTarget() const { return isMovingToTarget; }

private:
    void MakePanningStep(engine::Vector2 pointerPixels);
    void MakePinchStep();
    void MakeGlideStep();
    void ZoomWithTheWheel();
    void EndGlide();
    // Sets the battle's zoom and puts the camera so that the world point stays under the pixel.
    void ZoomKeeping(float zoom, engine::Vector3 worldPoint, engine::Vector2 pixel);
    void PlaceCameraHolder(engine::Vector3 p);
    // World units per screen pixel at zoom 1, kept in step with the window's size.
    void RefreshPixelFactor();
    float DeadZonePixels() const;
    bool PinchingIsAllowed() const;
    // The world point the main camera shows at a screen pixel, at the map's plane.
    engine::Vector3 WorldPointAt(engine::Vector2 pixel) const;
    engine::Vector2 ScreenCentre() const;

    engine::Vector3 startinInputInPixels{};
    engine::Vector3 startingCameraPos{};
    engine::Vector3 currentInputInWorldPixels{};
    float numberOfWorldPointsInOnePixel = 0;
    bool isPanning = false;
    bool isPinching = false;
    float startPinchDistanceInScreenPoints = 0;
    float zoomWhenStartPanning = 1;
    engine::Ref<engine::SceneObject> cameraHolder;
    bool isMovingToTarget = false;
    bool cameraHasMovedOrPinchedSincePointerDown = false;
    engine::Vector3 initialVectorFromTargetToCamera{};
    float moveSpeed = 0;
    float moveMaxSpeed = 60;
    float moveAcceleration = 120;
    float moveTimer = 0;

    // The finger that drags; the drag reads its position and no other's.
    int panFingerId_ = 0;
    // The drag has left the dead zone: from now on the map follows the finger, and it is no tap.
    bool leftDeadZone_ = false;
    // The world point under the fingers' midpoint when the pinch began.
    engine::Vector3 pinchWorldPoint_{};
    // Screen size the pixel factor was computed for.
    int factorWidth_ = 0, factorHeight_ = 0;
};

}  // namespace game
