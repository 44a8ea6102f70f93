#pragma once
// Records a battle being played into its replay file as it goes: for every frame its real length,
// the input the engine applied in it and the screen size, and a checksum every 10 s of battle
// time. The file is handed to the system at every checksum, when the battle stops (a pause or a
// panel, which also saves the battle), when the focus goes, every 600 frames, and at the end, so
// a crash loses only the moments since. A file that cannot be written stops the recording with
// one warning on the log; the battle goes on.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/storage.h"
#include "engine/world.h"
#include "game/replay/battle_checksum.h"
#include "game/replay/replay_file.h"

namespace game {

class ReplayRecorder {
public:
    // Opens path and writes the header; the frames of world from the next one on are recorded.
    ReplayRecorder(engine::World& world, const ReplayHeader& header, const std::string& path);
    // Finish, if it was not called.
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    bool Recording() const { return file_.IsOpen(); }
    // Why the file could not be opened or written; empty while all went well.
    const std::string& error() const { return error_; }
    std::size_t frames() const { return frames_; }
    // Writes the end (the battle was closed normally), flushes and closes; later frames are not
    // recorded.
    void Finish();

private:
    void AfterFrame(engine::World& world);
    void Flush();
    void Fail(const std::string& why);

    engine::World& world_;
    std::uint64_t hook_ = 0;
    std::string path_;
    engine::AppendingFile file_;
    ReplayEncoder encoder_;
    BattleChecksums checksums_;
    std::size_t frames_ = 0;
    bool stopped_ = false;  // the battle's time stood still after the last frame
    std::string error_;
};

}  // namespace game
