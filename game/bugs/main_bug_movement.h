#pragma once
// Carries out a bug's one movement order at a time and draws its pictures. Bugs follow no path:
// the heading turns a little toward the target every frame, a walking bug stands while it turns
// more than about 18 degrees off, and the logic is called back once the bug is close enough and
// faces the target (a turn-only order: once it faces it). Runs every frame, not per physics step.
// The three kinds of movement (walking, exploding, wasp) derive from this class.
#include <array>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine.h"
#include "game/core/movement_instructions.h"

namespace game {

class MainBugScript;

class MainBugMovement : public engine::Component {
public:
    enum class BugAnimationState : int {
        NOT_ANIMATING = 0,
        FLYING = 1,
        MOVING = 2,
        ROTATING = 3,
        ATTACKING = 4,
        EXPLODING = 5,
        STAYING_DEAD = 6,
    };

    // Arrival radii, world units: bases and trap foundations are reached from their edge.
    static constexpr float kBaseArrivalRadius = 2.0f;
    static constexpr float kArrivalRadius = 0.5f;
    // Smallest dot product of facing and the way to the target that counts as facing it.
    static constexpr float kLookingCone = 0.95f;
    // Picture indices shared by every kind.
    static constexpr int kRestingPicture = 0;
    static constexpr int kBitePicture = 5;

    engine::Ref<MainBugScript> bugScript;
    // The bug's pictures; the sequences below index into it. Set in the template.
    std::vector<engine::SpritePtr> thisBugSprites;
    // Taken when the component wakes; set in the template otherwise.
    engine::Ref<engine::SpriteRenderer> thisBugSpriteRenderer;
    // World units per second; also scales the turn rate and the picture rate.
    float maxSpeed = 1;
    // Fraction of maxSpeed per second by which currentSpeedValue grows.
    float acceleration = 0.1f;
    // Book-kept and saved; the step itself always uses maxSpeed.
    float currentSpeedValue = 0;
    engine::Vector2 currentMoveIncrementDirection{0, 1};
    engine::Vector2 currentFaceDirection{0, 1};
    // The current order; empty means the bug stands still.
    std::optional<MovementInstructions> movementInstructions;
    bool trueIfRotatingToTheRight = true;
    float limbsMovementTimer = 0;
    BugAnimationState thisAnimationState = BugAnimationState::MOVING;

    // Picture sequences, each with its own position counter.
    static constexpr std::array<int, 8> movementSpriteIDArray{0, 1, 2, 1, 0, 3, 4, 3};
    static constexpr std::array<int, 4> turningRightSpriteIDArray{0, 3, 4, 3};
    static constexpr std::array<int, 4> turningLeftSpriteIDArray{0, 1, 2, 1};

    void Awake() override;
    // Pictures, then the order (only while flying, moving or turning).
    void Update() override;

    // Stores the order (nothing clears it); a new order starts along the current facing.
    void SetNewMovementInstructios(std::optional<MovementInstructions> instructions);
    void ShowThisSprite(int spriteID);
    // The unit vector of v lies within the looking cone of the facing; no direction gives false.
    bool BugLookingApproximatlyAtTargetDirection(engine::Vector2 v) const;

    virtual void ShowAttackAnimation() {}
    virtual void ShowDeadSprite() {}
    virtual void ShowSpriteAnimation() {}
    virtual void RotateInTheDirectionOfTargetDuringUpdate(
        engine::Vector2 /*vectorV2fromCurrentPosToTarget*/) {}
    virtual void MoveToTargetDuringUpdate(engine::Vector2 /*vectorV2fromCurrentPosToTarget*/) {}
    // Completion: not animating, stop if the order says so, drop the order, call the logic.
    void DoStuffIfArrivedToTargetAndTurnedToTarget(engine::Vector2 vectorV2fromCurrentPosToTarget);

protected:
    // The turn every kind shares: steps the heading toward the target, about maxSpeed x turnRate
    // radians per second (a target straight behind turns it right); the facing and the bug's
    // rotation follow. True when the bug then faces the target.
    bool TurnHeadingTowardTarget(engine::Vector2 vectorV2fromCurrentPosToTarget, float turnRate);
    // Walking bugs stand to turn: off the looking cone ROTATING with no speed, within it MOVING.
    void StandToTurnOrWalk(bool facesTarget);
    // Walking bugs advance only while MOVING, always at maxSpeed; the speed value ramps up for the
    // record.
    void WalkAlongHeading();
    // In the map plane; depth stays.
    void AdvanceAlongHeading(float distance);
    // The walking (MOVING) and turning (ROTATING) cycles, one change per LimbPictureSeconds().
    void CycleWalkingPictures();
    // Seconds between walking pictures: a change per tenth of a unit walked; a bug that cannot
    // move does not step at all.
    float LimbPictureSeconds() const;
    // Adds the frame's time to limbsMovementTimer; once it passes interval the timer restarts and
    // the answer is true.
    bool LimbsTimerPassed(float interval);
    // Moves the counter on, wrapping past the end, and shows the sequence's picture there.
    template <std::size_t N>
    void ShowNextOf(const std::array<int, N>& sequence, int& counter) {
        counter = counter + 1 < static_cast<int>(N) ? counter + 1 : 0;
        ShowThisSprite(sequence[static_cast<std::size_t>(counter)]);
    }
    // The bite picture for a moment, then the resting pose unless the bug has died meanwhile.
    void ShowBitePictureBriefly();

    int movementSpriteCounter = 0;
    int turningRightSpriteCounter = 0;
    int turningLeftSpriteCounter = 0;

private:
    engine::Routine RestAfterBite();
};

}  // namespace game
