#pragma once
// Plays a replay's frames into a world whose battle BeginReplayedBattle rebuilt: before each
// frame its recorded input goes into the engine's input system, the way the window's events
// reach it, and the screen takes its recorded size; after each frame the checksum due is compared
// with the recorded one, and the first that differs ends the replay with one line saying where.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/world.h"
#include "game/replay/battle_checksum.h"
#include "game/replay/replay_file.h"

namespace game {

class ReplayPlayer {
public:
    // The replay must outlive the player.
    ReplayPlayer(engine::World& world, const Replay& replay);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // Call before each frame: pushes the next recorded frame's input and sets the screen size,
    // and gives the frame's length; nothing once every frame was played or the replay diverged.
    std::optional<float> NextFrame();
    std::size_t framesPlayed() const { return played_; }
    bool AllPlayed() const { return played_ == replay_.frames.size(); }
    // Empty while the replay agrees with its recording; otherwise one line: at what battle time
    // and frame, and which parts of the state differ.
    const std::string& divergence() const { return divergence_; }
    // The checksums compared with the recording's so far.
    std::size_t checksumsMatched() const { return matched_; }

private:
    void AfterFrame();
    void Diverge(double battleTime, const std::string& what);

    engine::World& world_;
    const Replay& replay_;
    std::uint64_t hook_ = 0;
    std::size_t played_ = 0;
    std::size_t nextChecksum_ = 0;
    std::size_t matched_ = 0;
    BattleChecksums checksums_;
    std::string divergence_;
};

}  // namespace game
