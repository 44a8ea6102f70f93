#include "game/replay/replay_start.h"

#include <chrono>
#include <random>
#include <span>
#include <string_view>

#include "engine/application.h"
#include "engine/random.h"
#include "engine/render/screen.h"
#include "game/core/game_data.h"
#include "game/core/serialized_game_data.h"
#include "game/level/battle_runner.h"
#include "game/replay/battle_checksum.h"
#include "game/scene/game_scene.h"

namespace game {

ReplayHeader BeginRecordableBattle(engine::World& world, int level, int difficulty, std::uint64_t seed) {
    engine::Random::InitState(seed);
    BuildGameScene(world);
    ReplayHeader header;
    header.version = engine::Application::Version();
    header.level = level;
    header.difficulty = difficulty;
    header.seed = seed;
    header.screenWidth = engine::Screen::width();
    header.screenHeight = engine::Screen::height();
    // Reading the profile is the first use of it: the data folder's file is loaded here.
    const std::vector<std::uint8_t> profile =
        WriteSerializedGameData(GameData::Instance()->GetSerializedCopyOfGameData());
    header.profile.assign(profile.begin(), profile.end());
    header.checksumParts = BattleChecksumParts();
    StartNewBattle(level, difficulty);
    return header;
}

void BeginReplayedBattle(engine::World& world, const ReplayHeader& header) {
    engine::Random::InitState(header.seed);
    BuildGameScene(world);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(header.profile.data());
    auto profile = ReadSerializedGameData(std::span(bytes, header.profile.size()));
    GameData* data = GameData::Instance();
    if (profile) data->CopyDataFromSerializedData(profile.Value());
    StartNewBattle(header.level, header.difficulty);
}

std::uint64_t FreshSeed() {
    std::random_device device;
    const auto clock =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return (static_cast<std::uint64_t>(device()) << 32 ^ device()) ^ clock;
}

}  // namespace game
