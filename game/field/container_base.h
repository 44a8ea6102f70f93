#pragma once
// What the two kinds of supply container share: the sprite, the fade clip, the tap highlight and
// the tap area, and the opening itself. A tap opens a container that can be opened: it shows its
// open picture, gives a random amount of ore or energy with a floating reward text, fades and is
// gone 2 s of game time later. A container opens once: the tap area is enabled exactly while it
// can be opened, and a second tap during the fade does nothing.
#include <vector>

#include "engine/animation/animation.h"
#include "engine/component.h"
#include "engine/input/pointer_event.h"
#include "engine/input/touch_area.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine.h"
#include "engine/scene_object.h"
#include "game/persistence/container_save_load.h"

namespace game {

class ContainerBase : public engine::Component {
public:
    // Amounts a kind gives, integer ranges with the upper end excluded.
    struct Rewards {
        int oreMin, oreMaxExclusive;
        int energyMin, energyMaxExclusive;
    };

    // Set by the template.
    engine::Ref<engine::SpriteRenderer> containerSpriteRenderer;
    engine::Ref<engine::Animation> spriteAnimation;
    engine::Ref<engine::SceneObject> brackets;
    engine::Ref<engine::TouchArea> collider1;

    static constexpr const char* kFadeClipName = "ContainerAlphaFade";
    // After a tap: the fade starts this late, and the container goes this long after the tap.
    static constexpr float kFadeDelaySeconds = 0.3f;
    static constexpr float kRemovalSeconds = 2;
    // Chance that a container holds ore rather than energy.
    static constexpr float kOreChance = 0.3f;

    // The tap: opens the container if it can be opened, else nothing.
    void ClickOnContainer();
    void OnPointerTap(const engine::PointerEvent& event) override;

    // Not yet opened, and for the locked kind broken open.
    virtual bool CanBeOpened() const { return !opened; }
    bool WasOpened() const { return opened; }
    // The tile the container stands on (it stands on a tile centre).
    int TileColumn() const;
    int TileRow() const;

    // Enables the tap area exactly while the container can be opened.
    void RefreshTapArea();

protected:
    virtual engine::SpritePtr OpenSprite() const = 0;
    virtual Rewards RewardsOfThisKind() const = 0;

private:
    // The fade after 0.3 s, then out of the battle's list and destroyed.
    engine::Routine FadeAndRemoveCoroutine();
    // The reward text above the container, the amount into the battle's stock, and the event.
    void GiveReward(int reward, bool ore);

    bool opened = false;
};

// The containers of the battle's list that still exist, in list order: how the state file and
// the orders number them.
std::vector<engine::SceneObject*> LiveContainers();

// A container as the level save keeps it: type 0 (unlocked, health 100, no starting health)
// unless it is the locked kind, whose lock and health are copied.
persistence::ContainerSaveLoad ContainerSaveRecord(const engine::SceneObject& container);

}  // namespace game
