#pragma once
// A turret foundation: where a turret can be bought and built. Level creation and loading set
// its tile, discovery flag and hit points; the price bubble, building and the turret itself come
// with the turret work.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "game/core/turret_data.h"

namespace game {

class TurretFoundation : public engine::Component {
public:
    int thisTurretFoundationColumn = 0;
    int thisTurretFoundationRow = 0;
    // Construction progress and hit points, 0 to thisTurretCurrentMaxHP.
    int thisTurretCurrentHP = 0;
    int thisTurretCurrentMaxHP = TurretData::turretMaxHP;
    bool turretFoundationIsDiscovered = false;
    bool turretIsBought = false;
    bool turretIsBuilt = false;
    bool buyTurretSignIsShown = false;
    bool turretIsUnderAttackRightNow = false;
    int selectedTurretID = 0;
    // The turret standing on the foundation (a child of it), or empty.
    engine::Ref<engine::SceneObject> thisTurretObject;

private:
    float checkIfCanShowBuyBasePopUpTimer = 0;
};

}  // namespace game
