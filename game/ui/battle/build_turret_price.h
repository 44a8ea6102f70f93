#pragma once
// The price bubble over a turret foundation for sale: a paid-for tap stops the battle and opens
// the turret menu for the foundation, which takes the payment. The bubble looks at the energy
// held every 0.2 s and goes at its first look after the foundation is bought.
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "game/defences/turret_foundation.h"
#include "game/ui/battle/price_bubble.h"

namespace game {

class BuildTurretPrice : public PriceBubble {
public:
    // Set by the foundation when it makes the bubble.
    engine::Ref<engine::SceneObject> targetTurret;
    engine::Ref<TurretFoundation> targetTurretFoundationScript;

    int Price() const override;

protected:
    bool TargetIsNoLongerForSale() const override;
    bool RefreshesEveryFrame() const override { return false; }
    void Bought() override;
};

}  // namespace game
