#pragma once
// What the three build-or-repair bars share: a bar under a base, turret foundation or trap
// foundation that shows its hit points while it is bought and below its maximum, blue while
// builders construct it and red while they repair it, with a "waiting for robots" label while
// nothing has been built yet. Otherwise the whole bar is hidden. A kind of bar says where its
// target's hit points and flags are.
#include <optional>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene_object.h"

namespace game {

class HitPointsProgressBar : public engine::Component {
public:
    // Set in the template: the track behind the bar, which carries the colour; the bar itself
    // (a one-unit sprite stretched to the hit points); the label; the node that holds it all.
    engine::Ref<engine::SpriteRenderer> colorBackground;
    engine::Ref<engine::SceneObject> progressBarTransform;
    engine::Ref<engine::SceneObject> waitingForRobotsText;
    engine::Ref<engine::SceneObject> animationHolder;
    bool everythingIsDisabled = false;
    // The colour the track has now; the template starts it blue.
    bool trueIfColorIsBlueFalseIfRed = true;

    static constexpr engine::Color kBlue{0.18039216f, 0.5529412f, 0.8509804f, 1.0f};
    static constexpr engine::Color kRed{0.8509804f, 0.18039216f, 0.20784314f, 1.0f};
    // The full bar, in the holder's units: from x -0.95 to 0.95, 0.3 high.
    static constexpr float kFullLength = 1.9f;
    static constexpr float kHeight = 0.3f;

    void Update() override;
    void EnableAll();
    void DisableAll();
    void SwitchColorToBlue();
    void SwitchToRed();
    // Stretches the bar to the share of hit points and shows the label at 0.
    void ShowProgerssBar();

protected:
    struct Reading {
        bool bought = false;
        bool built = false;
        int hp = 0;
        int maxHp = 0;
    };
    // The target's numbers, or nothing when it is gone.
    virtual std::optional<Reading> ReadTarget() const = 0;

private:
    // Bought and below the maximum: the bar has something to show.
    static bool Wanted(const std::optional<Reading>& reading);
};

// Gives 'root' (a child of the measured object, placed where the bar goes) the bar's pieces
// and wires them into 'bar'.
void BuildHitPointsProgressBarPieces(engine::SceneObject& root, HitPointsProgressBar& bar);

}  // namespace game
