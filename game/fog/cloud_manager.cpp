/*
 * Records uncovered cloud cells by marking each in a grid of flags and appending it to a queue;
 * starting a battle resets both.
 */
#include "game/fog/cloud_manager.h"

#include "game/core/battle_data.h"
#include "game/core/registry_helpers.h"

namespace game {

void CloudManager::Initiate() {
    const BattleData* battle = BattleData::Instance();
    // Needs the map size to be set already. A cloud cell spans 4 tiles, so 40 by 24 tiles give 10
    // by 6 flags.
    trueIfThisCloudCoordinateWasPreviouslyQuedToFade =
        Grid<bool>(battle->numberOfColumns / 4, battle->numberOfRows / 4, false);
    queOfCloudAppearCoordinates.clear();
    MoveUnderHolder(&gameObject(), &NamesHolder::battleScreenManagersHolder);
}

void CloudManager::AddColumnAndRowToQueue(int coloumn, int row) {
    if (!trueIfThisCloudCoordinateWasPreviouslyQuedToFade.Contains(coloumn, row)) return;
    trueIfThisCloudCoordinateWasPreviouslyQuedToFade(coloumn, row) = true;
    queOfCloudAppearCoordinates.emplace_back(static_cast<float>(coloumn), static_cast<float>(row));
}

}  // namespace game
