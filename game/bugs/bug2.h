#pragma once
// The retaliating standard bug: like Bug1, but a robot that hurts it while it bites a base
// draws it off the base.
#include "game/bugs/bug1.h"

namespace game {

class Bug2 : public Bug1 {
public:
    Bug2() : Bug1(BugAttackPriority::ROBOTS) {}
};

}  // namespace game
