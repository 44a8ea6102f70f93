#pragma once
// Plays clips by name on its object, one at a time: Play starts a clip from its beginning,
// Stop halts where it stands. With playAutomatically the default clip starts each time the
// object is activated; deactivation stops it.
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_system.h"
#include "engine/component.h"

namespace engine {

class Animation : public Component, public Animated {
public:
    AnimationClipPtr clip;  // the default clip; also added to the clips by name
    bool playAutomatically = true;
    float speed = 1;

    void AddClip(AnimationClipPtr added);
    const AnimationClip* GetClip(const std::string& name) const;
    // Starts the default clip, or the named one; false when there is no such clip.
    bool Play();
    bool Play(const std::string& name);
    void Stop();
    void Stop(const std::string& name);
    bool isPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(const std::string& name) const { return playing_ && playing_->name == name; }
    // Seconds into the playing clip.
    float time() const { return time_; }

    void OnEnable() override;
    // Also starts the default clip when it was set after the component was added.
    void Start() override;
    void OnDisable() override;
    void AdvanceAnimation(float deltaTime) override;

private:
    std::vector<AnimationClipPtr> clips_;
    AnimationClipPtr playing_;
    float time_ = 0;
    bool firstStep_ = false;
    animation_detail::CurveTargets targets_;
};

}  // namespace engine
