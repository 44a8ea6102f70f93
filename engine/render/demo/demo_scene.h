#pragma once
// The demo scene of the renderer (see README.md). Its fixed layout is what the screenshot test
// checks, so the places below are part of its contract.
#include <cstddef>

#include "engine/math.h"

namespace engine {
class World;
}

namespace engine::demo {

// The plates of the depth check: red in front (z -1), blue behind it (z -0.5), green apart.
inline constexpr Vector3 kRedPlate{-1.6f, -10.2f, -1.0f};
inline constexpr Vector3 kBluePlate{-0.4f, -9.4f, -0.5f};
inline constexpr Vector3 kGreenPlate{3.4f, -9.8f, 0.0f};
inline constexpr float kPlateSize = 2.4f;  // world units across
// Where the title text stands.
inline constexpr Vector3 kTitle{0, 11.4f, -2.0f};
// Half the width of the view at zoom 1, as the game's own camera shows it.
inline constexpr float kViewWidth = 16;

// Builds the scene; sparkCount sprites in the galaxy (the benchmark asks for more).
void BuildDemoScene(World& world, std::size_t sparkCount = 1000);

}  // namespace engine::demo
