/*
 * Takes a trap foundation from sale through construction to an armed trap and back, steered by its
 * bought, built and sign flags. Update offers the price bubble, whose tap opens the menu; healing
 * then fills the hit points, and the call that fills them makes the trap. Bites reach the trap
 * through here, but the trap itself burns timeUntilExplosion and clears the flags when it
 * explodes.
 */
#include "game/defences/trap_foundation.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/audio/sound_and_music.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/core/object_search.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/registry_helpers.h"
#include "game/defences/trap.h"
#include "game/ui/battle/built_trap_price.h"
#include "game/ui/battle/choose_trap_panel.h"

namespace game {

void TrapFoundation::Update() {
    if (trapFoundationIsDiscovered && !trapIsBought && !buyTrapSignIsShown)
        CheckIfThereAreBugsNearbyAndShowBuyTrapSignIfThereAreNoBugs();
}

void TrapFoundation::TryToTakeHealingFromBot(int healing) {
    // With a maximum of 70 and 65 reached, a healing of 10 adds 5; a negative one adds 0. The
    // inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    thisTrapCurrentHP += std::clamp(healing, 0, std::max(0, thisTrapMaxHP - thisTrapCurrentHP));
    if (thisTrapCurrentHP == thisTrapMaxHP && !trapIsBuilt) {
        // Set before the trap is made, so further healing at the maximum does not make a second
        // one.
        trapIsBuilt = true;
        DoStuffWhenTrapIsBuilt();
    }
}

void TrapFoundation::DoStuffWhenTrapIsBuilt() {
    SoundAndMusic::Play(&SoundAndMusic::BuildComplete);
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* prefab = catalogue ? catalogue->GetTrapPrefabWithThisID(selectedTrapID) : nullptr;
    if (!prefab) return;
    engine::Vector3 here = transform().position();
    engine::SceneObject* object = world().Instantiate(*prefab, {here.x, here.y, here.z - 0.1f});
    thisTrapObject = object;
    if (auto* trap = object->GetComponent<Trap>()) {
        // Must come before Initiate, which fills the fuse through this reference. After an
        // explosion the old fuse is at or below 0, and a trap left with it would go off on its
        // first Update.
        trap->thisTrapFoundation = this;
        trap->Initiate();
    }
    object->transform().SetParent(&gameObject());
    BattleEvents::Emit(
        "trapBuilt",
        {{"column", thisTrapFoundationColumn}, {"row", thisTrapFoundationRow}, {"kind", selectedTrapID}});
}

// Two bugs biting together burn the fuse no faster than one, since each bite only sets the timer
// back to 0.1 s.
void TrapFoundation::TryToTakeDamageFromBug() {
    engine::SceneObject* object = thisTrapObject.Get();
    Trap* trap = object ? object->GetComponent<Trap>() : nullptr;
    // A bite restarts the burn rather than adding to it.
    if (trap) trap->attackTimer = 0.1f;
}

void TrapFoundation::CheckIfThereAreBugsNearbyAndShowBuyTrapSignIfThereAreNoBugs() {
    checkIfCanShowBuyTrapPopUpTimer += engine::Time::deltaTime();
    if (!(checkIfCanShowBuyTrapPopUpTimer > kBuySignCheckSeconds)) return;
    // Cleared before the look for bugs, so a refused offer waits a full interval before the next
    // try.
    checkIfCanShowBuyTrapPopUpTimer = 0;
    if (ABugOtherThanASleeperIsNear(transform().position(), kNoBugsForBuySignDistance)) return;
    CreateAndShowBuildPopUp();
}

void TrapFoundation::CreateAndShowBuildPopUp() {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* prefab = catalogue ? catalogue->GetBuildTrapPopUpPrefab() : nullptr;
    // Leaves the sign flag false, so Update keeps trying.
    if (!prefab) return;
    if (auto* bubble = PriceBubble::MakeOver<BuiltTrapPrice>(*this, prefab)) {
        bubble->targetTrap = &gameObject();
        bubble->targetTrapFoundationScript = this;
        bubble->SetSpriteIfOrNotEnoughResourcesToBuy();
    }
    buyTrapSignIsShown = true;
}

void TrapFoundation::BuildPricePopUpWasClicked() {
    engine::SceneObject* menu = RegistryHolder(&NamesHolder::chooseWhatTrapToBuildtPanel);
    auto* choose = menu ? menu->GetComponent<ChooseTrapPanel>() : nullptr;
    // Without the menu the battle must not stop: nothing could start it again.
    if (!choose) {
        engine::Debug::LogError("ERROR! there is no trap menu to open");
        return;
    }
    engine::Time::SetTimeScale(0);
    choose->selectedTrapFoundationScript = this;
    menu->SetActive(true);
}

void TrapFoundation::DestroyButtonClicked() {
    if (engine::SceneObject* trap = thisTrapObject.Get()) world().Destroy(trap);
    thisTrapObject.Reset();
    trapIsBought = false;
    trapIsBuilt = false;
    buyTrapSignIsShown = false;
    // Construction of the next trap starts from nothing. The fuse is left alone, because arming
    // the next trap refills it.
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
    // Needed beside the flags: making the trap again on loading fills the fuse anew, so the time
    // already burned is known only from here.
    save.timeUntilExplosion = timeUntilExplosion;
    return save;
}

}  // namespace game
