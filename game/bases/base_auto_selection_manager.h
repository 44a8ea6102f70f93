#pragma once
// Selects the base in focus: the player never taps a base; the first base (in the battle's list
// order) whose place lies within the focus window around the middle of the view is selected as
// the camera pans, if it is built. The selected base shows its full name and a flash, and the
// production panel slides up for it; panning away, or over a ruin, closes the panel.
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "game/core/singleton2.h"

namespace game {

class BaseAutoSelectionManager : public Singleton2<BaseAutoSelectionManager> {
public:
    bool isInitiated = false;
    // The battle's bases, in list order, and their places with depth 0; bases never move.
    std::vector<engine::Ref<engine::SceneObject>> basesArray;
    std::vector<engine::Vector3> basesPositionsArray;
    // The camera holder, whose x and y are the middle of the view.
    engine::Ref<engine::SceneObject> cameraHolderObjectTransform;

    // Half-sizes of the focus window around the camera holder, world units (both strict).
    static constexpr float kFocusHalfWidth = 8;
    static constexpr float kFocusHalfHeight = 10;
    // The flash is drawn this far toward the viewer from the base, in front of the map.
    static constexpr float kSelectionFlashTowardViewer = 30;

    // After the bases exist (creation or loading): notes them and starts the selection.
    void Initiate();
    void TurnOff() { isInitiated = false; }
    void Update() override;

    engine::SceneObject* GetBaseInFocus() const;
    void SelectThisBase(engine::SceneObject* baseInFocus);
    void DeselectAllBases();
    void ShowSelectionFrameEffectForThisBase(engine::SceneObject* baseInFocus);
    void HideBraceObjectOnThisBase(engine::SceneObject* base1);
};

}  // namespace game
