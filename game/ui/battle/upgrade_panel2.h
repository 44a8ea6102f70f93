#pragma once
// The second upgrade panel: the four turret kinds. On levels without turret foundations its
// not-available overlay covers the rows and takes their taps.
#include <string>

#include "engine/input/touch_area.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "game/core/singleton_mono.h"

namespace game {

class UpgradePanel2 : public SingletonMono<UpgradePanel2> {
public:
    engine::Ref<engine::SceneObject> notAvailableOverlay;
    // Set by the builder: the tab to the first panel and the close button.
    engine::Ref<engine::TouchArea> tabButton;
    engine::Ref<engine::TouchArea> closeButton;

    void ShowUpgradePanel2();
    void RefershUpgrade2Values();
    void ClickOnUpgradePanelOneButton();
    void ClickClosePanel();
    // Shows the overlay unless the battle's level has turret foundations (levels 1 and 2).
    void ShowOverlayByLevel();
    // The text id of the value row of a turret kind: "dps" or "production".
    static std::string GetAttackOrProductionCode(int turretID);
};

}  // namespace game
