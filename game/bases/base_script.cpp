/*
 * Runs a base through its life: offered for sale once discovered, built up by healing, making
 * robots from a queue, and blown back to a ruin when its hit points reach 0. Update drives what
 * depends on time (the sale check, the production timer, the progress bar, the under-attack
 * timer), while damage and healing arrive as calls from outside and change the flags at once. The
 * flags baseIsDiscovered, baseIsBought and baseIsBuilt decide what may happen next. Robots, bugs
 * and the other bases are reached through the shared BattleData lists. The production panel is one
 * set of objects shared between bases, so a base writes to it only while it is BattleData's
 * selected base. Initiate has to run before the saved or starting state is set, since it resets
 * much of it.
 */
#include "game/bases/base_script.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/touch_area.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/audio/sound_and_music.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/base_data.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/bot_data.h"
#include "game/core/helper_methods.h"
#include "game/core/names_holder.h"
#include "game/core/object_search.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/registry_helpers.h"
#include "game/core/z_positions.h"
#include "game/effects/graphics1.h"
#include "game/level/battle_end.h"
#include "game/persistence/placement_record.h"
#include "game/robots/main_robot_movement.h"
#include "game/robots/main_robot_script.h"
#include "game/text/translation_data.h"
#include "game/ui/battle/bot_production_panel.h"
#include "game/ui/battle/build_price_pop_up.h"
#include "game/ui/battle/damage_text2.h"

namespace game {
namespace {

// Tints of a kind's button: affordable, and not (then its touch area is off too).
constexpr engine::Color kButtonAffordableColor{0.5803922f, 0.5686275f, 0.5372549f, 1.0f};
constexpr engine::Color kButtonUnaffordableColor{0.3254902f, 0.3254902f, 0.3254902f, 1.0f};

// The progress bar in the panel's units: full length, height, and the left end of kind 0's bar;
// the kinds' buttons stand kButtonSpacing apart.
constexpr float kBarLength = 3.047f;
constexpr float kBarHeight = 0.2f;
// Each bar's left end is kind * kButtonSpacing + kBarLeftEnd, so for kind 2 it is 6.349 - 7.8725 =
// -1.5235.
constexpr float kBarLeftEnd = -7.8725f;
constexpr float kButtonSpacing = 3.1745f;
constexpr float kBarY = -1.07f;

// The price table sets how many kinds there are. A kind that passes is never negative, so it can
// be cast to an unsigned index without wrapping.
bool IsRobotKind(int botID) {
    return botID >= 0 && botID < static_cast<int>(BotData::botProductionPrice.size());
}

// Seconds to make one robot at the battle's production-speed level.
float ProductionSeconds() {
    // The level is clamped into the table, so a level past the last entry keeps the last entry's
    // time instead of reading beyond the end.
    const auto& times = BaseData::timeOfProductionDependingOnLevel;
    int level = BattleData::Instance()->levelOfProductionSpeed;
    return times[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(times.size()) - 1))];
}

// A label that is not set, or whose object is gone, is passed over, so a panel lacking one field
// still gets the others filled.
void SetText(const engine::Ref<engine::TextField>& field, const std::string& text) {
    if (engine::TextField* f = field.Get()) f->SetText(text);
}

// A count of 0 becomes an empty text, so the panel shows no number instead of a "0".
std::string CountOrEmpty(int count) { return count > 0 ? std::to_string(count) : std::string(); }

}  // namespace

// Reads baseName, so the name must be set by the time Start runs; a later change of name does not
// reach this label from here.
void BaseScript::Start() {
    engine::SceneObject* label = baseFullName.Get();
    if (!label) return;
    if (auto* text = label->GetComponent<engine::TextField>())
        text->SetText(TranslationData::Translate("base") + " " + baseName);
}

// Leaves baseIsDiscovered, baseIsBuilt and baseCurrentHP as they are, but clears the queue, the
// timers and the other flags. A loader that filled those in before this call would lose them.
void BaseScript::Initiate() {
    thisSpriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    productionQueueList.clear();
    baseIsProducingBot = false;
    baseIsBought = false;
    baseIsUnderAttackRightNow = false;
    buyBaseSignIsShown = false;
    productionTimer = 0;
    checkIfCanShowBuyBasePopUpTimer = 0;
    baseHasbeenAttackedTimer = 0;
    // Healing and the "is it finished" test both measure against this maximum. While it is still
    // 0, a base with 0 hit points would count as full.
    baseMaxHp = BaseData::maxBaseHealth;
}

