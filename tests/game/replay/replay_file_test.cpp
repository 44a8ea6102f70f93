// The replay file as outside input: what the recorder writes reads back the same, a file cut off
// anywhere reads as far as it is whole (or, cut in its header, is refused), and damaged or
// foreign files are refused with one line.
#include "game/replay/replay_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "game/core/serialized_game_data.h"

namespace {

using engine::InputEvent;
using engine::KeyCode;

// The serialized form of default game data. The sample header needs bytes that really parse, since
// the decoder refuses a profile it can't read (the "not a profile" case below).
std::string Profile() {
    const std::vector<std::uint8_t> bytes = game::WriteSerializedGameData(game::SerializedGameData{});
    return std::string(bytes.begin(), bytes.end());
}

// Three frames with every kind of event, a screen change, a checksum after the second frame.
game::Replay Sample() {
    game::Replay r;
    // The seed has its top bit set and fills all 64 bits, so a field narrowed to 32 bits on the
    // way would not compare equal. Level 3 and difficulty 2 are accepted values; the refusal cases
    // use 6 and 3.
    r.header = {"1.2.3", 3, 2, 0xfedcba9876543210ull, 540, 960, Profile(), {"clock", "robots"}};
    // A frame without events has to survive as well: the refusal cases show that a frame record
    // which carries an event count may not give it as zero.
    r.frames.push_back({1.0f / 60, 540, 960, {}});
    // The pointer ids are chosen for their range: -7 is negative and 1ll << 40 does not fit in 32
    // bits, so both sign and width must be kept.
    r.frames.push_back(
        {0.017f,
         540,
         960,
         {InputEvent::PointerDown(-7, {10.5f, 20.25f}), InputEvent::PointerMove(0, {11, 21}, true),
          InputEvent::PointerUp(1ll << 40, {12, 22}), InputEvent::Wheel(-1.5f, {3, 4}),
          InputEvent::Key(KeyCode::SPACE, true), InputEvent::Key(KeyCode::F11, false),
          InputEvent::Focus(false), InputEvent::Pause(true)}});
    // A length of zero is valid, unlike a negative one. Width and height are swapped against the
    // header's 540 by 960, which makes this the frame with the screen change.
    r.frames.push_back({0.0f, 960, 540, {InputEvent::Focus(true)}});
    // The first number counts the frames before the checksum, here 2 of 3. The two values pair
    // with the two names in the header's checksumParts.
    r.checksums.push_back({2, 0.0333, {1, 0xffffffffffffffffull}});
    // With this set the encoder marks the end of the replay; the cut-off and trailing-bytes tests
    // both depend on that mark.
    r.complete = true;
    return r;
}

// Fields that a kind of event has no use for are compared too, so decoding must leave them as the
// InputEvent factory functions do. Floats are compared exactly, because the format has to keep
// their bits.
void ExpectSameEvent(const InputEvent& a, const InputEvent& b) {
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.pointer, b.pointer);
    EXPECT_EQ(a.isMouse, b.isMouse);
    EXPECT_EQ(a.position.x, b.position.x);
    EXPECT_EQ(a.position.y, b.position.y);
    EXPECT_EQ(a.wheel, b.wheel);
    EXPECT_EQ(a.key, b.key);
    EXPECT_EQ(a.flag, b.flag);
}

TEST(ReplayFile, WhatIsWrittenReadsBackTheSame) {
    const game::Replay in = Sample();
    std::string error;
    auto out = game::DecodeReplay(game::EncodeReplay(in), error);
    ASSERT_TRUE(out) << error;
    EXPECT_EQ(out->header.version, in.header.version);
    EXPECT_EQ(out->header.level, 3);
    EXPECT_EQ(out->header.difficulty, 2);
    EXPECT_EQ(out->header.seed, in.header.seed);
    EXPECT_EQ(out->header.profile, in.header.profile);
    EXPECT_EQ(out->header.checksumParts, in.header.checksumParts);
    // An ASSERT, since the loop below indexes three frames in both replays.
    ASSERT_EQ(out->frames.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(out->frames[i].seconds, in.frames[i].seconds);
        EXPECT_EQ(out->frames[i].screenWidth, in.frames[i].screenWidth);
        EXPECT_EQ(out->frames[i].screenHeight, in.frames[i].screenHeight);
        ASSERT_EQ(out->frames[i].events.size(), in.frames[i].events.size());
        for (std::size_t e = 0; e < in.frames[i].events.size(); ++e)
            ExpectSameEvent(out->frames[i].events[e], in.frames[i].events[e]);
    }
    ASSERT_EQ(out->checksums.size(), 1u);
    EXPECT_EQ(out->checksums[0].frames, 2u);
    // Exact on purpose: 0.0333 passed through a float would come back as a different double.
    EXPECT_EQ(out->checksums[0].battleTime, 0.0333);
    EXPECT_EQ(out->checksums[0].parts, in.checksums[0].parts);
    EXPECT_TRUE(out->complete);
}

