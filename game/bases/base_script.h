#pragma once
// A base: the colony's production site and the object whose loss ends the battle. Level creation
// and loading make it, call Initiate, then set its flags, name, cell and hit points and show its
// sprite and letter. Once discovered it offers itself for sale while no bugs are near, makes
// robots from its queue, takes hits from bugs and repair from builders, and explodes into a ruin
// at 0 hit points. While it is the selected base it fills the production panel.
//
// Phases, by the flags: hidden (not discovered); ruin (discovered, not bought, 0 hp); under
// construction (bought, not built, 0 to 399 hp); built (bought and built, 1 to 400 hp).
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_field.h"
#include "game/persistence/base_save_load_data.h"

namespace game {

class BaseScript : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> thisSpriteRenderer;
    std::string baseName;
    int baseID = 0;
    // Label on top of the base showing baseName; set in the template.
    engine::Ref<engine::TextField> baseNameTextOnTop;
    // Label "base <name>", active only while the base is selected; set in the template.
    engine::Ref<engine::SceneObject> baseFullName;
    int thisBaseColumn = 0;
    int thisBaseRow = 0;
    // Robot kinds queued; the head is the robot being made.
    std::vector<int> productionQueueList;
    bool baseIsProducingBot = false;
    // Seconds spent on the robot at the head of the queue. It belongs to the base, not to the
    // robot: cancelling the head hands the time spent to the next one.
    float productionTimer = 0;
    float checkIfCanShowBuyBasePopUpTimer = 0;
    bool buyBaseSignIsShown = false;
    bool baseIsBought = false;
    bool baseIsBuilt = false;
    bool baseIsDiscovered = false;
    int baseCurrentHP = 0;
    int baseMaxHp = 0;
    float baseHasbeenAttackedTimer = 0;
    bool baseIsUnderAttackRightNow = false;
    // Colour of the base's damage numbers.
    engine::Color thisbaseColor{0.3882353f, 0.60784316f, 1.0f, 1.0f};

    // Seconds between two looks for bugs near an unbought base; bugs nearer than this (other
    // than the sleeping ones) keep its buy sign away.
    static constexpr float kBuySignCheckSeconds = 0.5f;
    static constexpr float kNoBugsForBuySignDistance = 10;
    // A base counts as under attack until this long after the last hit.
    static constexpr float kUnderAttackSeconds = 20;
    // New robots start on a circle of this radius around the base, facing away from it.
    static constexpr float kRobotStartRadius = 2;
    // Bugs this near an exploding base are brought down to a quarter of their health.
    static constexpr float kExplosionRadius = 6;
    // Only bases nearer than this take over the loaders and miners of a destroyed base.
    static constexpr float kNearestBaseLimit = 999;
    // The damage number rises from this far above the base's centre.
    static constexpr float kDamageNumberHeight = 1.5f;

    // The full-name label reads the translated "base", a space and the name, which the creator
    // sets after making the object.
    void Start() override;
    void Update() override;

    void Initiate();
    // The buy sign took the price; the base is now under construction.
    void BaseWasBought() { baseIsBought = true; }
    void TryToTakeDamage(int damage);
    void TryToTakeHealingFromBot(int healing);
    void ShowCorrectSpriteForTheBase();
    void ShowBaseLetter();

    // The production panel: each does nothing unless this base is the selected one.
    void ShowProductionPanel();
    void RefreshBotProductionPanel();
    void UpdateBotProductionNumbersOnTheBotProductionPanel();

    int GetNumberOfThisTypesOfBotsProducedByThisBaseCurrentlyAlive(int botID) const;
    int GetNumberOfThisTypesOfBotsCurrentlyInProductionQueue(int botID) const;
    // The nearest other base that is bought and built, nearer than kNearestBaseLimit; ties go to
    // the earlier base of the battle's list; nullptr when there is none.
    engine::SceneObject* GetNearestBase() const;
    persistence::BaseSaveLoadData GetSaveLoadDataForThisBase() const;
    // Makes a robot of the kind beside the base, as a finished production run does.
    void PlaceRobotOfThisType(int botID);

private:
    void CheckIfThereAreBugsNearbyAndShowBuyBaseSignIfThereAreNoBugs();
    void CreateAndShowBuildPopUp();
    void StartProducionIfNeeded();
    void CreateBot();
    void ShowOrHideProgressBar();
    void CheckIfbaseIsStillUnderAttack();
    void DestroyBase();
    void ClearRobotProductionQueue();
    void DealExplosionDamageToBugs();
    bool ReturnTrueIfAllBasesAreDead() const;
    void AssignLoadersAndMinersToDiferentBases();
    bool IsSelected() const;
};

}  // namespace game
