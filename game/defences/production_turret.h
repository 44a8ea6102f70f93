#pragma once
// What the two production turrets share: every cycle of the kind's period (9 s) they add the
// kind's output at its current upgrade level to the player's stock and show it floating above
// them; a progress picture fades in over each cycle. The kinds differ in what they make.
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "game/defences/turret.h"

namespace game {

class ProductionTurret : public Turret {
public:
    // Set in the template; its colour there is the colour the cycle fades in.
    engine::Ref<engine::SpriteRenderer> progressSpriteRenderer;

    void Initiate() override;
    void Update() override;

protected:
    virtual int Kind() const = 0;
    // Ore (which also counts to the score) rather than energy.
    virtual bool MakesOre() const = 0;

private:
    float productionTimer = 0;
    engine::Color color1{};
};

}  // namespace game
