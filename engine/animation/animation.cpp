#include "engine/animation/animation.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/world.h"

namespace engine {

void Animation::AddClip(AnimationClipPtr added) {
    if (!added) return;
    for (AnimationClipPtr& c : clips_) {
        if (c->name == added->name) {
            c = std::move(added);
            return;
        }
    }
    clips_.push_back(std::move(added));
}

const AnimationClip* Animation::GetClip(const std::string& name) const {
    if (clip && clip->name == name) return clip.get();
    for (const AnimationClipPtr& c : clips_) {
        if (c->name == name) return c.get();
    }
    return nullptr;
}

bool Animation::Play() {
    if (!clip) return false;
    return Play(clip->name);
}

bool Animation::Play(const std::string& name) {
    AnimationClipPtr found;
    if (clip && clip->name == name) found = clip;
    for (const AnimationClipPtr& c : clips_) {
        if (!found && c->name == name) found = c;
    }
    if (!found) {
        Debug::LogError("ERROR: no animation clip \"" + name + "\" on " + gameObject().name());
        return false;
    }
    playing_ = std::move(found);
    time_ = 0;
    firstStep_ = true;
    AnimationSystem::For(world()).Add(*this, *this);
    animation_detail::Sample(*playing_, 0, gameObject());
    return true;
}

void Animation::Stop() { playing_.reset(); }

void Animation::Stop(const std::string& name) {
    if (IsPlaying(name)) Stop();
}

void Animation::OnEnable() {
    if (playAutomatically && clip) Play();
}

void Animation::Start() {
    if (playAutomatically && clip && !playing_) Play();
}

void Animation::OnDisable() { Stop(); }

void Animation::AdvanceAnimation(float deltaTime) {
    if (!playing_) return;
    AnimationClipPtr current = playing_;  // an event may start another clip
    float dt = deltaTime * speed;
    float from = firstStep_ ? -1e-6f : time_;
    firstStep_ = false;
    float length = std::max(current->length, 0.0f);
    float to = time_ + dt;
    float sampleAt = to;
    bool finished = false;
    switch (current->wrapMode) {
        case WrapMode::LOOP:
            if (length > 0) {
                sampleAt = std::fmod(to, length);
                to = sampleAt;
            }
            break;
        case WrapMode::ONCE:
            if (to >= length) {
                sampleAt = length;
                finished = true;
            }
            break;
        case WrapMode::CLAMP_FOREVER: sampleAt = std::min(to, length); break;
    }
    time_ = to;
    animation_detail::Sample(*current, sampleAt, gameObject());
    if (!animation_detail::FireEventsAcross(*current, from, dt + (from < 0 ? 1e-6f : 0), gameObject(), *this))
        return;
    if (finished && playing_ == current) Stop();
}

}  // namespace engine
