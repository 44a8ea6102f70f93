#pragma once
// Movement component of a bug. Carrying out movement orders comes with the bug movement work,
// which fills this class; bug templates carry it already so the pair is in place.
#include "engine/component.h"

namespace game {

class MainBugMovement : public engine::Component {};

}  // namespace game
