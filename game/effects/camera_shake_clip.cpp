#include "game/effects/camera_shake_clip.h"

#include <array>
#include <memory>

#include "engine/animation/animation.h"
#include "game/effects/graphics1.h"

namespace game {
namespace {

// A third of a second of jolts shrinking from about 1 % of the view's width at zoom 1; fixed
// offsets, not random ones, so that an explosion never takes a draw from the battle's
// generator. World units, from the node's rest position at (0, 0).
constexpr float kShakeSeconds = 0.32f;
struct Jolt {
    float time, x, y;
};
constexpr std::array<Jolt, 9> kJolts{{
    {0.00f, 0.00f, 0.00f},
    {0.04f, 0.16f, -0.10f},
    {0.08f, -0.14f, 0.12f},
    {0.12f, 0.11f, 0.07f},
    {0.16f, -0.08f, -0.09f},
    {0.20f, 0.06f, 0.05f},
    {0.24f, -0.04f, -0.03f},
    {0.28f, 0.02f, 0.02f},
    {kShakeSeconds, 0.00f, 0.00f},
}};

}  // namespace

engine::AnimationClipPtr MakeCameraShakeClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = Graphics1::kShakeClip;
    clip->length = kShakeSeconds;
    clip->wrapMode = engine::WrapMode::ONCE;
    engine::AnimationCurve x{"", engine::AnimatedProperty::POSITION_X, {}, false};
    engine::AnimationCurve y{"", engine::AnimatedProperty::POSITION_Y, {}, false};
    for (const Jolt& jolt : kJolts) {
        x.keys.push_back({jolt.time, jolt.x});
        y.keys.push_back({jolt.time, jolt.y});
    }
    clip->curves.push_back(std::move(x));
    clip->curves.push_back(std::move(y));
    return clip;
}

void AddCameraShakeAnimation(engine::SceneObject& cameraHolderForAnimations) {
    auto* animation = cameraHolderForAnimations.AddComponent<engine::Animation>();
    // Only an explosion starts it.
    animation->playAutomatically = false;
    animation->AddClip(MakeCameraShakeClip());
}

}  // namespace game
