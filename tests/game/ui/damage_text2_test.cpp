#include "game/ui/battle/damage_text2.h"

#include <gtest/gtest.h>

#include "engine/time.h"
#include "game/core/prefabs_and_textures.h"
#include "game/level/battle_fixture.h"

namespace {

using DamageText = game_test::BattleFixture;

TEST_F(DamageText, RisesFallsBackAndGoesAfterOneAndAHalfSecondsOfGameTime) {
    engine::SceneObject* object =
        world->Instantiate(*game::PrefabsAndTextures::Instance()->GetDamageTextPrefab(), {2, 3, -8.5f});
    engine::Ref<engine::SceneObject> text = object;
    auto* damage = object->GetComponent<game::DamageText2>();
    ASSERT_TRUE(damage);
    damage->ShowThisTextDamage(-12, {1, 0, 0, 1});
    EXPECT_EQ(damage->textMeshPro->text(), "-12");
    EXPECT_EQ(damage->textMeshPro->color(), (engine::Color{1, 0, 0, 1}));
    // At speed 3, 1.5 s of game time pass in half a second.
    engine::Time::SetTimeScale(3);
    for (int i = 0; i < 6; ++i) world->Frame(1.0f / 60);
    engine::Vector3 early = damage->textObjectTransform->transform().localPosition();
    EXPECT_GT(early.y, 0.5f);
    EXPECT_LE(std::abs(early.x), 0.3f + 1e-4f);
    for (int i = 0; i < 22; ++i) world->Frame(1.0f / 60);
    ASSERT_TRUE(text);
    // Gravity of 4 to 5.5 has pulled it most of the way back down by now.
    EXPECT_LT(damage->textObjectTransform->transform().localPosition().y, 0.3f);
    for (int i = 0; i < 4; ++i) world->Frame(1.0f / 60);
    EXPECT_FALSE(text);
    engine::Time::SetTimeScale(1);
}

}  // namespace
