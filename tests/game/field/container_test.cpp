// Opening containers: what a tap does to each kind, the rewards, the fade and removal, the lock
// that fighters break, the floating reward text, and how saves and the state file see them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/random.h"
#include "engine/render/text_field.h"
#include "game/bases/base_script.h"
#include "game/core/names_holder.h"
#include "game/core/prefabs_and_textures.h"
#include "game/core/z_positions.h"
#include "game/field/container_fixture.h"
#include "game/level/battle_state_json.h"
#include "game/robots/combat_robot_script.h"
#include "game/robots/fighter_script.h"
#include "game/ui/battle/container_reward_text.h"

namespace {

using game::Container;
using game::Container2;
using game::ContainerBase;
using game::ContainerRewardText;
using game_test::Tile;

// Colours given as bytes over 255: ore is 250, 222, 128 and energy is 211, 138, 250. The tests
// compare them exactly, so the digits must match the values the text is given.
constexpr engine::Color kOreColor{0.98039216f, 0.87058824f, 0.5019608f, 1};
constexpr engine::Color kEnergyColor{0.827451f, 0.5411765f, 0.98039216f, 1};

// Test fixture for what happens to a container once it stands on the map. Tests place one of
// either kind, break the lock with GetDamage where needed, open it by a tap or by calling
// ClickOnContainer, and then compare the battle's ore and energy, the events and the reward text
// with what the scripted draws should give. Opening takes three draws in a fixed order: ore or
// energy, the amount, and the gravity of the text.
class Containers : public game_test::ContainerFixture {
protected:
    // Reward texts among the battle's items, oldest first.
    std::vector<ContainerRewardText*> RewardTexts() {
        // The holder may have other children, so those without a ContainerRewardText are skipped.
        // Callers take the last entry as the newest text, which relies on new children being added
        // at the end.
        std::vector<ContainerRewardText*> found;
        engine::SceneObject* items = game::NamesHolder::Instance()->battleScreenItemsHolder.Get();
        for (engine::SceneObject* child : items->transform().children())
            if (auto* text = child->GetComponent<ContainerRewardText>()) found.push_back(text);
        return found;
    }
    // Dereferences without a check, so callers first assert that the object exists.
    static ContainerBase& Of(engine::SceneObject* object) { return *object->GetComponent<ContainerBase>(); }
    // A locked container broken open.
    Container2& Unlocked(engine::SceneObject* object) {
        auto& lockable = *object->GetComponent<Container2>();
        // One blow of exactly the remaining hit points. The object must be of the lockable kind,
        // because the component is dereferenced unchecked.
        lockable.GetDamage(lockable.containerCurrentHealth);
        EXPECT_FALSE(lockable.containerIsLocked);
        return lockable;
    }
    // A tile in the middle of the starting camera's view, clear of the panels.
    Tile InView() { return FreeTileNear(56, 64); }
};

TEST_F(Containers, ATapOpensAPlainOrBrokenContainerAndALockedOneIgnoresIt) {
    engine::InputSystem input(*world);
    const struct {
        const char* what;
        bool locked, broken, opens;
    } cases[] = {
        {"plain", false, false, true},
        {"locked", true, false, false},
        {"locked, broken open", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneObject* object = Place(InView(), c.locked);
        ASSERT_TRUE(object);
        ContainerBase& container = Of(object);
        if (c.broken) Unlocked(object);
        EXPECT_EQ(container.collider1->enabled(), c.opens);
        EXPECT_EQ(container.brackets->activeSelf(), c.opens);
        // Taken after the lock is broken and before the tap, so it is the sprite that an ignored
        // tap must leave unchanged.
        const engine::SpritePtr closed = container.containerSpriteRenderer->sprite();
        const int energy = Battle().Energy(), ore = Battle().Ore();
        // Drops the events of placing and unlocking before the tap.
        events.events.clear();
        {
            // Energy, the least of it, and the text's fall.
            auto script = engine::Random::ScriptForTesting({0.9f, 0.0f, 0.5f});
            TapThrough(input, container);
        }
        EXPECT_EQ(events.OfType("containerOpened").size(), c.opens ? 1u : 0u);
        // The amount draw of 0 gives the bottom of the energy range, which is 20 for the lockable
        // kind and 5 for the plain one.
        EXPECT_EQ(Battle().Energy(), energy + (c.opens ? (c.locked ? 20 : 5) : 0));
        EXPECT_EQ(Battle().Ore(), ore);
        EXPECT_EQ(container.WasOpened(), c.opens);
        // Holds in all three cases: opening switches the tap area off, and a locked container
        // never had it on.
        EXPECT_FALSE(container.collider1->enabled());
        EXPECT_FALSE(container.brackets->activeSelf());
        game::PrefabsAndTextures& catalogue = *game::PrefabsAndTextures::Instance();
        const engine::SpritePtr open =
            c.locked ? catalogue.GetContainerSpriteOpen2() : catalogue.GetContainerSpriteOpen();
        // Without this, two missing sprites would compare equal and the check below would pass for
        // nothing.
        ASSERT_TRUE(open && closed);
        EXPECT_EQ(container.containerSpriteRenderer->sprite(), c.opens ? open : closed);
        world->Destroy(object);
        world->FlushDestroyed();
    }
}

// Ore with a draw below 0.3, else energy; the amount from the kind's range, both ends reachable.
TEST_F(Containers, RewardsComeFromTheKindsRanges) {
    // The ranges, both ends included, are: plain ore 1 to 19, plain energy 5 to 29, locked ore 20
    // to 39, locked energy 20 to 59. An amount draw of 0.0 gives the lower end and 1.0 the upper.
    // The choice draws 0.2999 and 0.3 lie on either side of the limit between ore and energy.
    const struct {
        bool locked;
        float choice, amount;
        bool ore;
        int reward;
    } cases[] = {
        {false, 0.0f, 0.0f, true, 1},   {false, 0.2999f, 1.0f, true, 19}, {false, 0.3f, 0.0f, false, 5},
        {false, 1.0f, 1.0f, false, 29}, {true, 0.0f, 0.0f, true, 20},     {true, 0.29f, 1.0f, true, 39},
        {true, 0.3f, 0.0f, false, 20},  {true, 1.0f, 1.0f, false, 59},
    };
    const Tile tile = InView();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.locked ? "locked" : "plain") << " " << c.choice << " " << c.amount);
        engine::SceneObject* object = Place(tile, c.locked);
        ASSERT_TRUE(object);
        if (c.locked) Unlocked(object);
        // Read after the lock is broken, so the differences below come from the opening alone.
        const int energy = Battle().Energy(), ore = Battle().Ore(), score = Battle().BattleScore();
        // No frame runs in this loop, so texts of earlier cases are still there and the new one is
        // counted on top of them.
        const std::size_t textsBefore = RewardTexts().size();
        events.events.clear();
        {
            auto script = engine::Random::ScriptForTesting({c.choice, c.amount, 0.5f});
            Of(object).ClickOnContainer();
            // Pins the number of draws: an extra draw in the opening would shift the meaning of
            // every scripted value after it.
            EXPECT_EQ(script.Taken(), 3u);
        }
        EXPECT_EQ(Battle().Ore() - ore, c.ore ? c.reward : 0);
        EXPECT_EQ(Battle().Energy() - energy, c.ore ? 0 : c.reward);
        // Ore gained counts for the score.
        EXPECT_EQ(Battle().BattleScore() - score, c.ore ? c.reward : 0);
        auto opened = events.OfType("containerOpened");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0]->IntOr("reward", -1), c.reward);
        EXPECT_EQ(std::get<std::string>(*opened[0]->Find("kind")), c.ore ? "ore" : "energy");
        EXPECT_EQ(opened[0]->IntOr("column", -1), tile.column);
        EXPECT_EQ(opened[0]->IntOr("row", -1), tile.row);
        std::vector<ContainerRewardText*> texts = RewardTexts();
        ASSERT_EQ(texts.size(), textsBefore + 1);
        ContainerRewardText& text = *texts.back();
        EXPECT_EQ(text.textMeshPro->text(), std::to_string(c.reward));
        EXPECT_EQ(text.textMeshPro->color(), c.ore ? kOreColor : kEnergyColor);
        EXPECT_EQ(text.oreSpriteObject->activeSelf(), c.ore);
        EXPECT_EQ(text.energySpriteObject->activeSelf(), !c.ore);
        const engine::Vector3 at = text.transform().position(), from = object->transform().position();
        EXPECT_FLOAT_EQ(at.x, from.x);
        // The text starts one unit above the container, at its own depth.
        EXPECT_FLOAT_EQ(at.y, from.y + 1);
        EXPECT_FLOAT_EQ(at.z, game::ZPositions::damageTexts);
    }
}

