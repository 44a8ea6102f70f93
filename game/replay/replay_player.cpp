/*
 * Drives a world through recorded frames and stops at the first disagreement. The caller
 * alternates NextFrame with running one world frame: NextFrame reads the frame at played_ without
 * moving on, and the PRE_DRAW hook then advances played_ and compares checksums. A non-empty
 * divergence_ is the stop state that both of them test first.
 */
#include "game/replay/replay_player.h"

#include <cstdio>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "game/core/battle_data.h"

namespace game {

ReplayPlayer::ReplayPlayer(engine::World& world, const Replay& replay) : world_(world), replay_(replay) {
    // The hook captures this, so the destructor has to remove it before the player goes.
    hook_ = world_.AddFrameHook(engine::FramePhase::PRE_DRAW, [this](engine::World&) { AfterFrame(); });
}

ReplayPlayer::~ReplayPlayer() { world_.RemoveFrameHook(hook_); }

std::optional<float> ReplayPlayer::NextFrame() {
    if (!divergence_.empty() || played_ >= replay_.frames.size()) return std::nullopt;
    const ReplayFrame& frame = replay_.frames[played_];
    if (frame.screenWidth != engine::Screen::width() || frame.screenHeight != engine::Screen::height())
        engine::Screen::SetSize(frame.screenWidth, frame.screenHeight);
    if (engine::InputSystem* input = engine::InputSystem::Current())
        for (const engine::InputEvent& e : frame.events) input->Push(e);
    return frame.seconds;
}

void ReplayPlayer::Diverge(double battleTime, const std::string& what) {
    char at[96];
    std::snprintf(at, sizeof at,
                  "the replay parts from its recording at %.2f s of battle time (frame %zu): ", battleTime,
                  played_);
    divergence_ = at + what;
}

void ReplayPlayer::AfterFrame() {
    if (!divergence_.empty() || played_ >= replay_.frames.size()) return;
    // Counted before comparing, because the recorder also counts a frame before stamping its
    // checksum: one taken after the third frame carries 3 on both sides.
    ++played_;
    const std::optional<BattleChecksum> now = checksums_.AfterFrame();
    const ReplayChecksum* recorded =
        nextChecksum_ < replay_.checksums.size() ? &replay_.checksums[nextChecksum_] : nullptr;
    if (!now) {
        // Having no checksum on either side is the ordinary case; only a recorded one due at this
        // very frame makes it a divergence.
        if (recorded && recorded->frames == played_) {
            const BattleData* battle = BattleData::ExistingInstance();
            char what[128];
            std::snprintf(what, sizeof what,
                          "the state differs in clock: the recording took a checksum there, the replay at "
                          "%.2f s did not",
                          battle ? static_cast<double>(battle->timeSinceRoundStart) : 0.0);
            Diverge(recorded->battleTime, what);
        }
        return;
    }
    // A cut-off file may have lost the checksum of its very last frame.
    if (!recorded || recorded->frames != played_) {
        // The recorder appends a frame before its checksum, so a cut can fall between the two. At
        // an earlier frame, or in a complete replay, the absence still counts as a divergence.
        if (!replay_.complete && played_ == replay_.frames.size()) return;
        Diverge(now->battleTime,
                "the state differs in clock: the replay took a checksum the recording did not");
        return;
    }
    ++nextChecksum_;
    // Parts are matched by name: a replay from another version may name others.
    const std::vector<std::string>& ours = BattleChecksumParts();
    std::string differing;
    // Index i serves both the header's names and recorded->parts, so the two must stay in the same
    // order and length. A name known to one side only is passed over.
    for (std::size_t i = 0; i < replay_.header.checksumParts.size(); ++i) {
        for (std::size_t j = 0; j < ours.size(); ++j) {
            if (ours[j] != replay_.header.checksumParts[i] || recorded->parts[i] == now->parts[j]) continue;
            if (!differing.empty()) differing += ", ";
            differing += ours[j];
        }
    }
    if (differing.empty()) {
        ++matched_;
        return;
    }
    Diverge(recorded->battleTime, "the state differs in " + differing);
}

}  // namespace game
