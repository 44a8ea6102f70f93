#include "game/defences/trap_foundation.h"

#include <algorithm>

#include "engine/world.h"
#include "game/core/battle_events.h"
#include "game/core/prefabs_and_textures.h"
#include "game/defences/trap.h"

namespace game {

void TrapFoundation::Update() {}

void TrapFoundation::TryToTakeHealingFromBot(int healing) {
    thisTrapCurrentHP += std::clamp(healing, 0, std::max(0, thisTrapMaxHP - thisTrapCurrentHP));
    if (thisTrapCurrentHP == thisTrapMaxHP && !trapIsBuilt) {
        trapIsBuilt = true;
        DoStuffWhenTrapIsBuilt();
    }
}

void TrapFoundation::DoStuffWhenTrapIsBuilt() {
    // The build-complete sound comes with the sound work; it plays here.
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* prefab = catalogue ? catalogue->GetTrapPrefabWithThisID(selectedTrapID) : nullptr;
    if (!prefab) return;
    engine::Vector3 here = transform().position();
    engine::SceneObject* object = world().Instantiate(*prefab, {here.x, here.y, here.z - 0.1f});
    thisTrapObject = object;
    if (auto* trap = object->GetComponent<Trap>()) {
        trap->thisTrapFoundation = this;
        trap->Initiate();
    }
    object->transform().SetParent(&gameObject());
    BattleEvents::Emit(
        "trapBuilt",
        {{"column", thisTrapFoundationColumn}, {"row", thisTrapFoundationRow}, {"kind", selectedTrapID}});
}

void TrapFoundation::TryToTakeDamageFromBug() {
    engine::SceneObject* object = thisTrapObject.Get();
    Trap* trap = object ? object->GetComponent<Trap>() : nullptr;
    // A bite restarts the burn rather than adding to it.
    if (trap) trap->attackTimer = 0.1f;
}

void TrapFoundation::CheckIfThereAreBugsNearbyAndShowBuyTrapSignIfThereAreNoBugs() {}

void TrapFoundation::CreateAndShowBuildPopUp() {}

void TrapFoundation::BuildPricePopUpWasClicked() {}

void TrapFoundation::DestroyButtonClicked() {
    if (engine::SceneObject* trap = thisTrapObject.Get()) world().Destroy(trap);
    thisTrapObject.Reset();
    trapIsBought = false;
    trapIsBuilt = false;
    buyTrapSignIsShown = false;
    thisTrapCurrentHP = 0;
}

persistence::TrapFoundationSaveLoad TrapFoundation::GetTrapFoundationSave() const {
    persistence::TrapFoundationSaveLoad save;
    save.col = thisTrapFoundationColumn;
    save.row = thisTrapFoundationRow;
    save.thisTrapFoundationColumn = thisTrapFoundationColumn;
    save.thisTrapFoundationRow = thisTrapFoundationRow;
    save.trapFoundationIsDiscovered = trapFoundationIsDiscovered;
    save.trapIsBought = trapIsBought;
    save.trapIsBuilt = trapIsBuilt;
    save.buyTrapSignIsShown = buyTrapSignIsShown;
    save.checkIfCanShowBuyTrapPopUpTimer = checkIfCanShowBuyTrapPopUpTimer;
    save.selectedTrapID = selectedTrapID;
    save.thisTrapCurrentHP = thisTrapCurrentHP;
    save.thisTrapMaxHP = thisTrapMaxHP;
    save.timeUntilExplosion = timeUntilExplosion;
    return save;
}

}  // namespace game
