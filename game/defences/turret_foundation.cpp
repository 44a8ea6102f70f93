/*
 * Takes a turret foundation from sale through construction to a standing turret, and back when the
 * turret is destroyed. Update offers the price bubble, whose tap opens the menu; the menu's choice
 * is stored by BuildTurretWithThisID, and healing then fills the hit points until the turret is
 * made. The bought and built flags steer all of this, and also decide whether the foundation's
 * touch area takes taps. Both the menu and the turret panel are opened with game time stopped.
 */
#include "game/defences/turret_foundation.h"

#include <algorithm>
#include <string>

#include "engine/analytics.h"
#include "engine/input/touch_area.h"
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
#include "game/core/print_wrapper.h"
#include "game/core/registry_helpers.h"
#include "game/defences/turret.h"
#include "game/text/translation_data.h"
#include "game/ui/battle/build_turret_price.h"
#include "game/ui/battle/choose_turret_panel.h"
#include "game/ui/battle/turret_panel.h"

namespace game {

void TurretFoundation::Update() {
    // The sign flag stays true once a bubble has been offered, which ends the search;
    // DestroyButtonClicked clears it and the search begins again.
    if (turretFoundationIsDiscovered && !turretIsBought && !buyTurretSignIsShown)
        CheckIfThereAreBugsNearbyAndShowBuyTurretSignIfThereAreNoBugs();
}

void TurretFoundation::BuildTurretWithThisID(int turretID) {
    selectedTurretID = turretID;
    // Indexed by turret kind, so the order must follow the kind numbers. A new kind needs its name
    // here and a higher bound in the test below; a number outside the table is still stored as the
    // kind, but sends no event.
    static constexpr const char* kBuiltEvents[] = {
        "Turret_Cannon_Was_Built", "Turret_Rocket_Launcher_Was_Built", "Turret_Ore_Generator_was_built",
        "Turret_Energy_Generator_was_built"};
    if (turretID >= 0 && turretID < 4) engine::Analytics::CustomEvent(kBuiltEvents[turretID]);
}

void TurretFoundation::TryToTakeHealingFromBot(int healing) {
    // The test keeps the clamp's upper bound above 0, as std::clamp needs a range that is not
    // reversed. With a maximum of 100 and 95 reached, a healing of 10 adds 5.
    if (thisTurretCurrentHP < thisTurretCurrentMaxHP)
        thisTurretCurrentHP += std::clamp(healing, 0, thisTurretCurrentMaxHP - thisTurretCurrentHP);
    // Reached on every healing, even one that adds nothing; the built flag is what limits the
    // making to one turret. A turret already built passes by here without effect.
    if (thisTurretCurrentHP == thisTurretCurrentMaxHP && !turretIsBuilt) {
        turretIsBuilt = true;
        DoStuffWhenTurretIsBuilt();
    }
}

void TurretFoundation::DoStuffWhenTurretIsBuilt() {
    SoundAndMusic::Play(&SoundAndMusic::BuildComplete);
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* prefab =
        catalogue ? catalogue->GetTurretPrefabWithThisID(selectedTurretID) : nullptr;
    // Without a template no turret is made, no event goes out and the touch area stays as it was.
    if (!prefab) return;
    engine::Vector3 here = transform().position();
    // Drawn just over the foundation.
    engine::SceneObject* object = world().Instantiate(*prefab, {here.x, here.y, here.z - 0.1f});
    thisTurretObject = object;
    if (auto* turret = object->GetComponent<Turret>()) {
        // Runs before the foundation reference is set, so a kind's Initiate cannot reach the
        // foundation through it. Traps are made in the opposite order, because their Initiate
        // writes to the foundation.
        turret->Initiate();
        turret->thisTurretFoundation = this;
    }
    object->transform().SetParent(&gameObject());
    BattleEvents::Emit("turretBuilt", {{"column", thisTurretFoundationColumn},
                                       {"row", thisTurretFoundationRow},
                                       {"kind", selectedTurretID}});
    TakeTapsWhileATurretStands();
}

void TurretFoundation::CheckIfThereAreBugsNearbyAndShowBuyTurretSignIfThereAreNoBugs() {
    checkIfCanShowBuyBasePopUpTimer += engine::Time::deltaTime();
    // Strictly more than the interval: with frames of 0.2 s the timer reads 0.2, 0.4, 0.6 and the
    // look happens on the third. The 0.1 left over is dropped by the reset.
    if (!(checkIfCanShowBuyBasePopUpTimer > kBuySignCheckSeconds)) return;
    checkIfCanShowBuyBasePopUpTimer = 0;
    if (ABugOtherThanASleeperIsNear(transform().position(), kNoBugsForBuySignDistance)) return;
    CreateAndShowBuildPopUp();
}

void TurretFoundation::CreateAndShowBuildPopUp() {
    PrintWrapper::Print("Buy turret pop-up was created");
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* prefab = catalogue ? catalogue->GetBuildTurretPopUpPrefab() : nullptr;
    // Returns before the sign flag is set, so the offer is tried again after the next interval.
    if (!prefab) return;
    if (auto* bubble = PriceBubble::MakeOver<BuildTurretPrice>(*this, prefab)) {
        bubble->targetTurret = &gameObject();
        bubble->targetTurretFoundationScript = this;
        bubble->SetSpriteIfOrNotEnoughResourcesToBuy();
    }
    buyTurretSignIsShown = true;
}

void TurretFoundation::BuildPricePopUpWasClicked() {
    engine::SceneObject* menu = RegistryHolder(&NamesHolder::chooseWhatTurretToBuildtPanel);
    auto* choose = menu ? menu->GetComponent<ChooseTurretPanel>() : nullptr;
    // Without the menu the battle must not stop: nothing could start it again.
    if (!choose) {
        engine::Debug::LogError("ERROR! there is no turret menu to open");
        return;
    }
    engine::Time::SetTimeScale(0);
    // Set before the menu is activated, so whatever runs on activation already finds the right
    // foundation.
    choose->selectedTurretFoundationScript = this;
    menu->SetActive(true);
}

void TurretFoundation::ClickOnFoundation() {
    // Checked here as well as by the touch area, since this method is public and can be called
    // without a tap.
    if (turretIsBought && turretIsBuilt) ShowTurretPanel();
}

void TurretFoundation::ShowTurretPanel() {
    NamesHolder* names = NamesHolder::Instance();
    engine::SceneObject* panelObject = names ? names->battleScreenTurretPanel.Get() : nullptr;
    auto* panel = panelObject ? panelObject->GetComponent<TurretPanel>() : nullptr;
    // Without the panel the battle must not stop: nothing could start it again.
    if (!panel) {
        engine::Debug::LogError("ERROR! there is no turret panel to open");
        return;
    }
    engine::Time::SetTimeScale(0);
    panelObject->SetActive(true);
    // The names holder cannot be null here, because the panel was found through it.
    engine::SceneObject* label = names->battleScreenTurretPanelTurretName.Get();
    auto* name = label ? label->GetComponent<engine::TextField>() : nullptr;
    const auto& codes = TurretData::turretNameCode;
    // A missing label or a kind outside the name table only leaves the name unset; the panel still
    // opens and works on this foundation.
    if (name && selectedTurretID >= 0 && selectedTurretID < static_cast<int>(codes.size()))
        name->SetText(
            TranslationData::Translate(std::string(codes[static_cast<std::size_t>(selectedTurretID)])));
    panel->selectedTurretFoundation = this;
}

void TurretFoundation::DestroyButtonClicked() {
    if (engine::SceneObject* turret = thisTurretObject.Get()) world().Destroy(turret);
    thisTurretObject.Reset();
    turretIsBought = false;
    turretIsBuilt = false;
    buyTurretSignIsShown = false;
    // Without this the next purchase would count as fully constructed at the first healing.
    thisTurretCurrentHP = 0;
    TakeTapsWhileATurretStands();
}

// The turret object itself is not saved: the kind and the flags are enough to make it again
// through DoStuffWhenTurretIsBuilt. The timer of the bug check is left out too, which costs at
// most a part of one interval.
persistence::TurretFoundationSaveLoad TurretFoundation::GetTurretFoundationSave() const {
    persistence::TurretFoundationSaveLoad save;
    engine::Vector3 at = transform().position();
    save.coordinates = std::vector<float>{at.x, at.y, at.z};
    save.thisTurretFoundationColumn = thisTurretFoundationColumn;
    save.thisTurretFoundationRow = thisTurretFoundationRow;
    save.thisTurretCurrentHP = thisTurretCurrentHP;
    save.thisTurretCurrentMaxHP = thisTurretCurrentMaxHP;
    save.turretFoundationIsDiscovered = turretFoundationIsDiscovered;
    save.turretIsBought = turretIsBought;
    save.turretIsBuilt = turretIsBuilt;
    save.buyTurretSignIsShown = buyTurretSignIsShown;
    save.turretIsUnderAttackRightNow = turretIsUnderAttackRightNow;
    save.selectedTurretID = selectedTurretID;
    return save;
}

// Only a standing turret takes taps (for its panel); elsewhere a tap goes on to the map. The
// turret comes and goes only here and in DestroyButtonClicked.
void TurretFoundation::TakeTapsWhileATurretStands() {
    // Reads the flags as they stand, so callers must settle them first: healing sets turretIsBuilt
    // before the turret is made, and DestroyButtonClicked clears both flags before it calls this.
    if (auto* area = GetComponent<engine::TouchArea>()) area->SetEnabled(turretIsBought && turretIsBuilt);
}

void TurretFoundation::OnPointerTap(const engine::PointerEvent&) { ClickOnFoundation(); }

}  // namespace game
