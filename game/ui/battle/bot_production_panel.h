#pragma once
// The robot production panel at the bottom of the battle screen: it slides up for the selected
// base with one button per robot kind, and its pointer follows the base as the camera moves.
// Level creation puts the panel's origin 25.84 units below the bottom edge of the view; the
// clips "show" and "hide" move the panel's inner slider up to sit on that edge and back down
// below it, so their numbers hold on every screen shape.
#include "engine/animation/animation.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

class NamesHolder;

class BotProductionPanel : public engine::Component {
public:
    // Shown, the panel's centre stands this far above its origin: the origin's depth below the
    // view's bottom edge plus half the panel's height.
    static constexpr float kShownCentreAboveOrigin = 25.84f + 4.6f / 2;

    bool panelIsShown = false;
    engine::Ref<engine::Animation> botProductionSlideUpOrDownAnimation;

    void ShowProductionPanel();
    void HidePanel();
    // Keeps the pointer under the selected base while the panel is shown.
    void LateUpdate() override;
};

// Builds the panel under 'panels' and fills the registry's fields for it.
engine::SceneObject* BuildBotProductionPanel(engine::World& world, engine::SceneObject* panels,
                                             NamesHolder& names);

}  // namespace game
