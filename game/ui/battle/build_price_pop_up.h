#pragma once
// The price bubble over an unbought base: a paid-for tap buys the base at once, and the bubble
// goes with it. It looks at the energy held every frame.
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "game/bases/base_script.h"
#include "game/ui/battle/price_bubble.h"

namespace game {

class BuildPricePopUp : public PriceBubble {
public:
    // Set by the base when it makes the bubble.
    engine::Ref<engine::SceneObject> targetBase;
    engine::Ref<BaseScript> targetBaseScript;

    int Price() const override;

protected:
    bool TargetIsNoLongerForSale() const override;
    bool RefreshesEveryFrame() const override { return true; }
    void Bought() override;
};

}  // namespace game
