/*
 * Keeps a robot's numbers in step with the balance tables, takes it from first hit points to
 * death, and chooses where it wanders. Initiate must run before the robot can be hit, because it
 * alone in this code fills the hit points from the table maximum; later refreshes change only the
 * limits. Update advances the cloud ping and the refresh countdown each frame. Damage flows
 * through TryToTakeDamage, which reports the loss and, at zero, unlists the robot before
 * destroying it. Movement, sprites and the battle singleton are reached through references that
 * may be empty, and the step concerned is then skipped or given a default.
 */
#include "game/robots/main_robot_script.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/random.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/core/battle_data.h"
#include "game/core/battle_events.h"
#include "game/core/bot_data.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/registry_helpers.h"
#include "game/core/unit_vector.h"
#include "game/core/z_positions.h"
#include "game/persistence/placement_record.h"
#include "game/ui/battle/damage_text2.h"

namespace game {
namespace {

// The damage number rises from just above the robot.
constexpr float kDamageNumberHeight = 0.5f;
// The white silhouette is hidden this long after the flash starts, seconds.
constexpr float kAppearFlashSeconds = 1;

// Balance rows and columns by kind and level, held within the tables.
std::size_t TableIndex(int value) { return static_cast<std::size_t>(std::clamp(value, 0, 4)); }

}  // namespace

// Filling the hit points here and not in ReadParametersFromTables keeps the periodic refresh from
// healing the robot. The countdown starts full, so the first refresh comes five seconds later and
// not on the first Update.
void MainRobotScript::Initiate() {
    ReadParametersFromTables();
    thisRobotCurrentHealth = thisRobotMaxHealth;
    updateParametersTimer = kParameterRefreshSeconds;
}

// The kind selects the row and the level the column. The level is stored as the battle gives it
// and only the index is clamped, so a level of 7 stays 7 in thisRobotLevel but reads column 4.
// Without a battle the level falls to 0.
void MainRobotScript::ReadParametersFromTables() {
    const BattleData* battle = BattleData::Instance();
    std::size_t kind = TableIndex(robotTypeID);
    thisRobotLevel = battle ? battle->levelOfThisBot[kind] : 0;
    std::size_t level = TableIndex(thisRobotLevel);
    thisRobotMaxHealth = BotData::botHealth[kind][level];
    thisRobotAttack = BotData::botAttack[kind][level];
    if (MainRobotMovement* movement = thisRobotMainMovement.Get())
        movement->maxSpeed = BotData::botSpeed[kind][level];
}

void MainRobotScript::Start() { thisRobotSpriteRenderer = GetComponent<engine::SpriteRenderer>(); }

void MainRobotScript::Update() {
    PingForCloud();
    UpdateParameters();
}

void MainRobotScript::UpdateParameters() {
    updateParametersTimer -= engine::Time::deltaTime();
    if (updateParametersTimer > 0) return;
    // The countdown restarts from the full interval and drops any overshoot, so long frames delay
    // refreshes but never cause two in one frame.
    updateParametersTimer = kParameterRefreshSeconds;
    // An upgrade raises the maximum, not the hit points the robot has now.
    ReadParametersFromTables();
}

void MainRobotScript::TryToTakeDamage(int damage, engine::SceneObject* /*bugThatDealtDamage*/) {
    // Hit again before the end of the frame that destroys it: it has left the colony already.
    if (diedAlready) return;
    if (thisRobotCurrentHealth > 0) {
        // The loss is capped at what is left: a hit of 30 on 20 hit points shows and reports 20.
        // Negative damage becomes 0, which neither heals nor shows a number.
        int taken = std::max(0, std::min(damage, thisRobotCurrentHealth));
        thisRobotCurrentHealth -= taken;
        if (taken > 0) {
            DamageText2::ShowAbove(*this, kDamageNumberHeight, taken, thisRobotColor);
            BattleEvents::Emit("robotHit",
                               {{"robotID", robotID}, {"damage", taken}, {"hp", thisRobotCurrentHealth}});
        }
    }
    if (thisRobotCurrentHealth > 0) return;
    thisRobotCurrentHealth = 0;
    // The flag is set before the list, the event and the destruction, so a further hit arriving
    // during any of them returns at the top and death is handled once.
    diedAlready = true;
    if (BattleData* battle = BattleData::Instance()) battle->RemoveFromRobotList(&gameObject());
    // A robot can outlive its base or have none; the event then carries -1, whereas the save
    // record uses 0 for the same case.
    const BaseScript* mother = motherBase ? motherBase->GetComponent<BaseScript>() : nullptr;
    BattleEvents::Emit(
        "robotDied", {{"robotID", robotID}, {"kind", robotTypeID}, {"baseID", mother ? mother->baseID : -1}});
    world().Destroy(&gameObject());
}

// The four mode switches differ only in which catalogue method they pass, so the null checks live
// here once. No mode is remembered: the last call decides the sprite.
void MainRobotScript::ShowModeSprite(engine::SpritePtr (PrefabsAndTextures::*modeSprite)(int)) {
    engine::SpriteRenderer* renderer = thisRobotSpriteRenderer.Get();
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    if (renderer && catalogue) renderer->SetSprite((catalogue->*modeSprite)(robotTypeID));
}

void MainRobotScript::TurnSpriteToNormal() { ShowModeSprite(&PrefabsAndTextures::GetSpriteForThisBotID); }
void MainRobotScript::TurnSpriteToSignal() {
    ShowModeSprite(&PrefabsAndTextures::GetSignalSpriteForThisBotID);
}
void MainRobotScript::TurnSpriteToFight() {
    ShowModeSprite(&PrefabsAndTextures::GetFightModeSpriteForThisBotID);
}
void MainRobotScript::TurnSpriteToLoad() { ShowModeSprite(&PrefabsAndTextures::GetLoadSpriteForThisBotID); }

void MainRobotScript::ShowWhiteAppearAnimation() {
    engine::SceneObject* white = whiteObject.Get();
    if (!white) return;
    white->SetActive(true);
    if (engine::Animation* flash = whiteObjectAnimation.Get()) flash->Play("appear");
    // The hiding is timed separately from the clip, so the silhouette goes away even when there is
    // no animation to play.
    StartRoutine(HideWhiteObjectAfterDelay(kAppearFlashSeconds));
}

engine::Routine MainRobotScript::HideWhiteObjectAfterDelay(float seconds) {
    co_await engine::Wait(seconds);
    // The reference is resolved again after the wait, because the silhouette may have been
    // destroyed in the meantime.
    if (engine::SceneObject* white = whiteObject.Get()) white->SetActive(false);
}

engine::Vector2 MainRobotScript::GetNormalizedRandomVector2() const {
    // Two separate statements fix the order of the draws, so a given random sequence yields the
    // same vector. Draws of 0.75 and 0.5 give (0.25, 0), which becomes (1, 0).
    float x = engine::Random::Value() - 0.5f;
    float y = engine::Random::Value() - 0.5f;
    return UnitVector(engine::Vector2{x, y});
}

engine::Vector3 MainRobotScript::FindWayPointDependingOnDistanceFromBase() { return transform().position(); }

MovementInstructions MainRobotScript::GenerateWaypointMovementInstruction() {
    // The call is virtual, so each kind supplies its own point while the shape of the order stays
    // the same.
    return MovementInstructions(FindWayPointDependingOnDistanceFromBase(), nullptr,
                                MovementInstructions::TargetType::WAYPOINT, false, false);
}

engine::Vector3 MainRobotScript::FindWayPointAroundMotherBase(float waypointDistance, float leash) {
    engine::Vector3 here = transform().position();
    // Without a mother base the robot wanders around the map's centre.
    engine::Vector3 home = motherBase ? motherBase->transform().position() : engine::Vector3{};
    engine::Vector2 fromHome{here.x - home.x, here.y - home.y};
    float distance = fromHome.Magnitude();
    engine::Vector2 outward = UnitVector(fromHome);
    engine::Vector2 direction;
    // With waypointDistance 4 the outward rule holds up to a distance of 7. The random part is
    // half the length of the outward one, so the step strays at most 30 degrees from straight out.
    if (distance < waypointDistance + 3) {
        direction = outward + GetNormalizedRandomVector2() * 0.5f;
    } else {
        // At distance 12, with waypointDistance 4 and leash 2, the pull is 12 / 4 / 2 = 1.5. Above
        // 1 it outweighs the random unit vector, so the step always leads inward. Both parameters
        // are divisors and must not be zero.
        direction = GetNormalizedRandomVector2() - outward * (distance / waypointDistance / leash);
    }
    direction = UnitVector(direction);
    const BattleData* battle = BattleData::Instance();
    // The map is centred on the world origin, so half the grid size bounds each coordinate: 20
    // columns allow x from -10 to 10. Without a battle both halves are 0 and a step to anywhere
    // but the origin turns homeward.
    float halfWidth = battle ? static_cast<float>(battle->numberOfColumns) * 0.5f : 0.0f;
    float halfHeight = battle ? static_cast<float>(battle->numberOfRows) * 0.5f : 0.0f;
    engine::Vector2 next{here.x + waypointDistance * direction.x, here.y + waypointDistance * direction.y};
    if (std::fabs(next.x) > halfWidth || std::fabs(next.y) > halfHeight) direction = outward * -1.0f;
    return {here.x + waypointDistance * direction.x, here.y + waypointDistance * direction.y, here.z};
}

// An empty optional passes through and clears the current order. Without a movement component the
// order is dropped silently.
void MainRobotScript::GiveMovementOrder(std::optional<MovementInstructions> instructions) {
    if (MainRobotMovement* movement = thisRobotMainMovement.Get())
        movement->SetNewMovementInstructios(std::move(instructions));
}

persistence::RobotSaveLoad MainRobotScript::GetThisRobotSaveLoad() const {
    persistence::RobotSaveLoad record;
    persistence::WritePlacement(record, transform());
    const BaseScript* mother = motherBase ? motherBase->GetComponent<BaseScript>() : nullptr;
    record.motherBaseID = mother ? mother->baseID : 0;
    record.robotTypeID = robotTypeID;
    record.thisRobotLevel = thisRobotLevel;
    record.pingForCloudTimer = pingForCloudTimer;
    record.thisRobotCurrentHealth = thisRobotCurrentHealth;
    record.thisRobotMaxHealth = thisRobotMaxHealth;
    record.thisRobotAttack = thisRobotAttack;
    // Motion is written only when there is a movement component; otherwise those fields of the
    // record keep their initial values.
    if (const MainRobotMovement* movement = thisRobotMainMovement.Get())
        persistence::WriteMotion(record, *movement);
    return record;
}

}  // namespace game
