/*
 * Takes a snapshot of the running battle as JSON, reading the shared BattleData, the scene objects
 * its lists refer to, and the profile, screen and message singletons. A single pass,
 * WriteBattleState, feeds a JsonWriter and calls the smaller writers for lists, turrets, signs,
 * screen and profile. The public functions differ in what they do with the result: return the
 * text, cut it into its top-level members, or save it to a file. Since they share that pass, a key
 * added there appears in all three, and the order of the calls is the order of the keys.
 */
#include "game/level/battle_state_json.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/storage.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/bases/base_script.h"
#include "game/bugs/bug_kinds.h"
#include "game/bugs/current_wave_generator.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/battle_data.h"
#include "game/core/game_data.h"
#include "game/core/json_writer.h"
#include "game/core/names_holder.h"
#include "game/core/screen_flow.h"
#include "game/defences/bullet.h"
#include "game/defences/rocket.h"
#include "game/defences/trap_foundation.h"
#include "game/defences/turret.h"
#include "game/defences/turret_foundation.h"
#include "game/field/bug_energy_source.h"
#include "game/field/container2.h"
#include "game/field/container_base.h"
#include "game/field/ore_script.h"
#include "game/field/plant_script.h"
#include "game/fog/cloud_cell_lookup.h"
#include "game/robots/main_robot_script.h"
#include "game/ui/battle/messages.h"
#include "game/ui/battle/modal_panel.h"
#include "game/ui/battle/sign_script.h"

