#pragma once
// The first upgrade panel (production speed and the five robot kinds) and the builder of both
// upgrade panels. The panels hold nothing of their own: every row is read from the battle state
// each time they are filled. While either is open the battle is stopped.
#include <string>
#include <string_view>

#include "engine/input/touch_area.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_field.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "game/core/singleton_mono.h"

namespace game {

class NamesHolder;

class UpgradePanel : public SingletonMono<UpgradePanel> {
public:
    // Set by the builder: the tab to the turret panel and the close button.
    engine::Ref<engine::TouchArea> tabButton;
    engine::Ref<engine::TouchArea> closeButton;

    void ShowUpgradePanel();
    void RefershUpgradeValues();
    void ClickOnUpgradePanelTwoButton();
    // The text id of the value row of a robot kind: "load2", "attack" or "repairs".
    static std::string GetAttackOrRepairOrLoadCodeForThisBot(int botID);

    // Opaque button tints: green while the ore held pays for the upgrade, grey otherwise.
    static constexpr engine::Color kAffordableButtonColor{0.5019608f, 0.64705884f, 0.24705882f, 1.0f};
    static constexpr engine::Color kNotAffordableButtonColor{0.5019608f, 0.5019608f, 0.5019608f, 1.0f};
};

// What the rows of both panels share.
namespace upgrade_rows {

// A table value in its shortest decimal form: 3 is "3", 1.2f is "1.2".
std::string Number(float value);
std::string Number(int value);
// "current -> next" while an upgrade is offered, else "current".
template <class T>
std::string CurrentAndNext(T current, const T* next) {
    return next ? Number(current) + " -> " + Number(*next) : Number(current);
}
// Shows the button group with the price, coloured and tappable by the ore held, or, at the
// highest level, the max-level label instead.
void ShowOffer(const engine::Ref<engine::SceneObject>& group, const engine::Ref<engine::SceneObject>& button,
               const engine::Ref<engine::SpriteRenderer>& buttonSprite,
               const engine::Ref<engine::TextField>& priceText,
               const engine::Ref<engine::SceneObject>& maxLevel, const int* price);
// The small setters both panels fill their rows with; nothing when the object is gone.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active);
void SetText(const engine::Ref<engine::TextField>& field, const std::string& text);
// The translation of a text id.
std::string T(std::string_view id);
// The purchase the three upgrade buttons share: nothing unless the ore held pays the price;
// otherwise the ore is spent, the level raised and the purchase told. True when bought.
bool Buy(const char* kind, int id, int& level, int price);

}  // namespace upgrade_rows

// Builds both hidden panels and the robot info panel under 'panels' and fills the registry's
// fields for them.
void BuildUpgradePanels(engine::World& world, engine::SceneObject* panels, NamesHolder& names);

}  // namespace game
