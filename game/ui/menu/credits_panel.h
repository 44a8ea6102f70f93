#pragma once
// The credits: who made the game (its art, sound effects and music are our own), the fonts
// with their licences, the version, and the links that have a target in this build (support
// mail, privacy policy); a link without one has no button.
#include "engine/component.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "game/ui/menu/link_targets.h"

namespace game {

class NamesHolder;

class CreditsPanel : public engine::Component {
public:
    LinkTargets links;

    void BackButtonClicked();
    void EmailClicked();
    void PrivacyPolicyClicked();
};

engine::SceneObject* BuildCreditsScreen(engine::World& world, engine::SceneObject* holder, NamesHolder& names,
                                        const LinkTargets& links);

}  // namespace game
