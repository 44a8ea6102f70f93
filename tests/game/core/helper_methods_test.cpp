/*
 * Checks the 2D geometry helpers: turning directions into angles and back, rotating and drawing
 * random vectors, measuring distances and choosing the closest object. Angles in degrees count
 * clockwise from straight up, and distances use x and y only. The object tests place real scene
 * objects in a fresh world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/random.h"
#include "engine/world.h"
#include "game/core/helper_methods.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using game::HelperMethods;

class HelperMethodsTest : public ::testing::Test {
protected:
    engine::World world;
    // Declared after world on purpose: members are set up in order, and Instance() needs a living
    // world to put the helper in.
    HelperMethods& h = *HelperMethods::Instance();
};

TEST_F(HelperMethodsTest, DirectionToClockwiseDegrees) {
    struct Case {
        Vector2 d;
        float degrees;
    };
    // Length does not matter, so (0, 5) gives 0 just as (0, 1) does, and the zero vector, which
    // has no direction, gives 0.
    for (Case c :
         {Case{{0, 1}, 0}, Case{{1, 0}, 90}, Case{{0, -1}, 180}, Case{{-1, 0}, 270}, Case{{1, 1}, 45},
          Case{{-1, 1}, 315}, Case{{0, 5}, 0}, Case{{-3, -3}, 225}, Case{{0, 0}, 0}}) {
        EXPECT_NEAR(h.TransformDirectionToDegreesClockWise(c.d), c.degrees, 1e-3) << c.d.x << "," << c.d.y;
    }
}

TEST_F(HelperMethodsTest, DegreesToVectorsAndRotation) {
    auto expectNear = [](Vector2 got, Vector2 want) {
        EXPECT_NEAR(got.x, want.x, 1e-5);
        EXPECT_NEAR(got.y, want.y, 1e-5);
    };
    expectNear(h.DegreeToVector2(180), {0, -1});
    expectNear(h.DegreeToVector2(90), {1, 0});
    // Zero radians points left, while zero degrees points up, so the two helpers cannot be
    // exchanged by converting the unit alone.
    expectNear(h.RadianToVector2(0), {-1, 0});
    expectNear(h.RotateVector2ByThisAngle({0, 1}, 90), {1, 0});
    // (1, 0) stands at 90 degrees; 90 + 300 = 390 wraps to 30, whose vector is (sin 30, cos 30).
    expectNear(h.RotateVector2ByThisAngle({1, 0}, 300), {0.5f, 0.8660254f});
    expectNear(h.RotateVector2ByThisAngle({0, 1}, -90), {-1, 0});
    // The length is not kept.
    expectNear(h.RotateVector2ByThisAngle({0, 7}, 180), {0, -1});
}

TEST_F(HelperMethodsTest, RandomVectorPointsBetweenUpAndRight) {
    // A fixed seed gives the same 200 vectors on each run.
    engine::Random::InitState(5);
    for (int i = 0; i < 200; ++i) {
        Vector2 v = h.GetRandomVector2();
        ASSERT_GE(v.x, 0);
        ASSERT_GE(v.y, 0);
        ASSERT_NEAR(v.Magnitude(), 1, 1e-4);
    }
}

TEST_F(HelperMethodsTest, DistancesIgnoreDepth) {
    // The 3-4-5 triangle gives 5; counting the depth difference of 14 would give about 14.9.
    EXPECT_FLOAT_EQ(h.GetDistanceBetweenTwoVector3({0, 0, 5}, {3, 4, -9}), 5);
    SceneObject* a = world.CreateObject("a");
    SceneObject* b = world.CreateObject("b");
    a->transform().SetPosition({1, 1, 3});
    b->transform().SetPosition({4, 5, -2});
    EXPECT_FLOAT_EQ(h.GetDistanceBetweenTwoGameObjects(*a, *b), 5);
    EXPECT_FLOAT_EQ(h.GetDistanceBetweenTwoTransforms(a->transform(), b->transform()), 5);
}

TEST_F(HelperMethodsTest, ClosestFromList) {
    auto at = [&](float x, float y, float z = 0) {
        SceneObject* o = world.CreateObject("o");
        o->transform().SetPosition({x, y, z});
        return o;
    };
    SceneObject* self = at(0, 0, 7);
    SceneObject* near1 = at(3, 0, -50);  // depth does not count
    SceneObject* near2 = at(0, 3);       // a tie keeps the earlier entry
    SceneObject* far = at(10000, 0);
    // Nearest of the others by far, so it would win if destroyed objects were not skipped.
    SceneObject* gone = at(0.1f, 0);
    Ref<SceneObject> goneRef = gone;
    world.Destroy(gone);
    // Destroy only marks the object; after the flush goneRef is empty.
    world.FlushDestroyed();

    EXPECT_EQ(h.GetClosestGameObjectFromList(*self, {}), nullptr);
    EXPECT_EQ(h.GetClosestGameObjectFromList(*self, {far}), nullptr) << "9999 or more away is never chosen";
    EXPECT_EQ(h.GetClosestGameObjectFromList(*self, {goneRef, Ref<SceneObject>(), far, near1, near2}), near1);
    EXPECT_EQ(h.GetClosestGameObjectFromList(*self, {near2, self}), self)
        << "the object itself is a candidate";
}

}  // namespace
