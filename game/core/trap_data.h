#pragma once
// Balance of the traps (0 ice, 1 fire, 2 shield).

namespace game {

struct TrapData {
    static constexpr int trapMaxHealth = 70;
    static constexpr int trapPriceInEnergy = 5;
    // Full fuse, in seconds of being bitten.
    static constexpr float iceTrapStartingTimeUntilExplosionInSeconds = 7.0f;
    static constexpr float fireTrapStartingTimeUntilExplosionInSeconds = 7.0f;
    static constexpr float shieldTrapStartingTimeUntilExplosionInSeconds = 60.0f;
    // Share of a bug's current health the explosion takes.
    static constexpr float explosionDamagepercentIce = 0.3f;
    static constexpr float explosionDamagepercentFire = 0.75f;
    static constexpr float explosionDamagepercentShield = 0.25f;
};

}  // namespace game
