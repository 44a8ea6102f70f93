#include "game/scene/game_scene.h"

#include "game/core/names_holder.h"

namespace game {

void BuildGameScene(engine::World& world) {
    engine::SceneObject* registryObject = world.CreateObject("NamesHolder");
    auto* names = registryObject->AddComponent<NamesHolder>();

    engine::SceneObject* battleScreen = world.CreateObject("BattleScreen");
    names->battleScreen = battleScreen;
    engine::SceneObject* items = world.CreateObject("Items", battleScreen);
    auto holder = [&](const char* name, engine::SceneObject* parent) { return world.CreateObject(name, parent); };
    names->battleScreenItemsHolder = holder("ItemsHolder", items);
    names->battleScreenItemsCloudSquareHolder = holder("CloudSquareHolder", items);
    names->battleScreenItemsBasesHolder = holder("BasesHolder", items);
    names->battleScreenItemsBugsHolder = holder("BugsHolder", items);
    names->battleScreenItemsEnergySourcesHolder = holder("EnergySourcesHolder", items);
    names->battleScreenItemsOreHolder = holder("OreHolder", items);
    names->battleScreenItemsRobotsHolder = holder("RobotsHolder", items);
    names->battleScreenItemsSignsHolder = holder("SignsHolder", items);
    names->battleScreenContainersHolder = holder("ContainersHolder", items);
    names->battleScreenManagersHolder = holder("ManagersHolder", battleScreen);
}

}  // namespace game
