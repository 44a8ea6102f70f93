#include "game/autopilot/autopilot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/bases/base_script.h"
#include "game/bugs/bug_kinds.h"
#include "game/bugs/current_wave_generator.h"
#include "game/bugs/main_bug_script.h"
#include "game/core/base_data.h"
#include "game/core/battle_data.h"
#include "game/core/bot_data.h"
#include "game/core/object_search.h"
#include "game/core/trap_data.h"
#include "game/core/turret_data.h"
#include "game/defences/trap_foundation.h"
#include "game/defences/turret_foundation.h"
#include "game/field/container_base.h"
#include "game/field/energy_source.h"
#include "game/field/ore_script.h"
#include "game/robots/main_robot_script.h"
#include "game/ui/battle/modal_panel.h"

namespace game {
namespace {

constexpr int kLoader = 0, kMiner = 1, kFighter = 2, kDefender = 3, kBuilder = 4;
constexpr int kCannon = 0, kRocketLauncher = 1, kOreGenerator = 2, kEnergyGenerator = 3;
constexpr int kIce = 0, kFire = 1, kShield = 2;

// How a player of each skill plays. The lowest is a beginner's first battles; the highest keeps
// well ahead of the waves.
struct Skill {
    // Seconds of battle time between two looks at the battle: how quickly it reacts.
    double secondsBetweenLooks;
    // Orders it gives at most in one look.
    int ordersPerLook;
    // Robots it keeps queued at most at a base; more only ties energy up.
    int queuePerBase;
    // Army strength it wants against the next wave's, as a multiple of it.
    double fightingMargin;
    bool upgrades;
    bool opensContainers;
    // Turrets and traps.
    bool buildsDefences;
    // Level 4: taps the map to call the fighters where bugs come near a base.
    bool commandsFighters;
    const char* idea;
};
constexpr std::array<Skill, AutopilotStyle::kHighestSkill + 1> kSkills{{
    {8.0, 1, 1, 0.6, false, true, true, false,
     "a beginner: now and then makes a robot or taps what offers itself: a crate, a price bubble"},
    {4.0, 2, 2, 1.0, true, true, true, false, "has found the upgrades"},
    {2.0, 3, 2, 1.5, true, true, true, true, "commands the fighters on the last level"},
    {1.0, 4, 3, 2.0, true, true, true, true, "a seasoned player: keeps ahead of the waves"},
}};

// The colony's wants, each the idea behind a number of robots.
// Loaders: two to start, one more for every this much energy uncovered on the map.
constexpr double kEnergyPerLoader = 25;
constexpr int kFewestLoaders = 4, kMostLoaders = 30;
// Miners: one to start, one more for every this much ore uncovered.
constexpr double kOrePerMiner = 40;
constexpr int kFewestMiners = 1, kMostMiners = 24;
// Builders: one once this many loaders and miners work (or anything waits to be built or
// mended), one more for the second and third job waiting.
constexpr int kColonyForABuilder = 6;
constexpr int kMostBuilders = 3;
// Fighters and defenders: never fewer than this, never more than that (the map gets crowded and
// the waves grow with the robots alive).
constexpr int kFewestFighting = 2, kMostFighting = 80;
// Fighters roam and hunt, and for their price hit twice as hard as defenders (health times bite
// per energy squared): the army the threat asks for is fighters. Defenders stand by the bases:
// while a base is bitten or hurt, one of the army a built base is a defender, no more than a
// quarter of it (rounded up: the first pair is a hunter and a guard).
constexpr int kDefendersPerBase = 1;
constexpr double kMostDefenderShare = 0.25;
// An upgrade of a robot kind is worth its full weight once this many robots of the kind work,
// less for fewer.
constexpr double kRobotsForAFullUpgrade = 5;
// On level 2 wasps hunt the robots and the turrets shoot them first: the turrets carry the
// defence, and the robot army is kept to this share of what it would be.
constexpr double kWaspLevelArmyShare = 0.5;
// A robot short in the army counts this many times one short in the economy: a base lost costs
// more than a slower income.
constexpr double kArmyWeight = 1.5;
// Before any wave is seen: what a small first wave brings (three hatchlings: 18 health, 3 bite).
constexpr double kFirstWaveThreat = 18.0 * 3.0;
// Each wave is expected to be this much stronger than the strongest seen.
constexpr double kWaveGrowth = 1.3;
// An exploder's blast counts as a bite of this share of its strength, once and not every second.
constexpr double kBlastShare = 0.1;
// Traps go on foundations this close to a built base ("in front of" it, where the bugs arrive).
constexpr float kTrapReach = 18;
// Level 4: bugs this close to a built base are worth a call, at most once every this many
// seconds: called robots wait 7 s where they were called, and a call made while they wait keeps
// them there, so calls come less often than that.
constexpr float kCallReach = 14;
constexpr double kSecondsBetweenCalls = 10;

// The battle as the player sees it at one look.
struct BaseView {
    int id;
    bool built, bought, discovered, hurt, underAttack;
    int queued;
    engine::Vector3 at;
};

}  // namespace

struct Autopilot::Look {
    BattleData* battle = nullptr;
    int level = 0;
    int energy = 0;
    int ore = 0;
    std::vector<BaseView> bases;
    const BaseScript* selected = nullptr;
    // Robots alive and queued, by kind.
    std::array<int, 5> robots{};
    double energyUncovered = 0;
    double oreUncovered = 0;
    // Health and bite of the awake bugs.
    double bugHealth = 0;
    double bugBite = 0;
    int wave = 0;
    // Bought and not yet built: bases, turrets, traps.
    int buildJobs = 0;
    bool anyBaseHurt = false;
    bool anyBaseUnderAttack = false;
    std::array<int, 4> turretsBought{};
    std::array<int, 4> turretsBuilt{};
    std::array<int, 3> trapsBought{};
};

bool ParseAutopilotFighting(const std::string& word, AutopilotFighting& into) {
    static constexpr std::pair<const char*, AutopilotFighting> kWords[] = {
        {"all", AutopilotFighting::ALL},
        {"fighters", AutopilotFighting::FIGHTERS},
        {"defenders", AutopilotFighting::DEFENDERS},
        {"cannons", AutopilotFighting::CANNONS},
    };
    for (const auto& [name, value] : kWords)
        if (word == name) {
            into = value;
            return true;
        }
    return false;
}

Autopilot::Autopilot(AutopilotStyle style) : style_(style) {
    style_.skill = std::clamp(style_.skill, AutopilotStyle::kLowestSkill, AutopilotStyle::kHighestSkill);
}

std::vector<PlayerOrder> Autopilot::Decide(double battleTime) {
    std::vector<PlayerOrder> orders;
    BattleData* battle = BattleData::ExistingInstance();
    // Nothing to do before the battle is ready, after it is lost, or while a panel stops it (its
    // controls are covered; the player reads the panel first).
    // A battle time that went back is a new battle (played again): judge it afresh.
    if (battleTime + 1e-9 < lastBattleTime_) *this = Autopilot(style_);
    lastBattleTime_ = battleTime;
    if (!battle || !battle->battleIsActive || battle->gameOver || battleTime + 1e-9 < nextLook_)
        return orders;
    if (!ModalPanel::Shown().empty()) return orders;
    nextLook_ = battleTime + kSkills[static_cast<std::size_t>(style_.skill)].secondsBetweenLooks;

    Look look;
    look.battle = battle;
    look.level = battle->currentLevelID;
    look.energy = battle->Energy();
    look.ore = battle->Ore();
    look.selected = battle->selectedBaseScript.Get();
    ForEachInList<BaseScript>(battle->baseList, [&](const BaseScript& base, const engine::SceneObject&) {
        const bool alive = base.baseIsBuilt && base.baseCurrentHP > 0;
        look.bases.push_back({base.baseID, alive, base.baseIsBought, base.baseIsDiscovered,
                              alive && base.baseCurrentHP < base.baseMaxHp, base.baseIsUnderAttackRightNow,
                              static_cast<int>(base.productionQueueList.size()),
                              base.transform().position()});
        for (int kind : base.productionQueueList)
            if (kind >= 0 && kind < 5) ++look.robots[static_cast<std::size_t>(kind)];
        if (base.baseIsBought && !base.baseIsBuilt && base.baseCurrentHP >= 0) ++look.buildJobs;
        look.anyBaseHurt = look.anyBaseHurt || look.bases.back().hurt;
        look.anyBaseUnderAttack = look.anyBaseUnderAttack || (alive && base.baseIsUnderAttackRightNow);
    });
    ForEachInList<MainRobotScript>(battle->GetListOfRobotObjects(),
                                   [&](const MainRobotScript& robot, const engine::SceneObject&) {
                                       if (robot.robotTypeID >= 0 && robot.robotTypeID < 5)
                                           ++look.robots[static_cast<std::size_t>(robot.robotTypeID)];
                                   });
    ForEachInList<EnergySource>(battle->GetEnergySourceList(),
                                [&](const EnergySource& source, const engine::SceneObject&) {
                                    if (source.energySourceIsDiscovered && !source.RemovalIsScheduled())
                                        look.energyUncovered += source.energy;
                                });
    ForEachInList<OreScript>(battle->GetOreList(), [&](const OreScript& deposit, const engine::SceneObject&) {
        if (deposit.oreIsDiscovered) look.oreUncovered += deposit.currentOre;
    });
    ForEachInList<MainBugScript>(
        battle->GetEnemiesList(), [&](const MainBugScript& bug, const engine::SceneObject&) {
            if (bug.IsDead() || bug.ThisBugState() == MainBugScript::BugState::SLEEPING) return;
            const BugKind* kind = FindBugKind(bug.bugID);
            const bool blast = kind && kind->logic == BugLogicKind::EXPLODING;
            look.bugHealth += bug.thisBugCurrentHealth;
            look.bugBite += blast ? bug.thisBugAttack * kBlastShare : bug.thisBugAttack;
        });
    ForEachInList<TurretFoundation>(
        battle->turretFoundationList, [&](const TurretFoundation& f, const engine::SceneObject&) {
            if (!f.turretIsBought) return;
            if (f.selectedTurretID >= 0 && f.selectedTurretID < 4)
                ++look.turretsBought[static_cast<std::size_t>(f.selectedTurretID)];
            if (!f.turretIsBuilt)
                ++look.buildJobs;
            else
                ++look.turretsBuilt[static_cast<std::size_t>(f.selectedTurretID)];
        });
    ForEachInList<TrapFoundation>(battle->trapFoundationList,
                                  [&](const TrapFoundation& f, const engine::SceneObject&) {
                                      if (!f.trapIsBought) return;
                                      if (f.selectedTrapID >= 0 && f.selectedTrapID < 3)
                                          ++look.trapsBought[static_cast<std::size_t>(f.selectedTrapID)];
                                      if (!f.trapIsBuilt) ++look.buildJobs;
                                  });
    if (const WaveGenerator* waves = WaveGeneratorOfLevel(look.level)) look.wave = waves->numberOfWave;

    Plan(look, battleTime, orders);
    for (PlayerOrder& order : orders) order.seconds = battleTime;
    return orders;
}

void Autopilot::Plan(const Look& look, double battleTime, std::vector<PlayerOrder>& orders) {
    const Skill& skill = kSkills[static_cast<std::size_t>(style_.skill)];
    const auto room = [&] { return static_cast<int>(orders.size()) < skill.ordersPerLook; };
    // A base under attack needs fighters first; everything else can wait a look.
    if (look.anyBaseUnderAttack && room()) Produce(look, orders);
    if (skill.opensContainers && room()) OpenContainer(orders);
    if (room()) BuyBase(look, orders);
    if (skill.buildsDefences && room()) BuyTurret(look, orders);
    if (skill.buildsDefences && room()) BuyTrap(look, orders);
    if (skill.upgrades && room()) Upgrade(look, orders);
    if (skill.commandsFighters && look.level == 4 && room()) CommandFighters(look, battleTime, orders);
    if (!look.anyBaseUnderAttack && room()) Produce(look, orders);
}

namespace {

// The opening's energy goes into loaders and miners: defences wait until this many of them work,
// or until energy piles up.
constexpr int kColonyForDefences = 5;
constexpr int kEnergyForEarlyDefences = 80;

}  // namespace

bool Autopilot::ColonyIsUnderWay(const Look& look) {
    return look.robots[kLoader] + look.robots[kMiner] >= kColonyForDefences ||
           look.energy > kEnergyForEarlyDefences;
}

namespace {

PlayerOrder MakeOrder(PlayerOrder::Verb verb, int number = 0, int kind = 0) {
    PlayerOrder order;
    order.verb = verb;
    order.number = number;
    order.kind = kind;
    return order;
}

}  // namespace

bool Autopilot::OpenContainer(std::vector<PlayerOrder>& orders) {
    std::vector<engine::SceneObject*> containers = LiveContainers();
    for (std::size_t i = 0; i < containers.size(); ++i) {
        const auto* container = containers[i]->GetComponent<ContainerBase>();
        if (container && container->CanBeOpened()) {
            orders.push_back(MakeOrder(PlayerOrder::Verb::OPEN_CONTAINER, static_cast<int>(i)));
            return true;
        }
    }
    return false;
}

bool Autopilot::BuyBase(const Look& look, std::vector<PlayerOrder>& orders) {
    if (look.energy <= BaseData::energyToBuyNewBase) return false;
    for (const BaseView& base : look.bases)
        if (base.discovered && !base.bought) {
            orders.push_back(MakeOrder(PlayerOrder::Verb::BUY_BASE, base.id));
            return true;
        }
    return false;
}

bool Autopilot::BuyTurret(const Look& look, std::vector<PlayerOrder>& orders) {
    if (look.energy <= TurretData::energyToBuyTurret || !ColonyIsUnderWay(look)) return false;
    int number = -1, found = -1;
    ForEachInListWhile<TurretFoundation>(look.battle->turretFoundationList,
                                         [&](const TurretFoundation& f, const engine::SceneObject&) {
                                             ++number;
                                             if (f.turretFoundationIsDiscovered && !f.turretIsBought)
                                                 found = number;
                                             return found < 0;
                                         });
    if (found < 0) return false;
    const auto& bought = look.turretsBought;
    // Generators pay for themselves many times over (ore is score, energy is robots): two ore
    // generators for every energy generator. The robots do the fighting, except on level 2, where
    // wasps hunt the robots: there every other foundation gets a cannon (turrets shoot wasps
    // first; a cannon's shells deal three times a launcher's rockets). The cannon-only colony puts
    // a cannon on every other foundation.
    const int shooters = bought[kCannon] + bought[kRocketLauncher];
    const int generators = bought[kOreGenerator] + bought[kEnergyGenerator];
    int kind = bought[kEnergyGenerator] * 2 < bought[kOreGenerator] - 1 ? kEnergyGenerator : kOreGenerator;
    if (style_.fighting == AutopilotFighting::CANNONS) {
        if (shooters <= generators) kind = kCannon;
    } else if (style_.fighting == AutopilotFighting::ALL && look.level == 2 && shooters <= generators) {
        kind = kCannon;
    }
    PlayerOrder order = MakeOrder(PlayerOrder::Verb::BUY_TURRET, found, kind);
    orders.push_back(order);
    return true;
}

bool Autopilot::BuyTrap(const Look& look, std::vector<PlayerOrder>& orders) {
    if (style_.fighting != AutopilotFighting::ALL || look.energy <= TrapData::trapPriceInEnergy ||
        !ColonyIsUnderWay(look))
        return false;
    int number = -1, found = -1;
    ForEachInListWhile<TrapFoundation>(
        look.battle->trapFoundationList, [&](const TrapFoundation& f, const engine::SceneObject& object) {
            ++number;
            if (!f.trapFoundationIsDiscovered || f.trapIsBought) return true;
            for (const BaseView& base : look.bases)
                if (base.built && PlanarDistance(base.at, object.transform().position()) < kTrapReach) {
                    found = number;
                    break;
                }
            return found < 0;
        });
    if (found < 0) return false;
    // Fire does the most harm; ice slows what it does not kill; a shield holds the line longest.
    const auto& bought = look.trapsBought;
    int kind = kFire;
    if (bought[kIce] * 2 < bought[kFire])
        kind = kIce;
    else if (bought[kShield] * 3 < bought[kFire])
        kind = kShield;
    orders.push_back(MakeOrder(PlayerOrder::Verb::BUY_TRAP, found, kind));
    return true;
}

bool Autopilot::Upgrade(const Look& look, std::vector<PlayerOrder>& orders) {
    struct Choice {
        PlayerOrder::Verb verb;
        int id;
        int price;
        // How much a unit of ore spent on it is worth: ore income first, then the army.
        double worth = 1;
    };
    std::vector<Choice> choices;
    const BattleData& battle = *look.battle;
    if (battle.levelOfProductionSpeed < BaseData::maxBaseLevel)
        choices.push_back(
            {PlayerOrder::Verb::UPGRADE_PRODUCTION, 0,
             BaseData::upgradePriceInOre[static_cast<std::size_t>(battle.levelOfProductionSpeed)], 2});
    for (int kind = 0; kind < 5; ++kind) {
        const int level = battle.levelOfThisBot[static_cast<std::size_t>(kind)];
        const bool used = look.robots[static_cast<std::size_t>(kind)] > 0;
        if (used && level < BotData::maxBotlevel[static_cast<std::size_t>(kind)])
            choices.push_back(
                {PlayerOrder::Verb::UPGRADE_ROBOT, kind,
                 BotData::botUpgradePrice[static_cast<std::size_t>(kind)][static_cast<std::size_t>(level)],
                 (kind == kMiner                          ? 2.0
                  : kind == kFighter || kind == kDefender ? 1.5
                                                          : 1.0) *
                     std::min(1.0, look.robots[static_cast<std::size_t>(kind)] / kRobotsForAFullUpgrade)});
    }
    // Turret upgrades are on sale only on the levels with turret foundations.
    if (look.level == 1 || look.level == 2)
        for (int kind = 0; kind < 4; ++kind) {
            const int level = battle.turretLevel[static_cast<std::size_t>(kind)];
            if (look.turretsBought[static_cast<std::size_t>(kind)] > 0 &&
                level < TurretData::maxTurretlevel[static_cast<std::size_t>(kind)] - 1)
                choices.push_back({PlayerOrder::Verb::UPGRADE_TURRET, kind,
                                   TurretData::turretUpgradePrice[static_cast<std::size_t>(kind)]
                                                                 [static_cast<std::size_t>(level)],
                                   (kind == kOreGenerator ? 3.0 : 1.0) *
                                       look.turretsBought[static_cast<std::size_t>(kind)]});
        }
    // The best buy for its price that the ore held pays for (an equal amount pays): many small
    // steps beat one saved-up leap.
    const Choice* best = nullptr;
    for (const Choice& choice : choices)
        if (choice.price <= look.ore && (!best || choice.price / choice.worth < best->price / best->worth))
            best = &choice;
    if (!best) return false;
    orders.push_back(MakeOrder(best->verb, best->id));
    return true;
}

bool Autopilot::CommandFighters(const Look& look, double battleTime, std::vector<PlayerOrder>& orders) {
    if (battleTime - lastCommand_ < kSecondsBetweenCalls) return false;
    if (look.robots[kFighter] + look.robots[kDefender] == 0) return false;
    std::optional<engine::Vector3> target;
    for (const BaseView& base : look.bases) {
        if (!base.built) continue;
        const MainBugScript* bug =
            FindNearestInList<MainBugScript>(look.battle->GetEnemiesList(), base.at, kCallReach,
                                             [](const MainBugScript& b, const engine::SceneObject&) {
                                                 return b.thisBugWasDiscovered && !b.IsDead() &&
                                                        b.ThisBugState() != MainBugScript::BugState::SLEEPING;
                                             });
        if (bug) {
            target = bug->transform().position();
            break;
        }
    }
    if (!target) return false;
    lastCommand_ = battleTime;
    PlayerOrder focus = MakeOrder(PlayerOrder::Verb::FOCUS);
    focus.point = {target->x, target->y};
    PlayerOrder tap = MakeOrder(PlayerOrder::Verb::TAP);
    tap.point = focus.point;
    orders.push_back(focus);
    orders.push_back(tap);
    return true;
}

double Autopilot::NextWaveThreat(const Look& look) {
    strongestWave_ = std::max(strongestWave_, look.bugHealth * look.bugBite);
    return std::max(kFirstWaveThreat, strongestWave_ * kWaveGrowth);
}

bool Autopilot::Produce(const Look& look, std::vector<PlayerOrder>& orders) {
    const Skill& skill = kSkills[static_cast<std::size_t>(style_.skill)];
    std::array<int, 5> want{};
    want[kLoader] = std::clamp(kFewestLoaders + static_cast<int>(look.energyUncovered / kEnergyPerLoader),
                               kFewestLoaders, kMostLoaders);
    want[kMiner] = std::clamp(kFewestMiners + static_cast<int>(look.oreUncovered / kOrePerMiner),
                              kFewestMiners, kMostMiners);
    // One builder once the colony is under way, more while there is building or mending to do.
    const int jobs = look.buildJobs + (look.anyBaseHurt ? 1 : 0);
    const int colony = look.robots[kLoader] + look.robots[kMiner];
    want[kBuilder] = std::min(kMostBuilders,
                              (jobs > 0 || colony >= kColonyForABuilder ? 1 : 0) + (jobs >= 2) + (jobs >= 3));
    // The army: by Lanchester's square law a group's strength is its health times its bite, so
    // N robots of health h and attack a match a wave of threat T when N * N * h * a = margin * T.
    const int mainKind = style_.fighting == AutopilotFighting::DEFENDERS ? kDefender : kFighter;
    const auto stat = [&](const auto& table, int kind) {
        return static_cast<double>(table[static_cast<std::size_t>(kind)][static_cast<std::size_t>(
            look.battle->levelOfThisBot[static_cast<std::size_t>(kind)])]);
    };
    const double strength = stat(BotData::botHealth, mainKind) * stat(BotData::botAttack, mainKind);
    // Built cannons and launchers meet part of the threat: each as much as its hit points times
    // its damage a second.
    double covered = 0;
    for (int kind : {kCannon, kRocketLauncher})
        covered += look.turretsBuilt[static_cast<std::size_t>(kind)] * TurretData::turretMaxHP *
                   TurretData::turretAttack[static_cast<std::size_t>(kind)][static_cast<std::size_t>(
                       look.battle->turretLevel[static_cast<std::size_t>(kind)])];
    const double margin = skill.fightingMargin * (look.level == 2 ? kWaspLevelArmyShare : 1.0);
    const double threat = std::max(0.0, margin * NextWaveThreat(look) - covered);
    int fighting = static_cast<int>(std::ceil(std::sqrt(threat / strength)));
    fighting = std::clamp(fighting, kFewestFighting, kMostFighting);
    // Before the first wave a single bug at most comes: one hunter is enough, the energy goes
    // into loaders.
    if (look.wave == 0 && look.bugHealth == 0) fighting = 1;
    int builtBases = 0;
    for (const BaseView& base : look.bases) builtBases += base.built ? 1 : 0;
    switch (style_.fighting) {
        case AutopilotFighting::ALL:
            // Guards only once a base has been bitten: as a standing army they are the worse buy.
            want[kDefender] = look.anyBaseUnderAttack || look.anyBaseHurt
                                  ? std::min(kDefendersPerBase * builtBases,
                                             static_cast<int>(std::ceil(fighting * kMostDefenderShare)))
                                  : 0;
            want[kFighter] = fighting - want[kDefender];
            break;
        case AutopilotFighting::FIGHTERS: want[kFighter] = fighting; break;
        case AutopilotFighting::DEFENDERS: want[kDefender] = fighting; break;
        case AutopilotFighting::CANNONS: break;
    }

    // The kind furthest below its want, as a share of it; under attack the army comes first.
    int kind = -1;
    double worst = 0;
    for (int k = 0; k < 5; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (want[i] <= look.robots[i]) continue;
        double gap = static_cast<double>(want[i] - look.robots[i]) / want[i];
        // Energy comes first while the colony is poor in loaders; under attack the army does.
        if (k == kLoader && look.robots[i] < kFewestLoaders) gap += 1;
        if (k == kFighter || k == kDefender) gap = gap * kArmyWeight + (look.anyBaseUnderAttack ? 2 : 0);
        if (gap > worst) {
            worst = gap;
            kind = k;
        }
    }
    if (kind < 0) return false;
    // Not less than the price: wait for it (an equal amount is not enough).
    if (look.energy <= BotData::botProductionPrice[static_cast<std::size_t>(kind)]) return false;

    const BaseView* here = nullptr;
    const BaseView* emptiest = nullptr;
    for (const BaseView& base : look.bases) {
        if (!base.built) continue;
        if (look.selected && look.selected->baseID == base.id) here = &base;
        if (!emptiest || base.queued < emptiest->queued) emptiest = &base;
    }
    if (!emptiest) return false;
    if (here && here->queued < skill.queuePerBase) {
        orders.push_back(MakeOrder(PlayerOrder::Verb::PRODUCE, kind));
        return true;
    }
    if (emptiest->queued >= skill.queuePerBase) return false;
    // The selection follows the camera on the next frame: the robot is made on the next look.
    orders.push_back(MakeOrder(PlayerOrder::Verb::FOCUS_BASE, emptiest->id));
    return true;
}

}  // namespace game
