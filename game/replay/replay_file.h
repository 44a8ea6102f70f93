#pragma once
// The replay file: how a battle began and, frame by frame, what the engine was given. A replay
// rebuilds the battle from its header (version, level, difficulty, seed, screen, the player's
// profile) and feeds the frames through the same input path a finger takes; the simulation is
// deterministic, so it ends where the recording did. Checksums of the battle every 10 s of
// battle time show where a replay parts from its recording.
//
// Layout, little-endian; "varint" is an unsigned LEB128 number, "string" a varint length and its
// bytes:
//   "TAVRREPL", format byte 1
//   header: string version, varint level, varint difficulty, u64 seed, varint screen width,
//           varint screen height, string profile (the profile file's bytes), varint part count,
//           that many strings (the checksum's part names); a session's (level 5) then the varint
//           menu screen its launch showed
//   records, each a tag byte and its body, to the end of the file:
//     'f'  a frame without input: f32 real seconds
//     'F'  a frame with input: f32 real seconds, varint count, that many events
//     'S'  the screen size from the next frame on: varint width, varint height
//     'C'  a checksum after a frame: varint frames run so far, f64 battle time, u64 per part
//     'E'  the end: the battle was closed normally; nothing follows
//   event: a byte (type in the low four bits, 0x10 the mouse, 0x20 the flag of focus and pause),
//          then for a pointer: zigzag varint pointer, f32 x, f32 y; for the wheel: f32 notches,
//          f32 x, f32 y; for a key: its code byte; focus and pause have nothing more.
// The file is written as the battle goes, so a game that stops without closing it leaves the
// last record cut off or missing; such a file reads as far as it is whole, marked not complete.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"

namespace game {

struct ReplayHeader {
    // The level a recording that starts on the menus names: the player chose the battles there.
    static constexpr int kStartsOnTheMenus = 5;

    std::string version;
    // The battle's level (0 to 4), or kStartsOnTheMenus for a whole session from the launch.
    int level = 0;
    int difficulty = 0;
    std::uint64_t seed = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    // The player's profile as it stood when the battle began, as the profile files store it.
    std::string profile;
    // The names of the checksums' parts, in the order their hashes are stored.
    std::vector<std::string> checksumParts;
    // A session's only: the menu screen the launch showed (the stored setting, 0 or 1).
    int lastMenuScreen = 0;
};

struct ReplayFrame {
    // Real seconds, as the frame loop gave them to the world (already within its clamp).
    float seconds = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    // What the engine's input applied in this frame, in order.
    std::vector<engine::InputEvent> events;
};

struct ReplayChecksum {
    std::size_t frames = 0;  // frames run when it was taken
    double battleTime = 0;
    std::vector<std::uint64_t> parts;  // in the header's order
};

struct Replay {
    ReplayHeader header;
    std::vector<ReplayFrame> frames;
    std::vector<ReplayChecksum> checksums;
    // The end was written: the battle was closed normally. A replay that is not complete was
    // cut off (the game stopped without closing it) after its last whole frame.
    bool complete = false;
};

// Anything larger is not one of ours: a 30-minute battle takes well under a megabyte.
inline constexpr std::size_t kLargestReplayFile = std::size_t{256} << 20;

// The pieces of a replay file, as the recorder appends them.
class ReplayEncoder {
public:
    // The file's beginning; the frames' screen sizes count from the header's.
    std::string Header(const ReplayHeader& header);
    // A frame, preceded by a screen record when its size differs from the frame before.
    std::string Frame(const ReplayFrame& frame);
    static std::string Checksum(const ReplayChecksum& checksum);
    static std::string End();

private:
    int width_ = 0;
    int height_ = 0;
};

// A whole replay as a file (tests change replays and write them back).
std::string EncodeReplay(const Replay& replay);

// The replay in bytes, or nothing with error set to one line. A file cut off after its header
// reads as far as it is whole; a foreign file, a cut header, or any record out of bounds (an
// unknown tag or event, a frame length or position that is not a sane number, a checksum out of
// step with the frames, bytes after the end) is refused.
std::optional<Replay> DecodeReplay(std::string_view bytes, std::string& error);

}  // namespace game
