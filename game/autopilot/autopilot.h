#pragma once
// A player that plays a battle by itself, for the headless bench: balance runs, soaks, figures.
// It looks at the battle as the player sees it (counters, what the fog has uncovered, the bases'
// queues and hit points) and acts only through orders, the same taps a finger makes, which the
// battle's PlayerOrders carries out; so it can never do what a player cannot.
//
// The strategy, one look at a time:
//  1. Open every container that takes a tap.
//  2. Buy every discovered base and foundation it can afford: turrets on levels 1 and 2
//     (shooters, and a generator for every two shooters), traps in front of the bases on level 3.
//  3. Spend ore on the cheapest upgrade of what it uses: production speed, robot kinds, the
//     turret kinds it has built.
//  4. On level 4, tap the map where bugs come near a base, which calls the fighters there.
//  5. Make robots at the selected base (or first move to the built base with the shortest
//     queue): loaders in proportion to the energy uncovered, miners to the ore uncovered,
//     builders to the building and mending to do, fighters and defenders in proportion to the
//     threat of the next wave, judged from the last wave it saw. The kind furthest below its
//     want comes first; a base under attack asks for fighters before anything else.
// Its skill sets how often it looks, how much it does a look and how far ahead of the waves it
// keeps its army (kSkills in the source). It draws no random numbers: the same battle gives the
// same orders.
#include <array>
#include <string>
#include <vector>

#include "game/ui/battle/player_orders.h"

namespace game {

// What the autopilot may fight with: everything, or one kind alone (to check that no single kind
// beats the mixed colony). Economy (loaders, miners, builders, generators) is never restricted.
enum class AutopilotFighting { ALL, FIGHTERS, DEFENDERS, CANNONS };

struct AutopilotStyle {
    static constexpr int kLowestSkill = 0;
    static constexpr int kHighestSkill = 3;
    int skill = kHighestSkill;
    AutopilotFighting fighting = AutopilotFighting::ALL;
};

// "all", "fighters", "defenders", "cannons"; false for another word.
bool ParseAutopilotFighting(const std::string& word, AutopilotFighting& into);

class Autopilot {
public:
    explicit Autopilot(AutopilotStyle style);

    // The orders to give now, at this battle time; empty between looks and while no battle runs.
    // Give them all before the next call (PlayerOrders::Append), and call again once they are done.
    std::vector<PlayerOrder> Decide(double battleTime);

private:
    // The battle as the player sees it at one look.
    struct Look;
    void Plan(const Look& look, double battleTime, std::vector<PlayerOrder>& orders);
    bool OpenContainer(std::vector<PlayerOrder>& orders);
    bool BuyBase(const Look& look, std::vector<PlayerOrder>& orders);
    bool BuyTurret(const Look& look, std::vector<PlayerOrder>& orders);
    bool BuyTrap(const Look& look, std::vector<PlayerOrder>& orders);
    bool Upgrade(const Look& look, std::vector<PlayerOrder>& orders);
    bool CommandFighters(const Look& look, double battleTime, std::vector<PlayerOrder>& orders);
    bool Produce(const Look& look, std::vector<PlayerOrder>& orders);
    // The threat the next wave is expected to bring (health times bite of the whole wave).
    double NextWaveThreat(const Look& look);
    // Far enough on to spend on turrets and traps.
    static bool ColonyIsUnderWay(const Look& look);

    AutopilotStyle style_;
    double nextLook_ = 0;
    // The threat of the strongest wave seen so far.
    double strongestWave_ = 0;
    double lastCommand_ = -1e9;
    double lastBattleTime_ = 0;
};

}  // namespace game
