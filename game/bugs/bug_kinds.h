#pragma once
// What each bug identifier stands for: which logic and movement its template carries, and its
// health, bite, energy left to loaders, speed and looks. One row per identifier the waves and
// level creation use; the templates are built from these rows.
//
// Scale the rows against the robots: fighters and defenders deal 2 to 3 damage a second and
// hold 5 to 35 health, a base holds 400, a loader carries 1 or 2 energy a trip, and a wave
// starts 62 to 84 units from the map's centre. A bite lands once a second; an exploder's attack
// is the strength of its blast, of which a base it reaches (about 2 units off) takes some 60 %.
#include <array>

namespace game {

enum class BugLogicKind {
    STANDARD,              // Bug1: marches on a base and keeps biting it
    STANDARD_RETALIATING,  // Bug2: as Bug1, but leaves a base to fight a robot that hurt it
    EXPLODING,             // BugExploding: blows up at a base or at a robot that hurt it
    SLEEPING,              // BugSleeping: lies still until the fog above it lifts
    WASP,                  // BugWasp: flies most of the way to a base, then hunts robots
};

enum class BugMovementKind {
    WALKING,    // Bug1Movement
    EXPLODING,  // BugExplodingMovement: walks, and plays the explosion frames
    WASP,       // BugWaspMovement: turns six times as fast and flies at twice its speed
};

struct BugKind {
    int bugID;
    BugLogicKind logic;
    BugMovementKind movement;
    int maxHealth;
    // Damage of one bite; for exploders the strength of the blast.
    int attack;
    int energyAfterDeath;
    // World units per second (wasps fly at twice this).
    float maxSpeed;
    // Fraction of maxSpeed per second by which the walking speed ramps up.
    float acceleration;
    // The picture family of tools/art/bug_sprites.py: "Textures/Bugs/Bug<id>_<n>".
    const char* look;
    const char* idea;
};

// One row per identifier, in identifier order.
inline constexpr std::array<BugKind, 21> kBugKinds = [] {
    using L = BugLogicKind;
    using M = BugMovementKind;
    return std::array<BugKind, 21>{{
        // Small fast biters that stay on the base they bite, rising in strength.
        // A lone 10 dies to one fighter in three blows and takes a quarter percent of a base a second.
        {10, L::STANDARD, M::WALKING, 6, 1, 3, 1.5f, 0.30f, "biter", "hatchling biter"},
        // Twice the bite of a hatchling, still one fighter's prey.
        {11, L::STANDARD, M::WALKING, 10, 2, 6, 1.6f, 0.30f, "biter", "young biter"},
        // A handful of them is a real drain on a base (20 hp a second from five), and a lone fighter
        // needs 15 blows: the late waves' biters are a match for a group.
        {12, L::STANDARD, M::WALKING, 30, 4, 6, 1.7f, 0.35f, "biter", "grown biter"},
        // The fastest walker and the hardest biter: four of them eat a base in a quarter of a minute.
        {13, L::STANDARD, M::WALKING, 50, 7, 8, 1.8f, 0.40f, "biter", "elder biter"},
        // The armoured line turns on the robot that hurts it and is slower and sturdier: even a 20
        // outlasts a lone level-0 fighter (10 blows against its 3 bites), so it takes a group.
        {20, L::STANDARD_RETALIATING, M::WALKING, 20, 2, 8, 1.00f, 0.20f, "shell", "shield beetle"},
        // The backbone of the middle waves: four of them bite a base for 12 a second.
        {21, L::STANDARD_RETALIATING, M::WALKING, 36, 3, 10, 0.95f, 0.20f, "shell", "bronze beetle"},
        // The staple of the generated waves from the thirteenth on, where the colony is grown: so
        // it is the strongest of the line but one, and a basic group of them takes a base in a
        // quarter of a minute. An army that keeps ahead of the waves costs its energy.
        {22, L::STANDARD_RETALIATING, M::WALKING, 110, 7, 11, 0.90f, 0.15f, "shell", "studded beetle"},
        // The slowest and heaviest of the line, the core of the hard groups, and the richest corpse.
        {23, L::STANDARD_RETALIATING, M::WALKING, 180, 11, 16, 0.80f, 0.15f, "shell", "horned beetle"},
        // The sleeper lies in the fog near the bases: a prize for the first scouts, rich in energy,
        // that two fresh fighters can take (and one alone cannot) before it reaches a base.
        {30, L::SLEEPING, M::WALKING, 14, 1, 12, 0.90f, 0.20f, "sleeper", "sleeping grub"},
        // Exploders are slow and frail, so turrets or a quick group pop them on the way; a blast at a
        // base (about 2 units off) costs it 60 % of the attack: 24 here, and kills a fighter close by.
        {40, L::EXPLODING, M::EXPLODING, 10, 40, 5, 0.80f, 0.20f, "bomb", "glow tick"},
        // A 48-point blast at a base.
        {41, L::EXPLODING, M::EXPLODING, 14, 80, 8, 0.85f, 0.20f, "bomb", "triple tick"},
        // A 72-point blast: a sixth of a base.
        {42, L::EXPLODING, M::EXPLODING, 20, 120, 12, 0.90f, 0.20f, "bomb", "brood tick"},
        // Wasps never bite bases: they land short of one and hunt robots, faster than most robots.
        // A level-0 rocket (8 a shot) downs a 50.
        {50, L::WASP, M::WASP, 4, 1, 2, 1.8f, 0.50f, "wasp", "drone wasp"},
        // Harries loaders: a fresh one falls to ten stings, so the early swarms cost a few.
        {51, L::WASP, M::WASP, 5, 1, 3, 1.9f, 0.50f, "wasp", "worker wasp"},
        // Outlasts one rocket.
        {52, L::WASP, M::WASP, 8, 1, 5, 2.0f, 0.50f, "wasp", "soldier wasp"},
        // A swarm of five strips a base of its young robots.
        {53, L::WASP, M::WASP, 14, 2, 7, 2.1f, 0.50f, "wasp", "hornet"},
        // Kills a fresh fighter in two stings.
        {54, L::WASP, M::WASP, 20, 3, 9, 2.2f, 0.50f, "wasp", "queen's guard"},
        // The last level opens with a quick runner that bites back, so its very first bug costs a lone
        // fresh fighter its life for the kill; as fast as a biter, so it is at a base before the
        // defence forms.
        {60, L::STANDARD_RETALIATING, M::WALKING, 10, 1, 6, 1.6f, 0.40f, "runner", "runner"},
        // The level's common raider from wave 3 on: a 21's bite at a 12's speed.
        {61, L::STANDARD_RETALIATING, M::WALKING, 22, 3, 9, 1.7f, 0.45f, "runner", "crested runner"},
        // Rides with the medium groups: an exploder too quick to be shot down on the way (a 42-point
        // blast at a base), so the defence has to stand at the base.
        {62, L::EXPLODING, M::EXPLODING, 14, 70, 10, 1.3f, 0.30f, "spark", "spark"},
        // Fills the hard groups: a siege bug that keeps chewing a base whatever hurts it; five of
        // them take a base in ten seconds, so they must die on the way.
        {63, L::STANDARD, M::WALKING, 110, 8, 24, 0.7f, 0.10f, "crusher", "crusher"},
    }};
}();

// The row of a bug identifier; nullptr for an identifier no template is made for.
const BugKind* FindBugKind(int bugID);

}  // namespace game
