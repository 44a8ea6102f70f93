#pragma once
// The plain supply container: it can be opened at once and gives a small amount of ore or energy.
#include "game/field/container_base.h"

namespace game {

class Container : public ContainerBase {
public:
    // Ore 1 to 19, energy 5 to 29.
    static constexpr Rewards kRewards{1, 20, 5, 30};

protected:
    engine::SpritePtr OpenSprite() const override;
    Rewards RewardsOfThisKind() const override { return kRewards; }
};

}  // namespace game
