#pragma once
// The fire trap (kind 1): a short fuse and the hardest blast, three quarters of what each bug it
// catches has left.
#include "game/defences/trap.h"

namespace game {

class FireTrap : public Trap {
public:
    void Initiate() override;
};

}  // namespace game
