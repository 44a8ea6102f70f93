#pragma once
// Chooses the base in focus. For now it only joins the battle's managers when initiated; the
// selection itself comes with the base selection work, which fills this class.
#include "game/core/singleton2.h"

namespace game {

class BaseAutoSelectionManager : public Singleton2<BaseAutoSelectionManager> {
public:
    void Initiate();
};

}  // namespace game