// An undiscovered base does nothing here, so its timers stand still too. Production is started
// before the timer advances, so a newly queued robot gets this frame's time. At most one robot is
// finished per frame.
void BaseScript::Update() {
    if (!baseIsDiscovered) return;
    if (!baseIsBought && !buyBaseSignIsShown) CheckIfThereAreBugsNearbyAndShowBuyBaseSignIfThereAreNoBugs();
    StartProducionIfNeeded();
    if (baseIsProducingBot) {
        // The queue can be emptied from outside while a robot is being made. Production then stops
        // without making one, and the next start sets the timer back to 0.
        if (productionQueueList.empty()) {
            baseIsProducingBot = false;
        } else {
            productionTimer += engine::Time::deltaTime();
            // Time beyond the end is dropped, not carried over: if a robot takes 10 s and this
            // frame brings the timer to 10.3, the next robot still starts from 0.
            if (productionTimer > ProductionSeconds()) CreateBot();
        }
    }
    ShowOrHideProgressBar();
    CheckIfbaseIsStillUnderAttack();
}

// --- Buy sign --------------------------------------------------------------------------------

void BaseScript::CheckIfThereAreBugsNearbyAndShowBuyBaseSignIfThereAreNoBugs() {
    checkIfCanShowBuyBasePopUpTimer += engine::Time::deltaTime();
    if (!(checkIfCanShowBuyBasePopUpTimer > kBuySignCheckSeconds)) return;
    // Reset before looking for bugs, so a look that finds one costs another full wait before the
    // next look.
    checkIfCanShowBuyBasePopUpTimer = 0;
    if (ABugOtherThanASleeperIsNear(transform().position(), kNoBugsForBuySignDistance)) return;
    CreateAndShowBuildPopUp();
}

void BaseScript::CreateAndShowBuildPopUp() {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* sign = catalogue ? catalogue->GetBuildBasePopUpPrefab() : nullptr;
    // Returning here leaves buyBaseSignIsShown false, so Update keeps trying at each later check.
    if (!sign) return;
    if (auto* bubble = PriceBubble::MakeOver<BuildPricePopUp>(*this, sign)) {
        bubble->targetBase = &gameObject();
        bubble->targetBaseScript = this;
        bubble->SetSpriteIfOrNotEnoughResourcesToBuy();
    }
    buyBaseSignIsShown = true;
}

// --- Production ------------------------------------------------------------------------------

void BaseScript::StartProducionIfNeeded() {
    // The timer is zeroed only on the step from idle to producing. While production runs, a change
    // of the queue's head leaves it alone, so the new head inherits the time already spent.
    if (baseIsProducingBot || productionQueueList.empty()) return;
    baseIsProducingBot = true;
    productionTimer = 0;
}

void BaseScript::CreateBot() {
    // Timer and flag are reset before anything can fail, so each way out leaves the base idle and
    // ready for StartProducionIfNeeded to start the next robot on the following update.
    productionTimer = 0;
    baseIsProducingBot = false;
    if (productionQueueList.empty()) {
        engine::Debug::LogError("ERROR: production finished but the bot queue is empty");
        return;
    }
    int botID = productionQueueList.front();
    PlaceRobotOfThisType(botID);
    // The head goes even if PlaceRobotOfThisType could not make the robot; otherwise a kind that
    // cannot be made would block the queue for good. The panel is refreshed afterwards so that it
    // counts the shortened queue.
    productionQueueList.erase(productionQueueList.begin());
    RefreshBotProductionPanel();
}

