#pragma once
// A trap foundation: where a trap can be bought and built. Level creation and loading set its
// tile, discovery flag and hit points. Once discovered, and while no bug is near, it offers itself
// for sale with a price bubble; the trap menu buys it; builders raise its hit points to the
// maximum, and then the trap of the bought kind is made on it. Bugs bite the trap, which burns
// its fuse; when the fuse is used up the trap explodes and the foundation is for sale again.
//
// Phases, by the flags: hidden; for sale (discovered, not bought); under construction (bought,
// not built, 0 to 69 hp); armed (bought and built, the trap present).
#include "engine/component.h"
#include "engine/input/pointer_event.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "game/core/trap_data.h"
#include "game/persistence/trap_foundation_save_load.h"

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
    // Trap kind bought: 0 ice, 1 fire, 2 shield.
    int selectedTrapID = 0;
    // The trap standing on the foundation (a child of it), or empty.
    engine::Ref<engine::SceneObject> thisTrapObject;
    // Construction progress, 0 to thisTrapMaxHP.
    int thisTrapCurrentHP = 0;
    int thisTrapMaxHP = TrapData::trapMaxHealth;
    // Fuse left, seconds of being bitten; the kind's full fuse once a trap is built.
    float timeUntilExplosion = 10;

    // Seconds between two looks for bugs near a foundation for sale, and how near a bug (other
    // than a sleeping one) keeps the price bubble away.
    static constexpr float kBuySignCheckSeconds = 1.0f;
    static constexpr float kNoBugsForBuySignDistance = 10;

    // The price-bubble check.
    void Update() override;
    // The trap menu has set trapIsBought; the kind waits for builders.
    void BuildTrapWithThisID(int trapID) { selectedTrapID = trapID; }
    // Construction: hit points up by the healing, never past the maximum; the trap is made when
    // they first reach it. Bites never lower them, so builders only ever construct traps.
    void TryToTakeHealingFromBot(int healing);
    // Makes the trap of the bought kind on the foundation (also the loader's way back; the loader
    // then gives back the saved fuse).
    void DoStuffWhenTrapIsBuilt();
    // A bug's bite: the trap's fuse burns on for a moment; a bite on a bare foundation does
    // nothing, and bites never lower the foundation's hit points.
    void TryToTakeDamageFromBug();
    void CheckIfThereAreBugsNearbyAndShowBuyTrapSignIfThereAreNoBugs();
    void CreateAndShowBuildPopUp();
    // The price bubble's tap: stops the battle and opens the trap menu for this foundation.
    void BuildPricePopUpWasClicked();
    // Traps have no panel: a tap on the foundation does nothing.
    void ClickOnFoundation() {}
    void ShowTrapPanel() {}
    // The trap goes and the foundation is for sale again (no panel calls it).
    void DestroyButtonClicked();
    persistence::TrapFoundationSaveLoad GetTrapFoundationSave() const;
};

}  // namespace game
