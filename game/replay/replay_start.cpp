/*
 * Starts a battle or a menu session so that it can be rebuilt later from its header. Recording and
 * replaying keep one order: seed the generator, build the scene, settle the profile, and only then
 * start the battle or show the menus. The recorders copy the profile into the header, and
 * BeginReplayedBattle loads it back from there. Changing the order on one side alone could make a
 * replay draw other random numbers or begin from other data.
 */
#include "game/replay/replay_start.h"

#include <chrono>
#include <random>
#include <span>
#include <string_view>

#include "engine/application.h"
#include "engine/key_value_store.h"
#include "engine/random.h"
#include "engine/render/screen.h"
#include "game/core/game_data.h"
#include "game/core/screen_flow.h"
#include "game/core/serialized_game_data.h"
#include "game/level/battle_runner.h"
#include "game/replay/battle_checksum.h"
#include "game/scene/game_scene.h"

namespace game {

namespace {

ReplayHeader HeaderOfTheStart(int level, int difficulty, std::uint64_t seed) {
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
    return header;
}

}  // namespace

ReplayHeader BeginRecordableBattle(engine::World& world, int level, int difficulty, std::uint64_t seed) {
    engine::Random::InitState(seed);
    BuildGameScene(world);
    // Taken before StartNewBattle, so that the header holds the profile as it was before the
    // battle could change it.
    ReplayHeader header = HeaderOfTheStart(level, difficulty, seed);
    StartNewBattle(level, difficulty);
    return header;
}

ReplayHeader BeginRecordableSession(engine::World& world, std::uint64_t seed) {
    engine::Random::InitState(seed);
    BuildGameScene(world);
    ReplayHeader header =
        HeaderOfTheStart(ReplayHeader::kStartsOnTheMenus, GameData::Instance()->generalInt2, seed);
    // Reduced to a flag: a stored 3 is recorded as 1.
    header.lastMenuScreen = engine::KeyValueStore::GetInt("lastMenuScreen") != 0 ? 1 : 0;
    return header;
}

void BeginReplayedBattle(engine::World& world, const ReplayHeader& header) {
    engine::Random::InitState(header.seed);
    BuildGameScene(world);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(header.profile.data());
    auto profile = ReadSerializedGameData(std::span(bytes, header.profile.size()));
    GameData* data = GameData::Instance();
    // Has to precede both branches below, since menus and battle alike start from this data. If
    // the bytes cannot be read, the profile already in place stays.
    if (profile) data->CopyDataFromSerializedData(profile.Value());
    if (header.level == ReplayHeader::kStartsOnTheMenus) {
        // The recorded launch showed the menus of that profile: show them again from it.
        engine::KeyValueStore::SetInt("lastMenuScreen", header.lastMenuScreen);
        if (ScreenFlow* flow = CurrentScreenFlow()) flow->ShowMenusAfresh();
        return;
    }
    StartNewBattle(header.level, header.difficulty);
}

std::uint64_t FreshSeed() {
    std::random_device device;
    const auto clock =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The shift binds tighter than the xor, so one draw lands in the upper 32 bits and the other
    // in the lower: 1 and 2 give 0x100000002, before the clock count is mixed in.
    return (static_cast<std::uint64_t>(device()) << 32 ^ device()) ^ clock;
}

}  // namespace game
