#include "game/fog/alpha_hide_clip.h"

#include <memory>

#include "engine/animation/animation.h"
#include "game/fog/cloud_manager.h"

namespace game {

engine::AnimationClipPtr MakeAlphaHideClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = kAlphaHideClipName;
    // The clip starts in the frame of the batch and so runs a frame ahead of the manager's
    // timer: it is over, and the old fog gone, before the manager rebuilds the upper object.
    clip->length = CloudManager::kFadeSeconds;
    clip->wrapMode = engine::WrapMode::ONCE;
    clip->curves.push_back(
        {"", engine::AnimatedProperty::COLOR_A, {{0, 1}, {CloudManager::kFadeSeconds, 0}}, false});
    return clip;
}

void AddAlphaHideAnimation(engine::SceneObject& upperCloudObject) {
    auto* animation = upperCloudObject.AddComponent<engine::Animation>();
    // Only the cloud manager starts it, at each batch.
    animation->playAutomatically = false;
    animation->AddClip(MakeAlphaHideClip());
}

}  // namespace game
