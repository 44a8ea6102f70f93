#pragma once
// Explains the score while the battle stands still, and names the score that opens the next
// level this one opens (or that it is open already); closed with OK, the battle goes on at its
// own speed.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

class NamesHolder;

class ScoreInfoPanel : public engine::Component {
public:
    engine::Ref<engine::SceneObject> nextLevelText;

    void OnEnable() override;
    void OkClicked();
};

engine::SceneObject* BuildScoreInfoPanel(engine::World& world, engine::SceneObject* panels,
                                         NamesHolder& names);

}  // namespace game
