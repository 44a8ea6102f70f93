#include "game/fog/cloud_generator.h"

#include "game/core/battle_data.h"
#include "game/core/registry_helpers.h"

namespace game {

void CloudGenerator::Initializee() {
    MoveUnderHolder(&gameObject(), &NamesHolder::battleScreenManagersHolder);
    BattleData* battle = BattleData::Instance();
    numberOfCloudColumns = battle->numberOfColumns / 4;
    numberOfCloudRows = battle->numberOfRows / 4;
    centerPoint = engine::Vector2{static_cast<float>(numberOfCloudColumns / 2),
                                  static_cast<float>(battle->numberOfRows / 8)} -
                  engine::Vector2{0.5f, 0.5f};
    isInitialized = true;
}

void CloudGenerator::GenerateInitialClouds() {
    if (!isInitialized) Initializee();
}

}  // namespace game
