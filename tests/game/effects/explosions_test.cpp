// The base and rocket explosions: their effect at the object, in front of the bases, gone when
// its clip ends; nothing for an object already on its way out.
#include <gtest/gtest.h>

#include <string>

#include "engine/world.h"
#include "game/core/z_positions.h"
#include "game/effects/explosions.h"
#include "game/level/battle_fixture.h"

namespace {

class Explosions : public game_test::BattleFixture {
protected:
    int CountNamed(const std::string& name) const {
        int n = 0;
        for (const engine::SceneObject* object : world->RootObjects()) n += object->name() == name;
        return n;
    }
    const engine::SceneObject* FirstNamed(const std::string& name) const {
        for (const engine::SceneObject* object : world->RootObjects())
            if (object->name() == name) return object;
        return nullptr;
    }
};

TEST_F(Explosions, ShowAtTheObjectAndRemoveThemselves) {
    struct Case {
        void (*show)(engine::SceneObject&);
        const char* effect;
    };
    for (const Case& c : {Case{game::ShowBaseExplosionForThisBase, "BaseDestructionPrefab(Clone)"},
                          Case{game::ShowRocketExplosion, "RocketExplosionPrefab(Clone)"}}) {
        SCOPED_TRACE(c.effect);
        engine::SceneObject* object = world->CreateObject("Exploding");
        object->transform().SetPosition({3, -4, 0.5f});
        c.show(*object);
        const engine::SceneObject* effect = FirstNamed(c.effect);
        ASSERT_NE(effect, nullptr);
        engine::Vector3 at = effect->transform().position();
        EXPECT_EQ(at.x, 3);
        EXPECT_EQ(at.y, -4);
        EXPECT_FLOAT_EQ(at.z, game::ZPositions::baseZ - 0.1f);
        // Its clip ends within a second and takes it away.
        for (int frame = 0; frame < 90; ++frame) world->Frame(1.0f / 60.0f);
        EXPECT_EQ(CountNamed(c.effect), 0);

        world->Destroy(object);
        c.show(*object);
        EXPECT_EQ(CountNamed(c.effect), 0);
        world->FlushDestroyed();
    }
}

}  // namespace
