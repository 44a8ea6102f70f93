#pragma once
// The "shakeAfterExplosion" clip of the camera's animation node: a short jolt that dies away and
// ends exactly where it began, so the node stays at the camera holder's origin between shakes.
#include "engine/animation/animation_clip.h"
#include "engine/scene_object.h"

namespace game {

engine::AnimationClipPtr MakeCameraShakeClip();
// Gives the node between the camera holder and the camera the Animation that plays the clip
// when something explodes.
void AddCameraShakeAnimation(engine::SceneObject& cameraHolderForAnimations);

}  // namespace game
