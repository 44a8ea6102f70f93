#pragma once
// Asks once, after two minutes of play and once level 2 is open, for a rating in the store;
// either answer ends the asking for good (saved at once). Built only when the game has a store
// page to send the player to.
#include <string>

#include "engine/component.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace game {

class NamesHolder;

class RateGamePanel : public engine::Component {
public:
    std::string storePage;

    void RatePanelYesButton();
    void RatePanelNoButton();

private:
    void Answered();
};

engine::SceneObject* BuildRateGamePanel(engine::World& world, engine::SceneObject* holder, NamesHolder& names,
                                        const std::string& storePage);

}  // namespace game
