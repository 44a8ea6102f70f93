#pragma once
// The question mark beside the battle's score: stops the battle and opens the score panel.
#include "engine/component.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

class NamesHolder;

class ScoreQuestionMark : public engine::Component {
public:
    void PressButton();
};

// Builds the button on the top panel under the score.
engine::SceneObject* BuildScoreQuestionMark(engine::World& world, engine::SceneObject* topPanel,
                                            NamesHolder& names);

}  // namespace game
