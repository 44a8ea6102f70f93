#include "game/defences/turret_foundation.h"

#include <algorithm>
#include <string>

#include "engine/analytics.h"
#include "engine/world.h"
#include "game/core/battle_events.h"
#include "game/core/prefabs_and_textures.h"
#include "game/defences/turret.h"

namespace game {

void TurretFoundation::Update() {}

void TurretFoundation::BuildTurretWithThisID(int turretID) {
    selectedTurretID = turretID;
    static constexpr const char* kBuiltEvents[] = {
        "Turret_Cannon_Was_Built", "Turret_Rocket_Launcher_Was_Built", "Turret_Ore_Generator_was_built",
        "Turret_Energy_Generator_was_built"};
    if (turretID >= 0 && turretID < 4) engine::Analytics::CustomEvent(kBuiltEvents[turretID]);
}

void TurretFoundation::TryToTakeHealingFromBot(int healing) {
    if (thisTurretCurrentHP < thisTurretCurrentMaxHP)
        thisTurretCurrentHP += std::clamp(healing, 0, thisTurretCurrentMaxHP - thisTurretCurrentHP);
    if (thisTurretCurrentHP == thisTurretCurrentMaxHP && !turretIsBuilt) {
        turretIsBuilt = true;
        DoStuffWhenTurretIsBuilt();
    }
}

void TurretFoundation::DoStuffWhenTurretIsBuilt() {
    // The build-complete sound comes with the sound work; it plays here.
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* prefab =
        catalogue ? catalogue->GetTurretPrefabWithThisID(selectedTurretID) : nullptr;
    if (!prefab) return;
    engine::Vector3 here = transform().position();
    // Drawn just over the foundation.
    engine::SceneObject* object = world().Instantiate(*prefab, {here.x, here.y, here.z - 0.1f});
    thisTurretObject = object;
    if (auto* turret = object->GetComponent<Turret>()) {
        turret->Initiate();
        turret->thisTurretFoundation = this;
    }
    object->transform().SetParent(&gameObject());
    BattleEvents::Emit("turretBuilt", {{"column", thisTurretFoundationColumn},
                                       {"row", thisTurretFoundationRow},
                                       {"kind", selectedTurretID}});
}

void TurretFoundation::CheckIfThereAreBugsNearbyAndShowBuyTurretSignIfThereAreNoBugs() {}

void TurretFoundation::CreateAndShowBuildPopUp() {}

void TurretFoundation::BuildPricePopUpWasClicked() {}

void TurretFoundation::ClickOnFoundation() {
    if (turretIsBought && turretIsBuilt) ShowTurretPanel();
}

void TurretFoundation::ShowTurretPanel() {}

void TurretFoundation::DestroyButtonClicked() {
    if (engine::SceneObject* turret = thisTurretObject.Get()) world().Destroy(turret);
    thisTurretObject.Reset();
    turretIsBought = false;
    turretIsBuilt = false;
    buyTurretSignIsShown = false;
    thisTurretCurrentHP = 0;
}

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

void TurretFoundation::OnPointerTap(const engine::PointerEvent&) { ClickOnFoundation(); }

}  // namespace game
