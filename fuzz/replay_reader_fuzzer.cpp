// Fuzzes the replay reader: any bytes must give a replay or one line of error, never a crash,
// leak, hang or large allocation. A replay read must write back to bytes that read as a replay,
// and writing that again must give the same bytes (the writer's form is canonical: one screen
// record per change, the end only when the file had it).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/replay/replay_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<game::Replay> replay = game::DecodeReplay(bytes, error);
    if (!replay) {
        if (error.empty() || error.find('\n') != std::string::npos) __builtin_trap();
        return 0;
    }
    for (const game::ReplayFrame& frame : replay->frames)
        if (!(frame.seconds >= 0 && frame.seconds <= 1.0f / 3.0f)) __builtin_trap();
    const std::string written = game::EncodeReplay(*replay);
    std::optional<game::Replay> back = game::DecodeReplay(written, error);
    if (!back) __builtin_trap();
    if (back->frames.size() != replay->frames.size() || back->checksums.size() != replay->checksums.size() ||
        back->complete != replay->complete)
        __builtin_trap();
    if (game::EncodeReplay(*back) != written) __builtin_trap();
    return 0;
}
