// The explosions, the camera's shake, the tap marker and the delayed call of Graphics1 in the
// game's scene: where each effect appears, that it removes itself, that the shake comes back to
// rest, and that nothing is shown or heard for an object already on its way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/audio/sound_and_music.h"
#include "game/audio/sound_object.h"
#include "game/core/battle_events.h"
#include "game/core/names_holder.h"
#include "game/core/z_positions.h"
#include "game/effects/graphics1.h"
#include "game/level/battle_fixture.h"
#include "game/robots/robots_tap_control.h"

namespace {

using engine::SceneObject;
using game::Graphics1;

constexpr float kFrame = 1.0f / 60.0f;

class Graphics1Test : public game_test::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The scene's sounds when it makes them; otherwise one of our own, so that the explosion
        // sound has something to play.
        if (!game::SoundAndMusic::ExistingInstance()) {
            auto* sounds = world->CreateObject("SoundAndMusic")->AddComponent<game::SoundAndMusic>();
            SceneObject* explosion = world->CreateObject("Explosion");
            explosion->SetActive(false);
            sounds->Explosion = explosion->AddComponent<game::SoundObject>();
        }
    }

    std::vector<const SceneObject*> RootsNamed(const std::string& name) const {
        std::vector<const SceneObject*> found;
        for (const SceneObject* object : world->RootObjects())
            if (object->name() == name && !object->IsCondemned()) found.push_back(object);
        return found;
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) world->Frame(kFrame);
    }
    SceneObject& ShakeNode() { return *game::NamesHolder::Instance()->cameraHolderForAnimations.Get(); }
    Graphics1& Effects() { return *Graphics1::Instance(); }
};

using Show = void (Graphics1::*)(SceneObject*);
struct ExplosionCase {
    Show show;
    const char* effect;
    // The effect's depth for an object at depth 0.5: the base and rocket in front of the bases,
    // the bug's burst in front of the bug itself.
    float z;
};
const ExplosionCase kExplosions[] = {
    {&Graphics1::ShowBaseExplosionForThisBase, "BaseDestructionPrefab(Clone)",
     game::ZPositions::baseZ - 0.1f},
    {&Graphics1::ShowRocketExplosion, "RocketExplosionPrefab(Clone)", game::ZPositions::baseZ - 0.1f},
    {&Graphics1::ShowBugExplosionForThisBase, "BugExplosionPrefab(Clone)", 0.5f - 0.1f},
};

TEST_F(Graphics1Test, ExplosionsShowAtTheObjectSoundShakeAndRemoveThemselves) {
    for (const ExplosionCase& c : kExplosions) {
        SCOPED_TRACE(c.effect);
        game::RecordingEventSink events;
        SceneObject* object = world->CreateObject("Exploding");
        object->transform().SetPosition({3, -4, 0.5f});
        const engine::Vector3 rest = ShakeNode().transform().localPosition();

        (Effects().*c.show)(object);
        std::vector<const SceneObject*> shown = RootsNamed(c.effect);
        ASSERT_EQ(shown.size(), 1u);
        engine::Vector3 at = shown[0]->transform().position();
        EXPECT_EQ(at.x, 3);
        EXPECT_EQ(at.y, -4);
        EXPECT_FLOAT_EQ(at.z, c.z);
        EXPECT_EQ(events.OfType("soundPlayed").size(), 1u);
        EXPECT_TRUE(ShakeNode().GetComponent<engine::Animation>()->IsPlaying(Graphics1::kShakeClip));

        // The view shakes, then comes back exactly to where it was.
        RunFrames(4);
        engine::Vector3 during = ShakeNode().transform().localPosition();
        EXPECT_TRUE(during.x != rest.x || during.y != rest.y);
        RunFrames(86);
        engine::Vector3 after = ShakeNode().transform().localPosition();
        EXPECT_EQ(after.x, rest.x);
        EXPECT_EQ(after.y, rest.y);
        EXPECT_EQ(after.z, rest.z);
        EXPECT_TRUE(RootsNamed(c.effect).empty());
        world->Destroy(object);
        world->FlushDestroyed();
    }
}

TEST_F(Graphics1Test, AnObjectDestroyedThisFrameShowsNothingAndIsNotHeard) {
    for (const ExplosionCase& c : kExplosions) {
        SCOPED_TRACE(c.effect);
        game::RecordingEventSink events;
        SceneObject* object = world->CreateObject("Exploding");
        world->Destroy(object);
        (Effects().*c.show)(object);
        (Effects().*c.show)(nullptr);
        EXPECT_TRUE(RootsNamed(c.effect).empty());
        EXPECT_TRUE(events.OfType("soundPlayed").empty());
        EXPECT_FALSE(ShakeNode().GetComponent<engine::Animation>()->isPlaying());
        world->FlushDestroyed();
    }
}

TEST_F(Graphics1Test, TheDelayedCallWaitsScaledTimeAndSeesDestroyedObjectsAsEmpty) {
    SceneObject* held = world->CreateObject("Held");
    std::vector<bool> calls;  // one entry per call: whether object1 still existed
    Effects().ExecuteFunctionAfterDelay(
        [&calls](game::GraphicsInstruction instruction) {
            calls.push_back(instruction.object1.Get() != nullptr);
        },
        game::GraphicsInstruction(0.5f, held));
    world->Destroy(held);
    RunFrames(20);
    // Stopped: the wait stands still.
    engine::Time::SetTimeScale(0);
    RunFrames(120);
    EXPECT_TRUE(calls.empty());
    engine::Time::SetTimeScale(1);
    RunFrames(8);
    EXPECT_TRUE(calls.empty());
    RunFrames(4);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0]);
    RunFrames(60);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Graphics1Test, TheTapMarkerShowsOnlyOnTheTapLevelAndRemovesItself) {
    struct Case {
        int level;
        std::size_t markers;
    };
    for (const Case& c : {Case{4, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.level);
        Create(c.level);
        game::RecordingEventSink events;
        game::RobotsTapControl::Instance()->TapHere({2.5f, -1.5f, 7});
        std::vector<const SceneObject*> markers = RootsNamed("ScrenTapEffectPrefab(Clone)");
        ASSERT_EQ(markers.size(), c.markers);
        if (c.markers == 0) continue;
        engine::Vector3 at = markers[0]->transform().position();
        EXPECT_EQ(at.x, 2.5f);
        EXPECT_EQ(at.y, -1.5f);
        EXPECT_FLOAT_EQ(at.z, game::ZPositions::tapMarkerZ);
        // A tap plays no sound and does not shake the view.
        EXPECT_TRUE(events.OfType("soundPlayed").empty());
        EXPECT_FALSE(ShakeNode().GetComponent<engine::Animation>()->isPlaying());
        RunFrames(20);
        EXPECT_EQ(RootsNamed("ScrenTapEffectPrefab(Clone)").size(), 1u);
        RunFrames(20);
        EXPECT_TRUE(RootsNamed("ScrenTapEffectPrefab(Clone)").empty());
    }
}

}  // namespace
