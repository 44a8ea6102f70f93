/*
 * Plays one clip at a time: Play poses the object at time 0 and registers with the world's
 * AnimationSystem, whose ticks step the time, sample the curves and fire events. A null playing_
 * means stopped; the registration stays, and later ticks return at once.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <limits>

#include "engine/log.h"
#include "engine/world.h"

namespace engine {

void Animation::AddClip(AnimationClipPtr added) {
    if (!added) return;
    // Replacing in place keeps names unique; a playback under way holds its own share of the old
    // clip.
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
    // The default clip wins over a listed one of the same name.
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
    // Sampled last, because activating an object can run game code that uses this player. Events
    // at 0 wait for the first tick.
    animation_detail::Sample(playing_, 0, gameObject(), targets_);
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
    // A loop without a length plays on here, its time unclamped.
    float length = current->wrapMode == WrapMode::LOOP && !(current->length > 0)
                       ? std::numeric_limits<float>::infinity()
                       : std::max(current->length, 0.0f);
    animation_detail::ClipStep step =
        animation_detail::StepClip(current->wrapMode, length, time_, deltaTime * speed, firstStep_);
    // Cleared before sampling and events, so a Play from either can set it again for its own clip.
    firstStep_ = false;
    time_ = step.time;
    animation_detail::Sample(current, step.sampleAt, gameObject(), targets_);
    // False means this component was destroyed or disabled, so no member may be touched
    // afterwards.
    if (!animation_detail::FireEventsAcross(*current, step.eventsFrom, step.eventsSpan, gameObject(), *this))
        return;
    // A clip started by a handler is left running, and CLAMP_FOREVER plays on, sampled at its
    // length.
    if (step.pastEnd && current->wrapMode == WrapMode::ONCE && playing_ == current) Stop();
}

}  // namespace engine