TEST_F(Containers, AContainerOpensOnceFadesAndGoesTwoSecondsAfterTheTap) {
    engine::InputSystem input(*world);
    engine::SceneObject* object = Place(InView(), false);
    ASSERT_TRUE(object);
    // Tells whether the object still exists. Once it is removed, the container reference below
    // must not be used, so the last checks read this and the list.
    engine::Ref<engine::SceneObject> ref = object;
    ContainerBase& container = Of(object);
    TapThrough(input, container);
    ASSERT_EQ(events.OfType("containerOpened").size(), 1u);
    // The draws are not scripted here, so the reward is unknown. The totals are taken after the
    // first tap and must simply stay as they are.
    const int energy = Battle().Energy(), ore = Battle().Ore();
    const std::size_t texts = RewardTexts().size();
    RunSeconds(0.2f);
    // The fade has not begun 0.2 s after the tap, but it is running by about 0.4 s.
    EXPECT_FALSE(container.spriteAnimation->isPlaying());
    // A second tap during the fade, through the input and straight to the operation.
    TapThrough(input, container);
    // The tap area is already off, so the tap above never gets this far. The direct call shows
    // that the operation itself refuses to open twice.
    container.ClickOnContainer();
    EXPECT_EQ(events.OfType("containerOpened").size(), 1u);
    EXPECT_EQ(Battle().Energy(), energy);
    EXPECT_EQ(Battle().Ore(), ore);
    // The first text lives for 1.5 s and is still there, so a second reward would raise the count.
    EXPECT_EQ(RewardTexts().size(), texts);
    RunSeconds(0.2f);
    EXPECT_TRUE(container.spriteAnimation->IsPlaying(ContainerBase::kFadeClipName));
    RunSeconds(0.8f);
    // About 1.2 s after the tap the sprite must be part way through its fade, neither nearly solid
    // nor nearly gone.
    const float alpha = container.containerSpriteRenderer->color().a;
    EXPECT_GT(alpha, 0.1f);
    EXPECT_LT(alpha, 0.9f);
    // 1.9 s after the tap it is still there, listed; by 2.05 s it is gone from both.
    RunSeconds(0.65f);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(Listed(object));
    RunSeconds(0.15f);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Battle().listOfContainers.empty());
}

