// Every control a finger can tap is at least 7 mm across on a 6-inch 1080 x 1920 phone: the
// view is 16 units across there at zoom 1, so 7 mm is ui::kSmallestTouchSize units. Panels
// shown and hidden alike are measured, and the things on the map a player taps, on every level.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/input/touch_area.h"
#include "engine/render/screen.h"
#include "game/ui/battle/build_menu_building.h"
#include "tests/game/level/battle_fixture.h"

namespace {

class TapTargetsTest : public game_test::BattleFixture,
                       public ::testing::WithParamInterface<int> {};

std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.name();
    for (const engine::SceneObject* p = object.transform().parent(); p; p = p->transform().parent())
        path = p->name() + "/" + path;
    return path;
}

TEST_P(TapTargetsTest, EveryTapTargetIsAtLeastSevenMillimetres) {
    engine::Screen::SetSize(1080, 1920);
    Create(GetParam());
    // A minute in: robots out, the fog lifting, bubbles, signs and containers about.
    for (int i = 0; i < 60 * 60; ++i) world->Frame(1.0f / 60.0f);
    std::ostringstream small;
    int measured = 0;
    for (engine::SceneObject* root : world->RootObjects()) {
        std::vector<engine::SceneObject*> stack{root};
        while (!stack.empty()) {
            engine::SceneObject* o = stack.back();
            stack.pop_back();
            for (const auto& c : o->components()) {
                auto* area = dynamic_cast<engine::TouchArea*>(c.get());
                if (!area) continue;
                ++measured;
                engine::Vector3 scale = o->transform().lossyScale();
                float w = std::fabs(area->size.x * scale.x), h = std::fabs(area->size.y * scale.y);
                if (w + 1e-4f < game::ui::kSmallestTouchSize || h + 1e-4f < game::ui::kSmallestTouchSize)
                    small << PathOf(*o) << " is " << w << " x " << h << "\n";
            }
            for (engine::SceneObject* child : o->transform().children()) stack.push_back(child);
        }
    }
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    EXPECT_GT(measured, 10);
    EXPECT_EQ(small.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Levels, TapTargetsTest, ::testing::Range(0, 5));

}  // namespace
