#pragma once
// A trap foundation: where a trap can be bought and built. Level creation and loading set its
// tile, discovery flag and hit points; bugs bite it. The price bubble, building, the fuse and the
// trap itself come with the trap work.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "game/core/trap_data.h"

namespace game {

class TrapFoundation : public engine::Component {
public:
    int thisTrapFoundationColumn = 0;
    int thisTrapFoundationRow = 0;
    bool trapFoundationIsDiscovered = false;
    bool trapIsBought = false;
    bool trapIsBuilt = false;
    bool buyTrapSignIsShown = false;
    float checkIfCanShowBuyTrapPopUpTimer = 0;
    int selectedTrapID = 0;
    // The trap standing on the foundation (a child of it), or empty.
    engine::Ref<engine::SceneObject> thisTrapObject;
    // Construction progress, 0 to thisTrapMaxHP.
    int thisTrapCurrentHP = 0;
    int thisTrapMaxHP = TrapData::trapMaxHealth;
    // Fuse left, seconds of being bitten; the kind's full fuse once a trap is built.
    float timeUntilExplosion = 10;

    // A bug's bite: the trap's fuse burns on for a moment; a bite on a bare foundation does
    // nothing, and bites never lower the foundation's hit points.
    void TryToTakeDamageFromBug();
};

}  // namespace game
