#pragma once
// Marks the root of a modal panel of the battle screen: one with a backdrop over the whole view
// that keeps taps off everything behind it. Every such panel stops the battle while shown.
#include <vector>

#include "engine/component.h"

namespace game {

class ModalPanel : public engine::Component {
public:
    // The modal panels shown now, in scene order.
    static std::vector<const ModalPanel*> Shown();
    // Whether a modal panel other than 'except' (which may be nullptr) is shown.
    static bool AnyShownBesides(const engine::SceneObject* except);
};

}  // namespace game
