#pragma once
// What the three price bubbles share: the bubble that an unbought base or a foundation for sale
// shows over itself. It greys out while the energy held does not pay its price (an equal amount
// is not enough) and then takes no taps; it removes itself once its target is bought or built.
// A kind of bubble says what it is for: its price, whether its target is still for sale, how
// often it looks again, and what a paid-for tap does.
#include <string>

#include "engine/component.h"
#include "engine/input/pointer_event.h"
#include "engine/input/touch_area.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_field.h"
#include "engine/scene_object.h"
#include "engine/template_registry.h"

namespace game {

class PriceBubble : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::SpriteRenderer> bubbleSpriteRenderer;
    engine::Ref<engine::TextField> priceTextMesh;
    engine::Ref<engine::TouchArea> boxCollider2d;

    // Shows the price; normal sprite and taps on while the energy pays for it, grey and no taps
    // otherwise. The owner calls it once when it makes the bubble.
    void SetSpriteIfOrNotEnoughResourcesToBuy();
    // The price is less than the energy held.
    bool TrueIfCanBuyFalseIfCannotBuy() const;
    // A tap: buys when the energy still pays and the target is still for sale; else nothing.
    void BuildPopUpPressed();

    void Update() override;
    void OnPointerTap(const engine::PointerEvent& event) override;

    virtual int Price() const = 0;

    // Makes the bubble of 'prefab' over its owner (2 up, 3 nearer the eye), among the signs, and
    // returns its bubble of kind B; nullptr without the template or the bubble. The owner then
    // sets its targets and calls SetSpriteIfOrNotEnoughResourcesToBuy.
    template <class B>
    static B* MakeOver(engine::Component& owner, const engine::Template* prefab) {
        engine::SceneObject* object = InstantiateOver(owner, prefab);
        return object ? object->GetComponent<B>() : nullptr;
    }
    static engine::SceneObject* InstantiateOver(engine::Component& owner, const engine::Template* prefab);

    // How often the turret and trap bubbles look again; the base's looks every frame.
    static constexpr float kSlowRefreshSeconds = 0.2f;

protected:
    // The target is gone, bought or built: the bubble has had its day.
    virtual bool TargetIsNoLongerForSale() const = 0;
    // Looks at the energy and the target every frame, or every kSlowRefreshSeconds.
    virtual bool RefreshesEveryFrame() const = 0;
    // The tap of a player who can pay.
    virtual void Bought() = 0;

private:
    void Refresh();
    // Seconds to the next look, for a bubble that does not look every frame.
    float checkTimer = kSlowRefreshSeconds;
};

}  // namespace game