TEST_F(Containers, BlowsBreakTheLockAndTheBarShowsHowFar) {
    // Set before placing, because the hit points are fixed when the container is made: 100 + 600 /
    // 3 = 300.
    Battle().timeSinceRoundStart = 600;
    engine::SceneObject* object = Place(InView(), true);
    ASSERT_TRUE(object);
    Container2& box = *object->GetComponent<Container2>();
    ASSERT_EQ(box.containerStartingHealth, 300);
    // The steps build on each other. 50 blows of 3 take 150 of the 300, so the bar stands at 0.5;
    // 49 more leave 3, which is 297 / 300 = 0.99; one more breaks the lock.
    const struct {
        int blows, damage;
        bool locked;
        int hp;
        float broken;  // the bar's fraction
    } steps[] = {
        {50, 3, true, 150, 0.5f},
        {49, 3, true, 3, 0.99f},
        {1, 3, false, 0, 1.0f},
        // Once unlocked, blows do nothing.
        {2, 3, false, 0, 1.0f},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << "down to " << s.hp);
        for (int i = 0; i < s.blows; ++i) box.GetDamage(s.damage);
        EXPECT_EQ(box.containerIsLocked, s.locked);
        EXPECT_EQ(box.containerCurrentHealth, s.hp);
        const engine::Transform& slider = box.progressBarSlider->transform();
        // The full bar is 1.9 wide, so at half broken the slider is 0.95 wide.
        EXPECT_NEAR(slider.localScale().x, s.broken * 1.9f, 1e-4f);
        EXPECT_NEAR(slider.localScale().y, 0.3f, 1e-6f);
        // Its left end stays at the bar's left end.
        EXPECT_NEAR(slider.localPosition().x - slider.localScale().x / 2, -0.95f, 1e-4f);
        EXPECT_EQ(box.lockObject->activeSelf(), s.locked);
        EXPECT_EQ(box.progerssBar->activeSelf(), s.locked);
        EXPECT_EQ(box.brackets->activeSelf(), !s.locked);
        EXPECT_EQ(box.collider1->enabled(), !s.locked);
    }
    // The two blows after the unlocking must not report it again.
    EXPECT_EQ(events.OfType("containerUnlocked").size(), 1u);
    // A blow bigger than what is left ends at 0.
    engine::SceneObject* other = Place(FreeTileNear(44, 44), true);
    Container2& second = *other->GetComponent<Container2>();
    second.GetDamage(second.containerCurrentHealth + 50);
    EXPECT_EQ(second.containerCurrentHealth, 0);
    EXPECT_FALSE(second.containerIsLocked);
}

