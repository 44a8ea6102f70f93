#include "game/ui/battle/bot_production_panel.h"

#include "game/core/names_holder.h"

namespace game {

engine::SceneObject* BuildBotProductionPanel(engine::World& world, engine::SceneObject* panels,
                                             NamesHolder& names) {
    engine::SceneObject* panel = world.CreateObject("BotProductionPanel", panels);
    panel->AddComponent<BotProductionPanel>();
    names.battleScreenBotProductionPanel = panel;
    return panel;
}

}  // namespace game
