#pragma once
// The price bubble over a trap foundation for sale: a paid-for tap stops the battle and opens
// the trap menu for the foundation, which takes the payment. The bubble looks at the energy held
// every 0.2 s and goes at its first look after the foundation is bought.
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "game/defences/trap_foundation.h"
#include "game/ui/battle/price_bubble.h"

namespace game {

class BuiltTrapPrice : public PriceBubble {
public:
    // Set by the foundation when it makes the bubble.
    engine::Ref<engine::SceneObject> targetTrap;
    engine::Ref<TrapFoundation> targetTrapFoundationScript;

    int Price() const override;

protected:
    bool TargetIsNoLongerForSale() const override;
    bool RefreshesEveryFrame() const override { return false; }
    void Bought() override;
};

}  // namespace game