TEST(ReplayFile, CutAnywhereItReadsAsFarAsItIsWholeOrIsRefusedInItsHeader) {
    const game::Replay whole = Sample();
    const std::string bytes = game::EncodeReplay(whole);
    // Encoding the sample without frames, checksums or end mark leaves just the header, which
    // gives its length without writing the layout down here.
    game::Replay noFrames = whole;
    noFrames.frames.clear();
    noFrames.checksums.clear();
    noFrames.complete = false;
    const std::size_t headerSize = game::EncodeReplay(noFrames).size();
    std::size_t previousFrames = 0;
    // The bound is strict, so even the longest cut lacks the last byte and must not count as
    // complete.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        std::string error;
        auto cut = game::DecodeReplay(bytes.substr(0, n), error);
        // At n == headerSize the header is whole, and a replay of zero frames is accepted.
        if (n < headerSize) {
            EXPECT_FALSE(cut) << n;
            EXPECT_FALSE(error.empty());
            EXPECT_EQ(error.find('\n'), std::string::npos);
            continue;
        }
        ASSERT_TRUE(cut) << n << ": " << error;
        EXPECT_FALSE(cut->complete) << n;
        // Frames come whole and in order, never more than were written, never fewer than before.
        EXPECT_GE(cut->frames.size(), previousFrames);
        ASSERT_LE(cut->frames.size(), whole.frames.size());
        for (std::size_t i = 0; i < cut->frames.size(); ++i)
            EXPECT_EQ(cut->frames[i].events.size(), whole.frames[i].events.size()) << n;
        previousFrames = cut->frames.size();
    }
    // The last cut loses one byte of the end mark alone, so by then all three frames must have
    // been read.
    EXPECT_EQ(previousFrames, whole.frames.size());
}

TEST(ReplayFile, DamagedAndForeignFilesAreRefusedInOneLine) {
    // Ends with its end mark, so the "f" added in the last case is refused as surplus. After an
    // incomplete replay the same byte would pass for a frame cut short.
    const std::string good = game::EncodeReplay(Sample());
    game::ReplayEncoder encoder;
    game::ReplayHeader header = Sample().header;
    // A valid header for the record cases to build on, so that decoding gets past it and the
    // refusal comes from the bytes appended.
    const std::string head = encoder.Header(header);
    // Each header case starts from the valid sample and spoils one field, so the message can be
    // tied to that field.
    auto withHeader = [&](auto change) {
        game::ReplayHeader h = Sample().header;
        change(h);
        game::ReplayEncoder e;
        return e.Header(h);
    };
    // The four bytes of a float, lowest first: 0.5f is 0x3f000000 and becomes 00 00 00 3f.
    // Shifting gives this order whatever the byte order of the machine.
    auto f32 = [](float v) {
        std::string s(4, '\0');
        std::uint32_t bits = std::bit_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)] = static_cast<char>(bits >> (8 * i));
        return s;
    };
    // Strings holding zero bytes are built with an explicit length, because a plain literal would
    // end at the first zero. In the event cases the byte after the frame length is the event count
    // and the next one the kind of event.
    const struct {
        const char* what;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"empty", "", "it is empty"},
        {"a level save", std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff", 9), "it is not a replay"},
        {"another format", std::string("TAVRREPL\x02", 9), "another format"},
        {"an unknown level", withHeader([](auto& h) { h.level = 6; }), "level 6"},
        {"an unknown difficulty", withHeader([](auto& h) { h.difficulty = 3; }), "difficulty 3"},
        {"no screen", withHeader([](auto& h) { h.screenWidth = 0; }), "screen size"},
        {"a damaged profile", withHeader([](auto& h) { h.profile = "not a profile"; }), "profile is damaged"},
        {"no checksum parts", withHeader([](auto& h) { h.checksumParts.clear(); }), "parts"},
        {"an unknown record", head + "X", "an unknown record"},
        {"a frame that lasts forever", head + "f" + f32(std::numeric_limits<float>::infinity()),
         "frame length"},
        {"a frame of negative length", head + "f" + f32(-0.01f), "frame length"},
        {"a frame longer than the clamp", head + "f" + f32(0.5f), "frame length"},
        {"a frame with no events counted", head + "F" + f32(0.01f) + std::string(1, '\0'),
         "number of input events"},
        {"an unknown event", head + "F" + f32(0.01f) + "\x01\x0f", "unknown kind of input event"},
        {"a flag on a key", head + "F" + f32(0.01f) + "\x01\x25\x06", "unknown kind of input event"},
        {"an unknown key", head + "F" + f32(0.01f) + "\x01\x05\x09", "unknown key"},
        {"a pointer far off", head + "F" + f32(0.01f) + std::string("\x01\x00\x00", 3) + f32(1e9f) + f32(0),
         "pointer position"},
        {"a NaN wheel", head + "F" + f32(0.01f) + "\x01\x04" + f32(std::nanf("")) + f32(0) + f32(0), "wheel"},
        {"a checksum before any frame", head + "C" + std::string(1, '\0'), "out of step"},
        {"a checksum of a later frame", head + "f" + f32(0.01f) + "C\x02" + std::string(24, '\0'),
         "out of step"},
        {"a screen of no size", head + "S" + std::string(2, '\0'), "screen size"},
        {"bytes after the end", good + "f", "bytes after the end"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto replay = game::DecodeReplay(c.bytes, error);
        EXPECT_FALSE(replay) << c.what;
        // Just a fragment of the message is matched, enough to show that the file was refused for
        // the intended reason and not by an earlier check.
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
    }
}

}  // namespace
