#pragma once
// An ore deposit on one tile. The template sets its sprite, starting ore and stage thresholds;
// level creation or loading sets its tile. Never removed: once emptied it refills itself with a
// few units after a random pause.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "game/persistence/ore_save_load.h"

namespace game {

class OreScript : public engine::Component {
public:
    int thisOreColumn = 0;
    int thisOreRow = 0;
    engine::Ref<engine::SpriteRenderer> thisSpriteRenderer;
    // Below this amount the deposit shows stage 2.
    int oreToStage2From1 = 0;
    // Below this amount the deposit shows stage 1.
    int oreToStage1From0 = 0;
    int currentOre = 0;
    // Sprite stage: 0 full, 1, 2, 3 empty.
    int stage = 0;
    bool oreIsDiscovered = false;
    // Length of the current refill pause, whole seconds, and time spent empty.
    int timeIntervalInSecondsAfterWitchEmpryOreWillGainSomeOre = 0;
    float timer = 0;

    // Creation: stage 0, discovered flag from the clouds, a fresh refill pause.
    void Awake() override;

    // False while the battle has no cloud grid; otherwise true unless its cell is fully clouded.
    bool ReturnTrueIfOreShouldBeDiscovered() const;
    void DetermineIfOreIsDiscovered() { oreIsDiscovered = ReturnTrueIfOreShouldBeDiscovered(); }
    // Gives what it has up to the amount asked; the sprite follows only when something was given.
    int GiveOreIfPossible(int amountThatIsAsked);
    // Stage from the ore left (stages only move toward empty; a refill sets them afresh), then
    // the stage's sprite.
    void ChangeSprite();
    // Refill while empty.
    void Update() override;
    // The deposit as the level save keeps it; the refill pause and timer are not kept.
    persistence::OreSaveLoad GetThisOreSaveLoad() const;

    // A refill pause of 30 to 389 whole seconds.
    static int NewRefillPause();
    // A refill of 3 to 8 units.
    static int NewRefillAmount();
};

}  // namespace game