// A fighter with attack 3 beside a locked container placed at 600 s (300 hit points) hits it once
// a second and needs 100 blows; then it roams again and the container opens with a tap.
TEST_F(Containers, AFighterBreaksALockedContainerOpen) {
    Battle().coefficientForPingTime = 1;
    // Set before the robot is placed; index 2 is the same type number that is passed to
    // PlaceRobotOfThisType, and the attack of 3 is checked further down.
    Battle().levelOfThisBot[2] = 3;
    // The clock is moved to 600 s just long enough to give the container 300 hit points. Putting
    // it back keeps the rest of the run at an early battle, short of the 360 s after which random
    // containers may appear.
    const float clock = Battle().timeSinceRoundStart;
    Battle().timeSinceRoundStart = 600;
    engine::SceneObject* object = Place(InView(), true);
    Battle().timeSinceRoundStart = clock;
    ASSERT_TRUE(object);
    Container2& box = *object->GetComponent<Container2>();
    ASSERT_EQ(box.containerCurrentHealth, 300);
    Base(0).PlaceRobotOfThisType(2);
    auto* fighter = Battle().GetListOfRobotObjects().back()->GetComponent<game::FighterScript>();
    ASSERT_TRUE(fighter);
    // Gives the new robot one frame before its attack is read and it is moved.
    world->Frame(1.0f / 60.0f);
    ASSERT_EQ(fighter->thisRobotAttack, 3);
    const engine::Vector3 at = object->transform().position();
    // One unit to the right of the container, at the robot's own depth.
    fighter->transform().SetPosition({at.x + 1, at.y, fighter->transform().position().z});
    float t = 0, firstBlow = -1, broken = -1;
    const float dt = 1.0f / 60.0f;
    // The 110 s limit leaves room for the walk-up and the 99 s of blows, and ends the loop if the
    // lock never breaks.
    while (t < 110 && broken < 0) {
        world->Frame(dt);
        t += dt;
        if (firstBlow < 0 && box.containerCurrentHealth < 300) firstBlow = t;
        if (!box.containerIsLocked) broken = t;
    }
    // Both times start at -1, so these stop the test if no blow fell or the lock held.
    ASSERT_GE(firstBlow, 0);
    ASSERT_GE(broken, 0);
    EXPECT_LT(firstBlow, 3);
    // 99 seconds between the first blow and the hundredth.
    EXPECT_NEAR(broken - firstBlow, 99, 0.1f);
    // Slightly longer than one blow interval, which gives the fighter time to notice that its
    // target is gone.
    RunSeconds(1.1f);
    EXPECT_EQ(fighter->thisFighterState, game::CombatRobotScript::CombatState::SEARCHING_FOR_TARGETS);
    const int energy = Battle().Energy(), ore = Battle().Ore();
    box.ClickOnContainer();
    EXPECT_TRUE(box.WasOpened());
    // The draws are not scripted, so the reward may be ore or energy. Adding both gains covers
    // either case, and 20 is the least that a lockable container gives.
    EXPECT_GE(Battle().Energy() - energy + Battle().Ore() - ore, 20);
}

