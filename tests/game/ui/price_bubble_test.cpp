/*
 * Checks how the price bubbles of a base, a turret foundation and a trap follow the battle's
 * energy and what a press on them does. The tests set the energy, put an owner up for sale, let
 * frames pass and then read the bubble's sprite, collider and object. A base is paid for by the
 * press itself, while a turret press opens a menu that takes the payment. Time matters throughout:
 * the turret bubble notices changes only at intervals, so frames must run before its state is
 * read.
 */
#include "game/ui/battle/price_bubble.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "game/ui/battle/build_price_pop_up.h"
#include "game/ui/battle/build_turret_price.h"
#include "game/ui/battle/built_trap_price.h"
#include "game/ui/build_menu_fixture.h"

namespace {

using PriceBubbles = game_test::BuildMenuFixture;

// The three owners of a bubble by name, with their prices.
struct Owner {
    const char* name;
    int price;
};
constexpr Owner kOwners[] = {{"base", 10}, {"turret", 20}, {"trap", 5}};

class PriceBubblesOfEveryOwner : public PriceBubbles {
protected:
    engine::Component& OwnerNamed(const std::string& name) {
        if (name == "base") return Base(1);
        if (name == "turret") return Turret(0);
        return Trap();
    }
    // For a turret or trap an open menu counts as bought too, because a press that got through
    // could show up there before any purchase is made.
    bool Bought(const std::string& name) {
        if (name == "base") return Base(1).baseIsBought;
        if (name == "turret") return Turret(0).turretIsBought || TurretMenu().gameObject().activeSelf();
        return Trap().trapIsBought || TrapMenu().gameObject().activeSelf();
    }
};

TEST_F(PriceBubblesOfEveryOwner, AreGreyAndTakeNoTapsWithExactlyThePriceAndNormalWithOneMore) {
    game::PrefabsAndTextures& catalogue = *game::PrefabsAndTextures::Instance();
    // Without two distinct sprites, the grey and normal checks below could not tell the states
    // apart.
    ASSERT_TRUE(catalogue.GetBasePopUpBuySprite());
    ASSERT_NE(catalogue.GetBasePopUpBuySprite(), catalogue.GetBasePopUpBuySpriteGrey());
    for (const Owner& owner : kOwners) {
        SCOPED_TRACE(owner.name);
        game::PriceBubble& bubble = ForSale(OwnerNamed(owner.name));
        EXPECT_EQ(bubble.Price(), owner.price);
        EXPECT_EQ(bubble.priceTextMesh->text(), std::to_string(owner.price));
        Battle().SetEnergy(owner.price);
        // 15 frames of 1/60 s make 0.25 s, longer than the 0.2 s a turret bubble may take to
        // notice.
        Frames(15);
        EXPECT_EQ(bubble.bubbleSpriteRenderer->sprite(), catalogue.GetBasePopUpBuySpriteGrey());
        EXPECT_FALSE(bubble.boxCollider2d->enabled());
        // The direct call bypasses the disabled collider, so the handler itself must refuse when
        // energy merely equals the price.
        bubble.BuildPopUpPressed();
        EXPECT_FALSE(Bought(owner.name));
        EXPECT_EQ(Battle().Energy(), owner.price);
        Battle().SetEnergy(owner.price + 1);
        Frames(15);
        EXPECT_EQ(bubble.bubbleSpriteRenderer->sprite(), catalogue.GetBasePopUpBuySprite());
        EXPECT_TRUE(bubble.boxCollider2d->enabled());
    }
}

TEST_F(PriceBubbles, ATurretBubbleSeesAnEnergyChangeWithinAFifthOfASecondABaseBubbleInTheSameFrame) {
    Battle().SetEnergy(50);
    game::PriceBubble& base = ForSale(Base(1));
    game::PriceBubble& turret = ForSale(Turret(0));
    Frames(15);
    ASSERT_TRUE(base.boxCollider2d->enabled());
    ASSERT_TRUE(turret.boxCollider2d->enabled());
    Battle().SetEnergy(3);
    Frames(1);
    EXPECT_FALSE(base.boxCollider2d->enabled());
    // Starts at 1 for the frame already run; the cap of 60 ends the loop if the bubble never
    // reacts.
    int frames = 1;
    while (turret.boxCollider2d->enabled() && frames < 60) {
        Frames(1);
        ++frames;
    }
    // 12 frames give 0.2 s and pass, 13 give about 0.217 s and fail; the small margin absorbs
    // float rounding.
    EXPECT_LE(frames / 60.0f, 0.2f + 1e-4f);
}

TEST_F(PriceBubbles, BuyingABaseTakesThePriceOnceAndItsBubbleAtOnce) {
    Battle().SetEnergy(30);
    game::BaseScript& ruin = Base(1);
    game::PriceBubble& bubble = ForSale(ruin);
    // Taken before the press because the plain reference to the bubble must not be used once its
    // object is destroyed, whereas this one then tests false.
    engine::Ref<engine::SceneObject> bubbleObject = &bubble.gameObject();
    bubble.BuildPopUpPressed();
    // A second tap of the same frame reaches the bubble on its way out.
    bubble.BuildPopUpPressed();
    // 30 less one price of 10; a second charge would leave 10.
    EXPECT_EQ(Battle().Energy(), 20);
    EXPECT_TRUE(ruin.baseIsBought);
    EXPECT_FALSE(ruin.buyBaseSignIsShown);
    EXPECT_TRUE(bubbleObject->IsCondemned());
    auto bought = events.OfType("baseBought");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]->IntOr("baseID", -1), 1);
    Frames(1);
    EXPECT_FALSE(bubbleObject);
}

TEST_F(PriceBubbles, ATurretBubbleOpensTheMenuAndGoesAtItsFirstLookAfterThePurchase) {
    // A speed other than 1 shows that closing the menu restores the earlier speed, not a default.
    RunAtSpeedTwo();
    Battle().SetEnergy(30);
    game::TurretFoundation& foundation = Turret(0);
    game::PriceBubble& bubble = ForSale(foundation);
    engine::Ref<engine::SceneObject> bubbleObject = &bubble.gameObject();
    bubble.BuildPopUpPressed();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    ASSERT_TRUE(TurretMenu().gameObject().activeSelf());
    EXPECT_EQ(TurretMenu().selectedTurretFoundationScript.Get(), &foundation);
    EXPECT_EQ(Battle().Energy(), 30);
    TurretMenu().ClickOnOreGenerator();
    EXPECT_EQ(engine::Time::timeScale(), 2);
    EXPECT_EQ(Battle().Energy(), 10);
    EXPECT_TRUE(foundation.turretIsBought);
    EXPECT_EQ(foundation.selectedTurretID, 2);
    EXPECT_FALSE(foundation.buyTurretSignIsShown);
    auto bought = events.OfType("turretBought");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]->IntOr("column", -1), foundation.thisTurretFoundationColumn);
    EXPECT_EQ(bought[0]->IntOr("kind", -1), 2);
    // Frames of 1/60 s at speed 2: the bubble looks again within 0.2 s of game time.
    Frames(1);
    EXPECT_TRUE(bubbleObject);
    // Seven frames in all at speed 2 are about 0.233 s of game time, just past the 0.2 s interval.
    Frames(6);
    EXPECT_FALSE(bubbleObject);
    EXPECT_FALSE(foundation.buyTurretSignIsShown);
}

}  // namespace
