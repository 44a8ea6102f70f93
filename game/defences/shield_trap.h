#pragma once
// The shield trap (kind 2): a long fuse that keeps the bugs biting it busy for a minute of bites,
// then a light blast, a quarter of what each bug it catches has left.
#include "game/defences/trap.h"

namespace game {

class ShieldTrap : public Trap {
public:
    void Initiate() override;
};

}  // namespace game
