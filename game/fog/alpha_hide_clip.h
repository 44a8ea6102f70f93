#pragma once
// The upper cloud object's "AlphaHide" clip: it fades the object's mesh from opaque to
// invisible over one fade of the cloud manager and holds it invisible; the object becomes opaque
// again when its mesh is rebuilt to match the lower one (CloudMeshAndUVGenerator::ShowCorrectSky),
// so the old fog never reappears over the new.
#include "engine/animation/animation_clip.h"
#include "engine/scene_object.h"

namespace game {

inline constexpr const char* kAlphaHideClipName = "AlphaHide";

engine::AnimationClipPtr MakeAlphaHideClip();
// Gives the upper cloud object the Animation that plays the clip when the cloud manager asks.
void AddAlphaHideAnimation(engine::SceneObject& upperCloudObject);

}  // namespace game
