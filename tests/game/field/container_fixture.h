#pragma once
// A new battle of the last level (the only one with locked containers), its events recorded,
// with ways to put a container of either kind on a free tile and to tap it through the engine's
// input path, as a finger would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "../level/battle_fixture.h"
#include "engine/input/input.h"
#include "engine/input/touch_area.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "game/core/battle_events.h"
#include "game/field/container.h"
#include "game/field/container2.h"
#include "game/field/container_base.h"
#include "game/field/container_manager.h"

namespace game_test {

struct Tile {
    int column = 0, row = 0;
};

class ContainerFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Create(game::ContainerManager::kLockedContainerLevel);
        events.events.clear();
    }

    game::ContainerManager& Manager() { return *game::ContainerManager::Instance(); }

    // The free tile (no ore, no plant, nothing built close) nearest to the one given, looked for
    // within a few tiles; a test failure when there is none.
    Tile FreeTileNear(int column, int row) {
        std::optional<Tile> best;
        int bestDistance = 0;
        for (int c = column - 4; c <= column + 4; ++c) {
            for (int r = row - 4; r <= row + 4; ++r) {
                int d = std::abs(c - column) + std::abs(r - row);
                if (best && d >= bestDistance) continue;
                if (!Manager().TrueIfCanPlaceContainerHere(c, r)) continue;
                best = Tile{c, r};
                bestDistance = d;
            }
        }
        EXPECT_TRUE(best) << "no free tile near " << column << ", " << row;
        return best.value_or(Tile{column, row});
    }

    // A container of the kind made by the manager on the tile: the locked kind's chance is
    // drawn (scripted here) on this level.
    engine::SceneObject* Place(Tile tile, bool locked) {
        auto script = engine::Random::ScriptForTesting({locked ? 0.0f : 0.99f});
        std::size_t before = Battle().listOfContainers.size();
        Manager().CreateContainerExactlyHere(tile.column, tile.row);
        EXPECT_EQ(Battle().listOfContainers.size(), before + 1);
        return Battle().listOfContainers.empty() ? nullptr : Battle().listOfContainers.back().Get();
    }

    // A tap in the middle of the object's tap area (or where it would be), through the input
    // system, delivered on the next frame.
    void TapThrough(engine::InputSystem& input, const game::ContainerBase& container) {
        const engine::TouchArea* area = container.collider1.Get();
        ASSERT_TRUE(area);
        engine::Vector3 centre = area->transform().TransformPoint({area->offset.x, area->offset.y, 0});
        engine::Vector2 at = engine::Camera::MainView().WorldToScreenPoint(centre);
        input.Push(engine::InputEvent::PointerDown(nextFinger, at));
        input.Push(engine::InputEvent::PointerUp(nextFinger, at));
        ++nextFinger;
        world->Frame(1.0f / 60.0f);
    }

    void RunSeconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60.0f) world->Frame(1.0f / 60.0f);
    }

    bool Listed(const engine::SceneObject* object) {
        for (const auto& entry : Battle().listOfContainers)
            if (entry.Get() == object) return true;
        return false;
    }

    game::RecordingEventSink events;
    std::int64_t nextFinger = 1;
};

}  // namespace game_test
