#pragma once
// Keyframed clips: curves on an object or one of its descendants (by path), and events that call
// a named operation of the game at a chosen time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ref.h"

namespace engine {

class SceneObject;
class Component;
class SpriteRenderer;
class TextField;
class MeshHolder;

enum class AnimatedProperty {
    POSITION_X,
    POSITION_Y,
    POSITION_Z,
    SCALE_X,
    SCALE_Y,
    SCALE_Z,
    ROTATION_Z,  // degrees
    COLOR_R,
    COLOR_G,
    COLOR_B,
    COLOR_A,  // of the target's sprite renderer, text field or mesh
    ACTIVE,   // the target's active flag: on while the value is above 0.5
};

struct Keyframe {
    float time = 0;
    float value = 0;
};

struct AnimationCurve {
    std::string path;  // "" for the animated object itself, "a/b" for a descendant
    AnimatedProperty property = AnimatedProperty::POSITION_X;
    std::vector<Keyframe> keys;  // ascending time
    bool stepped = false;        // hold each value until the next key (always so for ACTIVE)

    float Evaluate(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
};

enum class WrapMode { ONCE, LOOP, CLAMP_FOREVER };

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    WrapMode wrapMode = WrapMode::ONCE;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

// Components that take a clip's events implement this beside Component; every such component on
// the animated object hears every event and picks by functionName.
class AnimationEventListener {
public:
    virtual ~AnimationEventListener() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

namespace animation_detail {

// What one curve writes to: the object its path names under the animated object, and for a
// colour curve the components whose colour it sets.
struct CurveTarget {
    Ref<SceneObject> object;  // unset when the path names nothing
    Ref<SpriteRenderer> sprite;
    Ref<TextField> text;
    std::vector<Ref<MeshHolder>> meshes;  // every one on the object
    std::string path;                     // what was looked up ...
    std::uint64_t stamp = 0;              // ... and the animated object's hierarchy stamp then
    bool found = false;                   // looked up at all
};

// The curve targets of the clips one player plays, each looked up by path the first time it is
// needed and again only after the animated object's subtree changed (a name, a child list or a
// component list: SceneObject::hierarchyStamp), so every frame gets exactly what
// SceneObject::Find and GetComponent would give.
class CurveTargets {
public:
    // The target of curve `index` of `clip` under root, as of now. Valid until the next call:
    // whatever may run game code (activation) must not hold it across that.
    const CurveTarget& Get(const std::shared_ptr<const AnimationClip>& clip, std::size_t index,
                           SceneObject& root);

private:
    struct ClipTargets {
        std::shared_ptr<const AnimationClip> clip;  // held, so its address names it alone
        std::vector<CurveTarget> curves;
    };
    // A player uses a handful of clips; past this many the one met first goes.
    static constexpr std::size_t kMaxClips = 8;
    std::vector<ClipTargets> clips_;
};

// Writes the clip's values at time t (seconds into the clip) onto root and its descendants,
// found through the player's targets.
void Sample(std::shared_ptr<const AnimationClip> clip, float t, SceneObject& root, CurveTargets& targets);
// Calls the listeners on root for events with from < time <= to, in time order; stops early
// when the owner goes away. Returns false then.
bool FireEvents(const AnimationClip& clip, float from, float to, SceneObject& root, const Component& owner);
// Calls one frame's worth of events from local time `from` advanced by dt, wrapping loops.
bool FireEventsAcross(const AnimationClip& clip, float from, float dt, SceneObject& root,
                      const Component& owner);

// One frame's advance of a player through a clip.
struct ClipStep {
    float eventsFrom;  // the events after this clip time ...
    float eventsSpan;  // ... and up to this much later are due (FireEventsAcross)
    float time;        // the player's clip time after the step: wrapped for a loop
    float sampleAt;    // where the curves are sampled: never past the length
    bool pastEnd;      // a clip that does not loop has reached its length
};
// Advances from clip time `time` by dt. The first step of a playback starts its events just
// before 0, so those at 0 are due. A loop wraps only when its length is above 0; otherwise its
// time stays at the length.
ClipStep StepClip(WrapMode mode, float length, float time, float dt, bool firstStep);
}  // namespace animation_detail

}  // namespace engine