// Works without the queue: it neither checks nor changes it, takes no energy and does not look at
// the base's flags. Those are the caller's concern.
void BaseScript::PlaceRobotOfThisType(int botID) {
    if (!IsRobotKind(botID)) {
        engine::Debug::LogError("ERROR! no robot kind " + std::to_string(botID) + " to produce");
        return;
    }
    // The three draws, in this order, fix where and how deep the robot starts.
    float r1 = engine::Random::Value();
    float r2 = engine::Random::Value();
    // Moving the draws by 0.5 centres them on zero, so the direction can point any way round. With
    // r1 = 0.9 and r2 = 0.5 the offset is (0.4, 0), d is (1, 0), and the robot starts 2 units to
    // the right of the base.
    engine::Vector2 d = engine::Vector2{r1 - 0.5f, r2 - 0.5f}.Normalized();
    float angle = HelperMethods::Instance()->TransformDirectionToDegreesClockWise(d);
    float r3 = engine::Random::Value();
    // Kind 2 goes on the flying layer, the others on the ground layer. The third draw adds a small
    // offset, 0.01 for r3 = 0.5, so robots on one layer seldom share exactly the same depth.
    float depth = (botID == 2 ? ZPositions::flyingRobotsZ : ZPositions::truckAndWheelRobotsZ) + r3 / 50;
    engine::Vector3 here = transform().position();
    engine::Vector3 at{here.x + kRobotStartRadius * d.x, here.y + kRobotStartRadius * d.y, depth};

    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* prefab = catalogue ? catalogue->GetPrefabForThisBotID(botID) : nullptr;
    engine::SceneObject* robot = prefab ? world().Instantiate(*prefab, at) : nullptr;
    auto* script = robot ? robot->GetComponent<MainRobotScript>() : nullptr;
    if (!script) {
        engine::Debug::LogError("ERROR! the template of robot kind " + std::to_string(botID) +
                                " makes no robot");
        // An object without the robot script would stay in the world with nothing to run it, so it
        // is removed before giving up.
        if (robot) world().Destroy(robot);
        return;
    }
    script->ShowWhiteAppearAnimation();
    script->motherBase = &gameObject();
    BattleData* battle = BattleData::Instance();
    // Reached only once the robot surely exists, so a failed attempt uses up no ID and puts
    // nothing in the list of living robots.
    script->robotID = battle->TakeNextRobotID();
    battle->AddThisBotToListOfAllAliveBots(robot);
    robot->transform().SetEulerZ(-angle);
    if (auto* movement = robot->GetComponent<MainRobotMovement>()) {
        // Facing and movement get the same d that placed the robot, matching the rotation set
        // above, so it starts at rest looking straight away from the base.
        movement->currentFaceDirection = d;
        movement->currentMoveIncrementDirection = d;
        movement->currentSpeedValue = 0;
    }
    script->Initiate();
    script->thisRobotLevel = battle->levelOfThisBot[static_cast<std::size_t>(botID)];
    BattleEvents::Emit("robotProduced", {{"robotID", script->robotID}, {"kind", botID}, {"baseID", baseID}});
}

void BaseScript::ShowOrHideProgressBar() {
    // The bar is one object shared by the bases. Without this test each base would switch it on
    // and off for its own queue.
    if (!IsSelected()) return;
    NamesHolder* names = NamesHolder::Instance();
    engine::SceneObject* bar = names ? names->productionProgressBar.Get() : nullptr;
    if (!bar) return;
    if (bar->activeSelf() != baseIsProducingBot) bar->SetActive(baseIsProducingBot);
    if (!baseIsProducingBot || productionQueueList.empty()) return;
    float fraction = productionTimer / ProductionSeconds();
    // Update makes the robot as soon as the timer passes ProductionSeconds(), so a larger fraction
    // is not expected here. If one comes, the bar is drawn empty instead of overlong.
    if (fraction > 1) {
        engine::Debug::LogError("ERROR! completion percent > 0");
        fraction = 0;
    }
    // The bar grows rightward from a fixed left end under the kind's button.
    float kind = static_cast<float>(productionQueueList.front());
    // Scaling widens the bar about its centre, so the centre moves right by half the width to hold
    // the left end still. Half done for kind 2: width 1.5235, centre 0.76175 + 6.349 - 7.8725 =
    // -0.76175, left end -1.5235.
    bar->transform().SetLocalScale({fraction * kBarLength, kBarHeight, 1});
    bar->transform().SetLocalPosition(
        {fraction * kBarLength / 2 + kind * kButtonSpacing + kBarLeftEnd, kBarY, -1});
}

// Each hit sets the timer back to 0, so the time counts from the last one: hits at 0 s and 15 s
// keep the state until just after 35 s.
void BaseScript::CheckIfbaseIsStillUnderAttack() {
    if (!baseIsUnderAttackRightNow) return;
    baseHasbeenAttackedTimer += engine::Time::deltaTime();
    if (baseHasbeenAttackedTimer > kUnderAttackSeconds) {
        baseHasbeenAttackedTimer = 0;
        baseIsUnderAttackRightNow = false;
    }
}

// --- Damage and repair -----------------------------------------------------------------------