namespace game {
namespace {

using Json = JsonWriter;

// Writes one array with an object for each entry that still exists and carries Component. The
// braces are opened and closed here, so the callback must write only key and value pairs. Entries
// that are skipped leave no gap or null, so a position in the array need not match the position in
// the list. Because Component acts as a filter, one list can be written under two keys with
// different types.
template <class Component, class Writer>
void WriteList(Json& json, const char* key, const ObjectList& list, Writer write) {
    json.Key(key);
    json.Open('[');
    for (const auto& ref : list) {
        engine::SceneObject* object = ref.Get();
        if (!object) continue;
        auto* component = object->GetComponent<Component>();
        if (!component) continue;
        json.Open('{');
        engine::Vector3 p = object->transform().position();
        write(*component, p);
        json.Close('}');
    }
    json.Close(']');
}

// The kind of behaviour a bug's template gives it, as the state file names it.
const char* BugKindName(int bugID) {
    // An ID without a known kind gives an empty string, so the "kind" field of a bug is present
    // either way.
    const BugKind* kind = FindBugKind(bugID);
    if (!kind) return "";
    switch (kind->logic) {
        case BugLogicKind::STANDARD: return "standard";
        case BugLogicKind::STANDARD_RETALIATING: return "retaliating";
        case BugLogicKind::EXPLODING: return "exploding";
        case BugLogicKind::SLEEPING: return "sleeping";
        case BugLogicKind::WASP: return "wasp";
    }
    return "";
}

// Built turrets in the order of their foundations: where, what, how upgraded, aimed at which bug.
void WriteTurrets(Json& json, const BattleData& battle) {
    json.Key("turrets");
    json.Open('[');
    for (const auto& ref : battle.turretFoundationList) {
        const engine::SceneObject* object = ref.Get();
        const auto* foundation = object ? object->GetComponent<TurretFoundation>() : nullptr;
        // Foundations without a finished turret are left out here but still appear under
        // "turretFoundations", so the two arrays can differ in length and must be matched by
        // column and row, not by index.
        if (!foundation || !foundation->turretIsBuilt) continue;
        const engine::SceneObject* turretObject = foundation->thisTurretObject.Get();
        const Turret* turret = turretObject ? turretObject->GetComponent<Turret>() : nullptr;
        if (!turret) continue;
        json.Open('{');
        json.Field("column", foundation->thisTurretFoundationColumn);
        json.Field("row", foundation->thisTurretFoundationRow);
        json.Field("kind", foundation->selectedTurretID);
        // The clamp only protects the lookup below; the "kind" field above keeps the raw ID. With
        // four entries in turretLevel, an ID of 7 would read entry 3 and an ID of -1 would read
        // entry 0.
        int kind =
            std::clamp(foundation->selectedTurretID, 0, static_cast<int>(battle.turretLevel.size()) - 1);
        // Levels are stored per kind and not per turret, so two turrets of the same kind report
        // the same level.
        json.Field("level", battle.turretLevel[static_cast<std::size_t>(kind)]);
        json.Key("target");
        // The target is null both when the turret has none and when its target object carries no
        // MainBugScript.
        const engine::SceneObject* target = turret->CurrentTarget();
        const auto* bug = target ? target->GetComponent<MainBugScript>() : nullptr;
        if (bug)
            json.Int(bug->bugID);
        else
            json.Null();
        json.Close('}');
    }
    json.Close(']');
}

// What a sign points at, as the state file names it.
const char* SignTargetName(const engine::SceneObject& target) {
    // The first match wins, so the order of these tests decides the name if an object carries more
    // than one of the components. Anything else gives an empty string.
    if (target.GetComponent<BaseScript>()) return "base";
    if (target.GetComponent<MainBugScript>()) return "bug";
    if (target.GetComponent<ContainerBase>()) return "container";
    return "";
}

// The shown off-screen signs in the holder's order (the orders number them so), and the
// message queue.
void WriteSignsAndMessages(Json& json) {
    json.Key("signs");
    json.Open('[');
    for (const SignScript* sign : ShownSigns()) {
        // A sign can outlast its target or lack its arrow. It is still written, with an empty
        // target name and a target position of 0, 0, or with an alpha of 0, so later signs keep
        // their places in the array.
        const engine::SceneObject* target = sign->targetObject.Get();
        const engine::SceneObject* arrow = sign->spriteObject.Get();
        const auto* picture = arrow ? arrow->GetComponent<engine::SpriteRenderer>() : nullptr;
        const engine::Vector3 p = sign->transform().position();
        const engine::Vector3 t = target ? target->transform().position() : engine::Vector3{};
        json.Open('{');
        json.Field("target", target ? SignTargetName(*target) : "");
        json.Field("x", static_cast<double>(p.x));
        json.Field("y", static_cast<double>(p.y));
        json.Field("targetX", static_cast<double>(t.x));
        json.Field("targetY", static_cast<double>(t.y));
        json.Field("alpha", static_cast<double>(picture ? picture->color().a : 0));
        json.Close('}');
    }
    json.Close(']');
    json.Key("messages");
    json.Open('{');
    json.Key("queued");
    json.Open('[');
    // Without a Messages object the queue is written as an empty array and "shown" as null, so
    // both keys are there in either case.
    const Messages* messages = Messages::ExistingInstance();
    if (messages)
        for (const MessageData& message : messages->pendingMessageList) json.String(message.messageText);
    json.Close(']');
    json.Key("shown");
    // Null means that no text is shown, which a reader can tell apart from a shown text that is
    // empty.
    if (const std::string* shown = messages ? messages->ShownText() : nullptr)
        json.String(*shown);
    else
        json.Null();
    json.Close('}');
}

// Shells and rockets in flight keep no list: they are counted among the world's components.
template <class Projectile>
int CountLive() {
    const engine::World* world = engine::World::Current();
    if (!world) return 0;
    int count = 0;
    // The predicate turns down each object it is given, so the search never settles on one and
    // goes on through the rest. The count is a side effect of that: returning true here would end
    // it early.
    world->FindObjectOfType<Projectile>([&](const Projectile&) {
        ++count;
        return false;
    });
    return count;
}

// Which screen is shown, and which menu panel or the game-over screen stands over it.
void WriteScreen(Json& json) {
    // Without a screen flow the same three keys are written with empty strings and false, so
    // readers need no special case.
    const ScreenFlow* flow = CurrentScreenFlow();
    json.Key("screen");
    json.Open('{');
    json.Field("shown", flow ? flow->ScreenName() : std::string());
    json.Field("panel", flow ? flow->PanelName() : std::string());
    json.Field("fading", flow && flow->Fading());
    json.Close('}');
}

// Writes at most count values and stops sooner if the vector is shorter: with a count of 5, three
// values give three entries and no padding. T must be bool or a type that Int accepts.
template <class T>
void WriteArray(Json& json, const char* key, const std::vector<T>& values, std::size_t count) {
    json.Key(key);
    json.Open('[');
    for (std::size_t i = 0; i < count && i < values.size(); ++i) {
        // The type is tested at compile time so that flags come out as true and false while other
        // values come out as numbers.
        if constexpr (std::is_same_v<T, bool>)
            json.Bool(values[i]);
        else
            json.Int(values[i]);
    }
    json.Close(']');
}

// The player's profile as the menus use it: open levels, the three high scores of each level,
// the saved battles offered, the language and the switches.
void WriteProfile(Json& json) {
    const GameData* profile = GameData::ExistingInstance();
    json.Key("profile");
    // A missing profile is written as null instead of being left out, which keeps "profile" among
    // the top-level members.
    if (!profile) {
        json.Null();
        return;
    }
    // Caps each per-level array below, so entries past the fifth are not written.
    constexpr std::size_t kLevels = 5;
    json.Open('{');
    WriteArray(json, "unlocked", profile->thisLevelIsUnlocked, kLevels);
    json.Key("highScores");
    json.Open('{');
    // The easy and hard scores are kept in the two achievements arrays, whatever their names
    // suggest; only the medium scores have a field named for them. Swapping these lines would
    // mislabel the scores without any error.
    WriteArray(json, "easy", profile->achievementsIntArray1, kLevels);
    WriteArray(json, "medium", profile->thisLevelHighScore, kLevels);
    WriteArray(json, "hard", profile->achievementsIntArray2, kLevels);
    json.Close('}');
    WriteArray(json, "savedBattles",
               profile->hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel, kLevels);
    json.Field("language", profile->languageID);
    // This is the setting for new battles, the field StartNewBattle writes. The top-level
    // "difficulty" comes from BattleData and belongs to the current battle, so the two can differ.
    json.Field("difficulty", profile->generalInt2);
    json.Field("sound", profile->soundIsOn);
    json.Field("music", profile->musicIsOn);
    json.Field("tutorialToShow", profile->tutorialWasNotShownBefore);
    json.Field("rated", profile->generalBool1);
    json.Close('}');
}

// Writes the whole document as one object. Each Key call must be followed by exactly one value,
// which is why the optional parts write null in their else branches. The members opened here at
// the outer level are the ones BattleStateMembers returns, so adding, renaming or moving one
// changes that list as well as the text.
void WriteBattleState(Json& json, std::optional<std::uint64_t> seed) {
    BattleData& battle = *BattleData::Instance();
    json.Open('{');
    json.Field("level", battle.currentLevelID);
    json.Field("difficulty", battle.levelDifficulty);
    json.Key("seed");
    if (seed)
        json.Int(static_cast<long long>(*seed));
    else
        json.Null();
    // Floats are widened to double, which is exact, so any rounding in the text comes from the
    // number of digits the writer uses.
    json.Field("time", static_cast<double>(battle.timeSinceRoundStart));
    json.Field("battleIsActive", battle.battleIsActive);
    json.Field("energy", battle.Energy());
    json.Field("ore", battle.Ore());
    json.Field("score", battle.BattleScore());

    json.Key("map");
    json.Open('{');
    json.Field("columns", battle.numberOfColumns);
    json.Field("rows", battle.numberOfRows);
    json.Key("land");
    json.Open('[');
    const auto& land = battle.landTypeArray;
    // The outer array runs over columns and the inner one over rows, so land[3][2] is the tile in
    // column 3, row 2. The bounds are the grid's own and not the "columns" and "rows" written
    // above, so a grid of another size is written as it is.
    for (int c = 0; c < land.columns(); ++c) {
        json.Open('[');
        for (int r = 0; r < land.rows(); ++r) json.Int(static_cast<int>(land(c, r)));
        json.Close(']');
    }
    json.Close(']');
    json.Close('}');

    // The callbacks capture the writer by reference and add to the object WriteList has just
    // opened. WriteList runs them before it returns, so the captured reference stays valid.
    WriteList<BaseScript>(json, "bases", battle.baseList, [&](const BaseScript& b, engine::Vector3 p) {
        json.Field("baseID", b.baseID);
        json.Field("column", b.thisBaseColumn);
        json.Field("row", b.thisBaseRow);
        json.Field("x", static_cast<double>(p.x));
        json.Field("y", static_cast<double>(p.y));
        json.Field("bought", b.baseIsBought);
        json.Field("built", b.baseIsBuilt);
        json.Field("discovered", b.baseIsDiscovered);
        json.Field("hp", b.baseCurrentHP);
        // The queue holds kinds of robot in list order, and a kind queued twice appears twice.
        json.Key("queue");
        json.Open('[');
        for (int kind : b.productionQueueList) json.Int(kind);
        json.Close(']');
        json.Field("producing", b.baseIsProducingBot);
        json.Field("productionTimer", static_cast<double>(b.productionTimer));
        json.Field("underAttack", b.baseIsUnderAttackRightNow);
    });
    // Foundations are listed whether or not anything stands on them; "bought" and "built" tell the
    // stages apart.
    WriteList<TurretFoundation>(json, "turretFoundations", battle.turretFoundationList,
                                [&](const TurretFoundation& f, engine::Vector3 p) {
                                    json.Field("column", f.thisTurretFoundationColumn);
                                    json.Field("row", f.thisTurretFoundationRow);
                                    json.Field("x", static_cast<double>(p.x));
                                    json.Field("y", static_cast<double>(p.y));
                                    json.Field("discovered", f.turretFoundationIsDiscovered);
                                    json.Field("bought", f.turretIsBought);
                                    json.Field("kind", f.selectedTurretID);
                                    json.Field("hp", f.thisTurretCurrentHP);
                                    json.Field("maxHp", f.thisTurretCurrentMaxHP);
                                    json.Field("built", f.turretIsBuilt);
                                });
    WriteList<TrapFoundation>(json, "trapFoundations", battle.trapFoundationList,
                              [&](const TrapFoundation& f, engine::Vector3 p) {
                                  json.Field("column", f.thisTrapFoundationColumn);
                                  json.Field("row", f.thisTrapFoundationRow);
                                  json.Field("x", static_cast<double>(p.x));
                                  json.Field("y", static_cast<double>(p.y));
                                  json.Field("discovered", f.trapFoundationIsDiscovered);
                                  json.Field("bought", f.trapIsBought);
                                  json.Field("kind", f.selectedTrapID);
                                  json.Field("built", f.trapIsBuilt);
                                  json.Field("fuse", static_cast<double>(f.timeUntilExplosion));
                              });
    // "ore" is the stock held; the deposits on the map get a key of their own so that no key
    // appears twice in one object.
    WriteList<OreScript>(json, "oreDeposits", battle.GetOreList(), [&](const OreScript& o, engine::Vector3) {
        json.Field("column", o.thisOreColumn);
        json.Field("row", o.thisOreRow);
        json.Field("currentOre", o.currentOre);
        json.Field("stage", o.stage);
        json.Field("discovered", o.oreIsDiscovered);
    });
    // Plants and dead bugs share the energy source list. Asking for PlantScript here and
    // BugEnergySource further down splits it into two arrays, and an entry with neither component
    // appears in neither.
    WriteList<PlantScript>(json, "plants", battle.GetEnergySourceList(),
                           [&](const PlantScript& plant, engine::Vector3 p) {
                               json.Field("plantType", plant.plantType);
                               json.Field("column", plant.plantColumn);
                               json.Field("row", plant.plantRow);
                               json.Field("x", static_cast<double>(p.x));
                               json.Field("y", static_cast<double>(p.y));
                               json.Field("stage", plant.stage);
                               json.Field("discovered", plant.energySourceIsDiscovered);
                           });
    WriteList<MainBugScript>(json, "bugs", battle.GetEnemiesList(),
                             [&](const MainBugScript& bug, engine::Vector3 p) {
                                 json.Field("bugID", bug.bugID);
                                 json.Field("kind", BugKindName(bug.bugID));
                                 json.Field("x", static_cast<double>(p.x));
                                 json.Field("y", static_cast<double>(p.y));
                                 json.Field("state", MainBugScript::StateName(bug.ThisBugState()));
                                 json.Field("hp", bug.thisBugCurrentHealth);
                                 json.Field("maxHp", bug.maxHealth);
                                 json.Field("target", bug.TargetName());
                                 json.Field("discovered", bug.thisBugWasDiscovered);
                             });
    // Dead bugs lie among the energy sources until loaders have taken all they hold.
    WriteList<BugEnergySource>(json, "deadBugs", battle.GetEnergySourceList(),
                               [&](const BugEnergySource& body, engine::Vector3 p) {
                                   // The bug's script is looked up on the same object as its
                                   // energy. If it is gone, the ID is written as 0 and the body is
                                   // still listed with its position and energy.
                                   const auto* bug = body.GetComponent<MainBugScript>();
                                   json.Field("bugID", bug ? bug->bugID : 0);
                                   json.Field("x", static_cast<double>(p.x));
                                   json.Field("y", static_cast<double>(p.y));
                                   json.Field("energy", body.energy);
                               });
    WriteList<MainRobotScript>(json, "robots", battle.GetListOfRobotObjects(),
                               [&](const MainRobotScript& robot, engine::Vector3 p) {
                                   json.Field("robotID", robot.robotID);
                                   json.Field("kind", robot.robotTypeID);
                                   json.Key("baseID");
                                   // A robot may have no mother base left, or one without a
                                   // BaseScript; both give null, which cannot be mistaken for a
                                   // base whose ID is 0.
                                   const engine::SceneObject* mother = robot.motherBase.Get();
                                   const auto* base = mother ? mother->GetComponent<BaseScript>() : nullptr;
                                   if (base)
                                       json.Int(base->baseID);
                                   else
                                       json.Null();
                                   json.Field("x", static_cast<double>(p.x));
                                   json.Field("y", static_cast<double>(p.y));
                                   json.Field("hp", robot.thisRobotCurrentHealth);
                                   json.Field("maxHp", robot.thisRobotMaxHealth);
                                   json.Field("level", robot.thisRobotLevel);
                                   json.Field("state", robot.StateName());
                                   json.Field("carrying", robot.Carrying());
                               });
    // In the order the orders number them (LiveContainers); a plain container has no lock and
    // so no hit points.
    json.Key("containers");
    json.Open('[');
    // LiveContainers must yield only objects with a ContainerBase, because that component is
    // dereferenced without a test. Container2 is optional, and having it is what makes a container
    // "locked" in kind. The separate "locked" flag tells whether the lock still holds, so a
    // container of kind "locked" can have "locked" false.
    for (engine::SceneObject* object : LiveContainers()) {
        const auto& container = *object->GetComponent<ContainerBase>();
        const auto* lockable = object->GetComponent<Container2>();
        const engine::Vector3 p = object->transform().position();
        json.Open('{');
        json.Field("x", static_cast<double>(p.x));
        json.Field("y", static_cast<double>(p.y));
        json.Field("kind", lockable ? "locked" : "plain");
        json.Field("locked", lockable && lockable->containerIsLocked);
        json.Field("hp", lockable ? lockable->containerCurrentHealth : 0);
        json.Field("column", container.TileColumn());
        json.Field("row", container.TileRow());
        json.Field("opened", container.WasOpened());
        json.Close('}');
    }
    json.Close(']');

    // Null when no base is selected or the selected one no longer exists.
    json.Key("selectedBase");
    if (const BaseScript* selected = battle.selectedBaseScript.Get())
        json.Int(selected->baseID);
    else
        json.Null();
    // Where the player looks: the map point in the middle of the screen, and the zoom.
    json.Key("camera");
    json.Open('{');
    const NamesHolder* names = NamesHolder::ExistingInstance();
    // The position is that of the camera's holder object, not of the camera itself. Without a
    // holder it is written as 0, 0, while the zoom still comes from BattleData.
    const engine::SceneObject* cameraHolder = names ? names->cameraHolder.Get() : nullptr;
    const engine::Vector3 look = cameraHolder ? cameraHolder->transform().position() : engine::Vector3{};
    json.Field("x", static_cast<double>(look.x));
    json.Field("y", static_cast<double>(look.y));
    json.Field("zoom", static_cast<double>(battle.Zoom()));
    json.Close('}');
    const Grid<CloudCell>& cells = battle.cloudCellArray;
    json.Key("fog");
    json.Open('{');
    json.Key("cells");
    json.Open('[');
    // Laid out like "land", with columns outside and rows inside, but sized by the fog grid
    // itself. Each cell is the numeric value of its cloudType, so renumbering that enumeration
    // changes the output.
    for (int c = 0; c < cells.columns(); ++c) {
        json.Open('[');
        for (int r = 0; r < cells.rows(); ++r) {
            json.Int(static_cast<int>(cells(c, r).cloudType));
        }
        json.Close(']');
    }
    json.Close(']');
    json.Field("clearCells", CountClearCloudCells(battle));
    json.Close('}');
    // These counts include each reference that is still alive, without asking for a component as
    // WriteList does. "robotsAlive" can therefore exceed the length of "robots", and
    // "energySources" covers plants and dead bugs together.
    int robotsAlive = 0, energySources = 0;
    for (const auto& robot : battle.GetListOfRobotObjects()) robotsAlive += robot ? 1 : 0;
    for (const auto& source : battle.GetEnergySourceList()) energySources += source ? 1 : 0;
    json.Field("robotsAlive", robotsAlive);
    json.Key("wave");
    // A level without a wave generator gives null, as opposed to a generator whose wave number is
    // 0.
    if (const WaveGenerator* waves = WaveGeneratorOfLevel(battle.currentLevelID)) {
        json.Open('{');
        json.Field("number", waves->numberOfWave);
        json.Field("timeUntilNextWave", static_cast<double>(waves->timeUntilNextWave));
        json.Close('}');
    } else {
        json.Null();
    }
    json.Key("gameOver");
    // Holds the final time, wave and score once they have been recorded, and null until then, so a
    // reader can test this member alone to see whether the battle has ended.
    if (battle.gameOver) {
        json.Open('{');
        json.Field("time", static_cast<double>(battle.gameOver->time));
        json.Field("wave", battle.gameOver->wave);
        json.Field("score", battle.gameOver->score);
        json.Close('}');
    } else {
        json.Null();
    }
    json.Field("energySources", energySources);
    WriteTurrets(json, battle);
    // Bullets and rockets are added into one number, found by two separate searches of the world.
    json.Field("projectiles", CountLive<Bullet>() + CountLive<Rocket>());
    // The upgrade levels of the battle, counted from 0.
    json.Key("upgrades");
    json.Open('{');
    json.Field("production", battle.levelOfProductionSpeed);
    json.Key("robots");
    json.Open('[');
    // Here the position in the array is the kind, so the entries must stay in the order BattleData
    // holds them. The same applies to the turret levels below, the table WriteTurrets reads from.
    for (int level : battle.levelOfThisBot) json.Int(level);
    json.Close(']');
    json.Key("turrets");
    json.Open('[');
    for (int level : battle.turretLevel) json.Int(level);
    json.Close(']');
    json.Close('}');
    // The game speed: the one chosen, whether a panel stops the battle, and which panels are up.
    json.Field("speed", static_cast<double>(battle.timeScale));
    // Taken from the engine's clock and not from the battle's chosen speed, so a battle set to
    // speed 2 and stopped by a panel shows a speed of 2 together with paused true.
    json.Field("paused", engine::Time::timeScale() == 0);
    json.Key("panels");
    json.Open('[');
    for (const ModalPanel* panel : ModalPanel::Shown()) json.String(panel->gameObject().name());
    json.Close(']');
    WriteSignsAndMessages(json);
    WriteScreen(json);
    WriteProfile(json);
    json.Close('}');
}

}  // namespace

std::string BattleStateJson(std::optional<std::uint64_t> seed) {
    Json json;
    WriteBattleState(json, seed);
    return json.Take();
}

// Runs the same pass with 9 digits for floats, then cuts each top-level value out of the finished
// text. A value changes only if something inside it changes, so comparing two results member by
// member shows which part of the battle differs.
std::vector<BattleStateMember> BattleStateMembers(std::optional<std::uint64_t> seed) {
    Json json(9);
    WriteBattleState(json, seed);
    // This is a reference into the writer and is still read after Take, so the writer must outlive
    // the loop and Take must leave the member list untouched.
    const std::vector<Json::Member>& members = json.TopLevelMembers();
    const std::string text = json.Take();
    std::vector<BattleStateMember> out;
    out.reserve(members.size());
    // The offsets count from the start of the text and end is exclusive: a member with begin 9 and
    // end 12 yields the three characters at 9, 10 and 11.
    for (const Json::Member& m : members) out.push_back({m.key, text.substr(m.begin, m.end - m.begin)});
    return out;
}

// The file holds the text of BattleStateJson plus one closing newline, so a comparison of the two
// must allow for that character. The result and the error text come straight from the storage
// call.
bool WriteBattleStateJson(const std::string& path, std::optional<std::uint64_t> seed, std::string* error) {
    std::string text = BattleStateJson(seed);
    text += '\n';
    return engine::Storage::WriteFileAtomic(path, text, error);
}

}  // namespace game
