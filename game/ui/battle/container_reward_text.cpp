#include "game/ui/battle/container_reward_text.h"

namespace game {

void ContainerRewardText::ShowOreContainerReward(int) {}

void ContainerRewardText::ShowEnergyContainerReward(int) {}

void ContainerRewardText::ShowAt(engine::Vector3, int, bool) {}

void ContainerRewardText::Update() {}

}  // namespace game