void BaseScript::TryToTakeDamage(int damage) {
    // Set before the damage is looked at, so a hit that takes nothing, or one on a ruin, also
    // marks the base as under attack.
    baseIsUnderAttackRightNow = true;
    baseHasbeenAttackedTimer = 0;
    if (baseCurrentHP > 0) {
        // A negative damage would heal past the maximum; a hit takes at most what is left.
        int taken = std::clamp(damage, 0, baseCurrentHP);
        // With 30 hit points left, a hit of 50 takes 30, and the number shown and the event both
        // say 30. The test for more than 0 above also keeps the clamp's bounds in order.
        baseCurrentHP -= taken;
        if (taken > 0) {
            DamageText2::ShowAbove(*this, kDamageNumberHeight, taken, thisbaseColor);
            BattleEvents::Emit("baseHit", {{"baseID", baseID}, {"damage", taken}, {"hp", baseCurrentHP}});
        }
    }
    if (baseCurrentHP < 0) baseCurrentHP = 0;
    // At 0 the base explodes, and again at every further hit.
    if (baseCurrentHP == 0) DestroyBase();
}

// Serves construction and repair alike; what differs is whether baseIsBuilt is already set. A
// negative healing counts as 0.
void BaseScript::TryToTakeHealingFromBot(int healing) {
    if (baseCurrentHP < baseMaxHp) {
        int gain = std::clamp(healing, 0, baseMaxHp - baseCurrentHP);
        // Repair is half again as fast as construction.
        if (baseIsBuilt) gain = static_cast<int>(static_cast<float>(gain) * 1.5f);
        // The bonus is added after the clamp, so it can overshoot and needs this second limit: at
        // 390 of 400, healing 20 gives a gain of 10, then 15, and ends at 400. Fractions are cut
        // off, so a gain of 5 becomes 7 and a gain of 1 stays 1.
        baseCurrentHP = std::min(baseCurrentHP + gain, baseMaxHp);
    }
    if (baseCurrentHP == baseMaxHp && !baseIsBuilt) {
        // From here on the base stays built however far its hit points drop, until DestroyBase
        // clears the flag at 0.
        baseIsBuilt = true;
        ShowCorrectSpriteForTheBase();
        // Once: only the call that fills the base finds it unbuilt.
        SoundAndMusic::Play(&SoundAndMusic::BuildComplete);
        BattleEvents::Emit("baseBuilt", {{"baseID", baseID}});
    }
}

// --- Destruction -----------------------------------------------------------------------------

void BaseScript::DestroyBase() {
    // A hit on a ruin runs the destruction again; only the fall of a built base is news.
    const bool wasBuilt = baseIsBuilt;
    if (Graphics1* graphics = Graphics1::Instance()) graphics->ShowBaseExplosionForThisBase(&gameObject());
    // Both flags must be cleared before the search for surviving bases below, or this base would
    // count itself as alive and the battle would not end. The sprite also depends on baseIsBuilt,
    // so it is chosen after that.
    baseIsBought = false;
    baseIsBuilt = false;
    ShowCorrectSpriteForTheBase();
    ClearRobotProductionQueue();
    DealExplosionDamageToBugs();
    if (wasBuilt) BattleEvents::Emit("baseDestroyed", {{"baseID", baseID}});
    // When no built base is left there is nowhere to send the robots, so the reassignment is
    // skipped.
    if (ReturnTrueIfAllBasesAreDead()) {
        EndLostBattleOnce();
        return;
    }
    AssignLoadersAndMinersToDiferentBases();
}

// The energy paid for the queued robots is lost with the base.
void BaseScript::ClearRobotProductionQueue() {
    // The flag goes with the queue, so no run is left half open; if the base produces again, the
    // timer starts from 0.
    baseIsProducingBot = false;
    productionQueueList.clear();
}

// Bugs near the explosion are brought down to about a quarter of their maximum health; those at
// or below a quarter take nothing. No attacker: nobody to turn on.
void BaseScript::DealExplosionDamageToBugs() {
    engine::Vector3 here = transform().position();
    // The hits kill bugs, which leave the enemy list: walk a copy.
    const ObjectList snapshot = BattleData::Instance()->GetEnemiesList();
    ForEachInList<MainBugScript>(snapshot, [&](MainBugScript& bug, const engine::SceneObject& object) {
        if (!(PlanarDistance(object.transform().position(), here) < kExplosionRadius)) return;
        float excess =
            static_cast<float>(bug.thisBugCurrentHealth) - 0.25f * static_cast<float>(bug.maxHealth);
        // A bug with 80 of 100 health is dealt 80 - 25 = 55; one with 20 gives -5, which is raised
        // to 0. Fractions are cut off: 30 of 50 gives 17.5, dealt as 17.
        bug.TryToTakeDamage(std::max(0, static_cast<int>(excess)), nullptr);
    });
}

