#include "game/bugs/bug_exploding_movement.h"

#include "engine/world.h"
#include "game/core/names_holder.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/registry_helpers.h"

namespace game {
namespace {

// Turns like a walking bug, at about maxSpeed radians per second.
constexpr float kTurnRate = 1;
// The burst appears once this many explosion frames have been shown.
constexpr int kFramesBeforeTheBurst = 3;
// The burst is drawn this far in front of the bug, world units of depth.
constexpr float kBurstTowardViewer = 0.1f;

}  // namespace

void BugExplodingMovement::ShowDeadSprite() { ShowThisSprite(kDeadPicture); }

void BugExplodingMovement::ShowSpriteAnimation() {
    switch (thisAnimationState) {
        case BugAnimationState::EXPLODING: ShowNextExplosionFrame(); break;
        default: CycleWalkingPictures(); break;
    }
}

void BugExplodingMovement::ShowNextExplosionFrame() {
    if (explodingSpriteCounter >= static_cast<int>(explodingSpriteArray.size())) return;
    if (!LimbsTimerPassed(LimbPictureSeconds())) return;
    ShowThisSprite(explodingSpriteArray[static_cast<std::size_t>(explodingSpriteCounter)]);
    ++explodingSpriteCounter;
    if (explodingSpriteCounter == kFramesBeforeTheBurst) ShowBugExplosion();
}

void BugExplodingMovement::ShowBugExplosion() {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* burst = catalogue ? catalogue->GetBugExplosionPrefab() : nullptr;
    if (!burst) return;
    // The explosion sound and the camera's shake come with the sound and effects work.
    engine::Vector3 here = transform().position();
    world().Instantiate(*burst, {here.x, here.y, here.z - kBurstTowardViewer}, {},
                        RegistryHolder(&NamesHolder::battleScreenItemsHolder));
}

void BugExplodingMovement::RotateInTheDirectionOfTargetDuringUpdate(
    engine::Vector2 vectorV2fromCurrentPosToTarget) {
    StandToTurnOrWalk(TurnHeadingTowardTarget(vectorV2fromCurrentPosToTarget, kTurnRate));
}

void BugExplodingMovement::MoveToTargetDuringUpdate(engine::Vector2 /*vectorV2fromCurrentPosToTarget*/) {
    WalkAlongHeading();
}

}  // namespace game
