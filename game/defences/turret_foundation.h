#pragma once
// A turret foundation: where a turret can be bought and built. Level creation and loading set
// its tile, discovery flag and hit points. Once discovered, and while no bug is near, it offers
// itself for sale with a price bubble; the turret menu buys it; builders raise its hit points to
// the maximum, and then the turret of the bought kind is made on it. A built turret's tap opens
// the turret panel, whose destroy button puts the foundation up for sale again, without refund.
//
// Phases, by the flags: hidden (not discovered); for sale (discovered, not bought); under
// construction (bought, not built, 0 to 99 hp); built (bought and built, the turret present).
#include "engine/component.h"
#include "engine/input/pointer_event.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "game/core/turret_data.h"
#include "game/persistence/turret_foundation_save_load.h"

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
    // Kept by saves; nothing damages a turret, so nothing sets it.
    bool turretIsUnderAttackRightNow = false;
    // Turret kind bought: 0 cannon, 1 rocket launcher, 2 ore generator, 3 energy generator.
    int selectedTurretID = 0;
    // The turret standing on the foundation (a child of it), or empty.
    engine::Ref<engine::SceneObject> thisTurretObject;

    // Seconds between two looks for bugs near a foundation for sale, and how near a bug (other
    // than a sleeping one) keeps the price bubble away.
    static constexpr float kBuySignCheckSeconds = 0.5f;
    static constexpr float kNoBugsForBuySignDistance = 10;

    // The price-bubble check.
    void Update() override;
    // The turret menu has set turretIsBought; the kind waits for builders.
    void BuildTurretWithThisID(int turretID);
    // Construction and repair: hit points up by the healing, never past the maximum; the turret
    // is made when they first reach it.
    void TryToTakeHealingFromBot(int healing);
    // Makes the turret of the bought kind on the foundation (also the loader's way back).
    void DoStuffWhenTurretIsBuilt();
    void CheckIfThereAreBugsNearbyAndShowBuyTurretSignIfThereAreNoBugs();
    void CreateAndShowBuildPopUp();
    // The price bubble's tap: stops the battle and opens the turret menu for this foundation.
    void BuildPricePopUpWasClicked();
    // A tap on the foundation: the turret panel, when a turret stands on it.
    void ClickOnFoundation();
    void ShowTurretPanel();
    // The turret panel's destroy: the turret goes, the foundation is for sale again; the kind
    // stays and nothing is refunded.
    void DestroyButtonClicked();
    persistence::TurretFoundationSaveLoad GetTurretFoundationSave() const;

    void OnPointerTap(const engine::PointerEvent& event) override;

private:
    void TakeTapsWhileATurretStands();

    float checkIfCanShowBuyBasePopUpTimer = 0;
};

}  // namespace game