// Only built bases count, so one that is bought but still under construction does not keep the
// battle going. An empty list also gives true.
bool BaseScript::ReturnTrueIfAllBasesAreDead() const {
    return !FindFirstInList<BaseScript>(
        BattleData::Instance()->baseList,
        [](const BaseScript& base, const engine::SceneObject&) { return base.baseIsBuilt; });
}

void BaseScript::AssignLoadersAndMinersToDiferentBases() {
    engine::SceneObject* nearest = GetNearestBase();
    if (!nearest) {
        engine::Debug::LogError("ERROR! nearest base should not be null");
        return;
    }
    BattleData* battle = BattleData::Instance();
    ForEachInList<MainRobotScript>(battle->GetListOfRobotObjects(),
                                   [&](MainRobotScript& robot, engine::SceneObject&) {
                                       // Only kinds 0 and 1 are moved; robots of other kinds keep
                                       // the motherBase they have, even if that base is now a
                                       // ruin.
                                       if (robot.robotTypeID == 0 || robot.robotTypeID == 1)
                                           robot.motherBase = nearest;
                                   });
    // The selected base may have gained robots; its counts would otherwise wait for the next
    // robot to come or go.
    if (BaseScript* selected = battle->selectedBaseScript.Get())
        selected->UpdateBotProductionNumbersOnTheBotProductionPanel();
}

engine::SceneObject* BaseScript::GetNearestBase() const {
    // The search leaves out this base itself, so the answer is another base even when this one is
    // still standing.
    const BaseScript* nearest = FindNearestInList<BaseScript>(
        BattleData::Instance()->baseList, transform().position(), kNearestBaseLimit,
        [&](const BaseScript& base, const engine::SceneObject&) {
            return &base != this && base.baseIsBought && base.baseIsBuilt;
        });
    return nearest ? &nearest->gameObject() : nullptr;
}

// --- Production panel ------------------------------------------------------------------------

bool BaseScript::IsSelected() const {
    // With no battle present no base counts as selected, so the panel methods do nothing.
    BattleData* battle = BattleData::Instance();
    return battle && battle->selectedBaseScript.Get() == this;
}

// The selection has to be stored in BattleData before this call. The panel is filled first and
// slides up last, so it does not appear with another base's name and numbers.
void BaseScript::ShowProductionPanel() {
    if (!IsSelected()) {
        engine::Debug::LogError("ERROR! BattleData.Instance.selectedBaseScript is not this script!");
        return;
    }
    UpdateBotProductionNumbersOnTheBotProductionPanel();
    NamesHolder* names = NamesHolder::Instance();
    if (!names) return;
    SetText(names->battleScreenBotProductionBaseNameTextMesh,
            TranslationData::Translate("base") + " " + baseName);
    RefreshBotProductionPanel();
    engine::SceneObject* panel = names->battleScreenBotProductionPanel.Get();
    if (auto* slide = panel ? panel->GetComponent<BotProductionPanel>() : nullptr)
        slide->ShowProductionPanel();
}

// Has to be called again when the queue, the energy or a robot level changes, since the panel
// keeps what was last written. The counts of living robots are not part of it;
// UpdateBotProductionNumbersOnTheBotProductionPanel writes those.
void BaseScript::RefreshBotProductionPanel() {
    NamesHolder* names = NamesHolder::Instance();
    if (!IsSelected() || !names) return;
    BattleData* battle = BattleData::Instance();
    // One kind number indexes the price table, the levels and each of the panel's arrays, so all
    // of them need an entry for every kind in the price table. Levels are stored from 0 and shown
    // from 1.
    for (std::size_t k = 0; k < BotData::botProductionPrice.size(); ++k) {
        int kind = static_cast<int>(k);
        SetText(names->battleScreenBotProductionLevel[k],
                TranslationData::Translate("level") + " " + std::to_string(battle->levelOfThisBot[k] + 1));
        int price = BotData::botProductionPrice[k];
        SetText(names->battleScreenBotProductionPrice[k], std::to_string(price));
        int queued = GetNumberOfThisTypesOfBotsCurrentlyInProductionQueue(kind);
        SetText(names->battleScreenBotProductionQuantityInQeueTextMesh[k], CountOrEmpty(queued));
        if (engine::SceneObject* cancel = names->battleScreenBotProductionCancelProductionButton[k].Get())
            if (cancel->activeSelf() != (queued > 0)) cancel->SetActive(queued > 0);
        engine::SceneObject* button = names->battleScreenBotProductionBackgroundSprite[k].Get();
        if (!button) continue;
        // Energy equal to the price is enough. Colour and touch area follow the same answer, so a
        // greyed button does not take taps.
        bool affordable = battle->Energy() >= price;
        if (auto* sprite = button->GetComponent<engine::SpriteRenderer>())
            sprite->SetColor(affordable ? kButtonAffordableColor : kButtonUnaffordableColor);
        if (auto* area = button->GetComponent<engine::TouchArea>()) area->SetEnabled(affordable);
    }
}