// The draw sets the gravity between 4.5 at 0.0 and 6.0 at 1.0, and both ends are tried.
TEST_F(Containers, TheRewardTextJumpsUpFallsBackAndGoesAfterOneAndAHalfSeconds) {
    const struct {
        bool ore;
        float draw;
        float gravity;
    } cases[] = {{true, 0.0f, 4.5f}, {false, 1.0f, 6.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ore ? "ore" : "energy");
        const std::size_t before = RewardTexts().size();
        {
            auto script = engine::Random::ScriptForTesting({c.draw});
            ContainerRewardText::ShowAt({2, 3, 0}, 7, c.ore);
        }
        std::vector<ContainerRewardText*> texts = RewardTexts();
        ASSERT_EQ(texts.size(), before + 1);
        ContainerRewardText* text = texts.back();
        engine::Ref<engine::SceneObject> ref = &text->gameObject();
        // The object itself stays one unit above the given point, 3 + 1. The jump is made by the
        // holder inside it, whose local position is checked below.
        EXPECT_EQ(text->transform().position().y, 4);
        EXPECT_EQ(text->textMeshPro->text(), "7");
        EXPECT_EQ(text->textMeshPro->color(), c.ore ? kOreColor : kEnergyColor);
        EXPECT_EQ(text->oreSpriteObject->activeSelf(), c.ore);
        EXPECT_EQ(text->energySpriteObject->activeSelf(), !c.ore);
        // Up at 5 units a second, pulled back at the drawn gravity: y = 5 t - g t^2 / 2.
        for (float t : {0.5f, 1.0f}) {
            RunSeconds(0.5f);
            // With gravity 4.5 this gives about 1.94 at 0.5 s and 2.75 at 1 s; with 6.0 it gives
            // 1.75 and 2. The tolerance leaves room for movement in frame steps, which can be off
            // by g t / 120, or 0.05 at gravity 6 after 1 s.
            const float expected = 5 * t - c.gravity * t * t / 2;
            EXPECT_NEAR(text->spriteAndTextObjectHolderTransform->transform().localPosition().y, expected,
                        0.06f);
        }
        // The checks fall at about 1.45 s and 1.55 s, on either side of the text's lifetime.
        RunSeconds(0.45f);
        EXPECT_TRUE(ref);
        RunSeconds(0.1f);
        EXPECT_FALSE(ref);
    }
}

TEST_F(Containers, SavesAndTheStateFileSeeEachLiveContainerOfTheList) {
    Battle().timeSinceRoundStart = 600;
    const Tile a = FreeTileNear(44, 44), b = FreeTileNear(68, 44), gone = FreeTileNear(44, 68);
    engine::SceneObject* plain = Place(a, false);
    // Placed between the other two, so its dead entry lies in the middle of the list and has to be
    // skipped there, not just at an end.
    engine::SceneObject* destroyed = Place(gone, false);
    engine::SceneObject* locked = Place(b, true);
    ASSERT_TRUE(plain && destroyed && locked);
    // Half of the 300 hit points, so the starting and the current health differ in the save and
    // can't be mixed up unnoticed.
    locked->GetComponent<Container2>()->GetDamage(150);
    world->Destroy(destroyed);
    world->FlushDestroyed();
    EXPECT_EQ(game::LiveContainers(), (std::vector<engine::SceneObject*>{plain, locked}));

    const game::persistence::ContainerSaveLoad plainSave = game::ContainerSaveRecord(*plain);
    EXPECT_EQ(plainSave.type, 0);
    EXPECT_FALSE(plainSave.thisContainerIsLocked);
    EXPECT_EQ(plainSave.thisContainerStartingHealth, 0);
    // A plain container is saved with a current health of 100 and a starting health of 0, while
    // the state file below gives it 0 hit points.
    EXPECT_EQ(plainSave.thisContainerCurrentHealth, 100);
    const engine::Vector3 p = plain->transform().position();
    EXPECT_EQ(plainSave.coordinates, (std::vector<float>{p.x, p.y, p.z}));
    const game::persistence::ContainerSaveLoad lockedSave = game::ContainerSaveRecord(*locked);
    EXPECT_EQ(lockedSave.type, 1);
    EXPECT_TRUE(lockedSave.thisContainerIsLocked);
    EXPECT_EQ(lockedSave.thisContainerStartingHealth, 300);
    EXPECT_EQ(lockedSave.thisContainerCurrentHealth, 150);

    // Builds the exact text of one entry, so the order of the keys and the number format have to
    // match what the state file writes.
    auto entry = [](engine::SceneObject* object, const char* kind, bool isLocked, int hp, Tile tile) {
        const engine::Vector3 at = object->transform().position();
        char xy[64];
        std::snprintf(xy, sizeof xy, "{\"x\":%g,\"y\":%g,", static_cast<double>(at.x),
                      static_cast<double>(at.y));
        return std::string(xy) + "\"kind\":\"" + kind + "\",\"locked\":" + (isLocked ? "true" : "false") +
               ",\"hp\":" + std::to_string(hp) + ",\"column\":" + std::to_string(tile.column) +
               ",\"row\":" + std::to_string(tile.row) + ",\"opened\":false}";
    };
    // The brackets are part of the searched text, so an extra entry, such as one for the destroyed
    // container, would make the search fail.
    const std::string expected = "\"containers\":[" + entry(plain, "plain", false, 0, a) + "," +
                                 entry(locked, "locked", true, 150, b) + "]";
    EXPECT_NE(game::BattleStateJson(std::nullopt).find(expected), std::string::npos) << expected;
}

}  // namespace
