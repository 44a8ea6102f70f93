#pragma once
// Fades uncovered cloud cells. For now it only joins the battle's managers when initiated; the
// fade queue comes with the fog work, which fills this class.
#include "game/core/singleton2.h"

namespace game {

class CloudManager : public Singleton2<CloudManager> {
public:
    void Initiate();
};

}  // namespace game
