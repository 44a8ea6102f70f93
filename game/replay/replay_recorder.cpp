/*
 * Writes a battle to disk as it runs, one encoded record after another, from a PRE_DRAW hook. The
 * open file is itself the recording state: once Fail or Finish closes it, AfterFrame and Finish
 * write nothing more. Errors surface in Flush and in the final Close, and both lead to Fail.
 */
#include "game/replay/replay_recorder.h"

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/render/screen.h"

namespace game {
namespace {

constexpr std::size_t kFramesBetweenFlushes = 600;

}  // namespace

ReplayRecorder::ReplayRecorder(engine::World& world, const ReplayHeader& header, const std::string& path)
    : world_(world), path_(path) {
    std::string why;
    if (!file_.Open(path, &why)) {
        Fail(why);
        return;
    }
    file_.Append(encoder_.Header(header));
    Flush();
    // A failed flush has closed the file; hook_ then stays 0, which tells Finish there is nothing
    // to remove.
    if (!Recording()) return;
    hook_ = world_.AddFrameHook(engine::FramePhase::PRE_DRAW, [this](engine::World& w) { AfterFrame(w); });
}

ReplayRecorder::~ReplayRecorder() { Finish(); }

void ReplayRecorder::Fail(const std::string& why) {
    error_ = why;
    file_.Close();
    engine::Debug::LogWarning("the replay " + path_ + " is not recorded further: " + why);
}

void ReplayRecorder::Flush() {
    std::string why;
    if (file_.IsOpen() && !file_.Flush(&why)) Fail(why);
}

void ReplayRecorder::AfterFrame(engine::World& world) {
    if (!Recording()) return;
    ReplayFrame frame;
    frame.seconds = world.time().unscaledDeltaTime;
    frame.screenWidth = engine::Screen::width();
    frame.screenHeight = engine::Screen::height();
    bool focusWent = false;
    if (const engine::InputSystem* input = engine::InputSystem::Current()) {
        frame.events = input->appliedEvents();
        for (const engine::InputEvent& e : frame.events) {
            using T = engine::InputEvent::Type;
            if ((e.type == T::FOCUS && !e.flag) || (e.type == T::PAUSE && e.flag)) focusWent = true;
        }
    }
    file_.Append(encoder_.Frame(frame));
    ++frames_;
    bool flush = focusWent || frames_ % kFramesBetweenFlushes == 0;
    const bool stopped = world.time().timeScale == 0;
    // Only the change to a standstill flushes, so a long pause does not write to disk on every
    // frame.
    if (stopped && !stopped_) flush = true;
    stopped_ = stopped;
    if (auto checksum = checksums_.AfterFrame()) {
        file_.Append(ReplayEncoder::Checksum({frames_, checksum->battleTime, checksum->parts}));
        flush = true;
    }
    // Flushing waits until here so that a frame and its checksum go out together.
    if (flush) Flush();
}

void ReplayRecorder::Finish() {
    if (hook_) {
        world_.RemoveFrameHook(hook_);
        hook_ = 0;
    }
    // After a failure no end record is written, and a second call, such as the destructor's, stops
    // here too.
    if (!Recording()) return;
    file_.Append(ReplayEncoder::End());
    std::string why;
    if (!file_.Close(&why)) Fail(why);
}

}  // namespace game