void BaseScript::UpdateBotProductionNumbersOnTheBotProductionPanel() {
    NamesHolder* names = NamesHolder::Instance();
    if (!IsSelected() || !names) return;
    for (std::size_t k = 0; k < names->battleScreenBotProductionNumberOfProducedBotsText.size(); ++k)
        SetText(
            names->battleScreenBotProductionNumberOfProducedBotsText[k],
            CountOrEmpty(GetNumberOfThisTypesOfBotsProducedByThisBaseCurrentlyAlive(static_cast<int>(k))));
}

// Counts by motherBase, not by where a robot was made: loaders and miners handed over after a
// base's destruction count for the base that took them.
int BaseScript::GetNumberOfThisTypesOfBotsProducedByThisBaseCurrentlyAlive(int botID) const {
    int count = 0;
    const engine::SceneObject* self = &gameObject();
    ForEachInList<MainRobotScript>(BattleData::Instance()->GetListOfRobotObjects(),
                                   [&](const MainRobotScript& robot, const engine::SceneObject&) {
                                       if (robot.motherBase.Get() == self && robot.robotTypeID == botID)
                                           ++count;
                                   });
    return count;
}

// Includes the robot being made now, because CreateBot removes the head only after placing the
// robot.
int BaseScript::GetNumberOfThisTypesOfBotsCurrentlyInProductionQueue(int botID) const {
    return static_cast<int>(std::count(productionQueueList.begin(), productionQueueList.end(), botID));
}

// --- Sprite, letter, save --------------------------------------------------------------------

void BaseScript::ShowCorrectSpriteForTheBase() {
    // Depends on baseIsBuilt alone, so a ruin and a base under construction look the same.
    // Initiate finds the renderer; before that this does nothing.
    engine::SpriteRenderer* renderer = thisSpriteRenderer.Get();
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    if (!renderer || !catalogue) return;
    renderer->SetSprite(baseIsBuilt ? catalogue->GetBaseFinishedSprite()
                                    : catalogue->GetBaseUnfinishedSprite());
}

void BaseScript::ShowBaseLetter() {
    if (engine::TextField* text = baseNameTextOnTop.Get()) text->SetText(baseName);
}

// Queue, producing flag and timer are saved together, so a half-made robot can go on from where it
// was. The references to labels and renderer are not saved; the template and Initiate supply them
// again.
persistence::BaseSaveLoadData BaseScript::GetSaveLoadDataForThisBase() const {
    persistence::BaseSaveLoadData data;
    persistence::WriteQuaternionPlacement(data, transform());
    data.baseName = baseName;
    data.baseID = baseID;
    data.thisBaseColumn = thisBaseColumn;
    data.thisBaseRow = thisBaseRow;
    data.productionQueueList = nrbf::IntList{{productionQueueList.begin(), productionQueueList.end()}};
    data.baseIsProducingBot = baseIsProducingBot;
    data.productionTimer = productionTimer;
    data.checkIfCanShowBuyBasePopUpTimer = checkIfCanShowBuyBasePopUpTimer;
    data.buyBaseSignIsShown = buyBaseSignIsShown;
    data.baseIsBought = baseIsBought;
    data.baseIsBuilt = baseIsBuilt;
    data.baseIsDiscovered = baseIsDiscovered;
    data.baseCurrentHP = baseCurrentHP;
    data.baseMaxHp = baseMaxHp;
    data.baseHasbeenAttackedTimer = baseHasbeenAttackedTimer;
    data.baseIsUnderAttackRightNow = baseIsUnderAttackRightNow;
    return data;
}

}  // namespace game
