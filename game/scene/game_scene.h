#pragma once
// Builds the one scene the game runs in: the registry and the objects it names.
#include "engine/world.h"

namespace game {

// What the scene shows once built: the last menu screen, as a launch does, or the battle screen
// at once, for what runs a battle without the menus (logic tests, benchmarks).
enum class FirstScreen { MENU, BATTLE };

// Creates the registry (NamesHolder) and the scene objects it refers to in the given world.
void BuildGameScene(engine::World& world, FirstScreen first = FirstScreen::MENU);

}  // namespace game
