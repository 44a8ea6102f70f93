#pragma once
// The game's scene without a battle: plants and deposits made here stand alone at the root, so
// nothing else in the world draws random numbers while they grow or refill.
#include <gtest/gtest.h>

#include "../level/battle_fixture.h"
#include "engine/time.h"
#include "game/core/battle_events.h"
#include "game/field/ore_script.h"
#include "game/field/plant_script.h"

namespace game_test {

class FieldFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        events.events.clear();
    }

    game::PlantScript* MakePlant(int plantType = 1) {
        engine::SceneObject* object =
            world->Instantiate("Prefabs/Plants/Plant" + std::to_string(plantType) + "Prefab", {0, 0, 0});
        return object->GetComponent<game::PlantScript>();
    }
    game::OreScript* MakeOre(int ore) {
        engine::SceneObject* object = world->Instantiate("Prefabs/Ore/OrePrefab", {0, 0, 0});
        auto* deposit = object->GetComponent<game::OreScript>();
        deposit->currentOre = ore;
        return deposit;
    }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) world->Frame(1.0f / 60.0f);
    }
    // Whole seconds of game time, one frame each.
    void RunLongSeconds(int seconds) {
        engine::Time::SetTimeScale(3);
        for (int i = 0; i < seconds; ++i) world->Frame(1.0f / 3.0f);
        engine::Time::SetTimeScale(1);
    }

    game::RecordingEventSink events;
};

}  // namespace game_test
