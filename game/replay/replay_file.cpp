/*
 * Turns a replay into bytes and back. The stream is a header followed by tagged records for screen
 * changes, frames and checksums, closed by an end record when the replay is complete.
 * ReplayEncoder produces it piece by piece: Header comes first, because it sets the screen size
 * against which Frame detects changes, and DecodeReplay tracks the size the same way. Reading
 * separates two failures: a stream that stops inside a record yields the whole records before it,
 * with complete left false, while a value out of bounds, or a header that is cut off, refuses the
 * replay.
 */
#include "game/replay/replay_file.h"

#include <bit>
#include <cmath>
#include <span>

#include "engine/time.h"
#include "game/core/serialized_game_data.h"

namespace game {
namespace {

constexpr std::string_view kMagic = "TAVRREPL";
constexpr std::uint8_t kFormat = 1;

// One tag byte opens each record after the header. Frames have two tags so that a frame without
// input needs no event count and takes five bytes: the tag and its length in seconds.
constexpr char kFrameWithoutInput = 'f';
constexpr char kFrameWithInput = 'F';
constexpr char kScreen = 'S';
constexpr char kChecksum = 'C';
constexpr char kEnd = 'E';

// An event's first byte holds its type in the low four bits and two flags above them, so type 1
// from a mouse is 0x11. Types must stay below 16, and ReadEvent refuses a byte with either of the
// top two bits set.
constexpr std::uint8_t kTypeMask = 0x0f;
constexpr std::uint8_t kMouseBit = 0x10;
constexpr std::uint8_t kFlagBit = 0x20;

// Bounds of what the game itself writes, with room to spare; anything beyond is a damaged file.
constexpr std::size_t kLongestVersion = 64;
// The reader checks counts against these limits before it resizes a vector, so a damaged count
// cannot ask for a huge allocation.
constexpr std::size_t kMostParts = 64;
constexpr std::size_t kLongestPartName = 32;
constexpr std::uint64_t kMostEventsInAFrame = 10000;
constexpr std::uint64_t kLargestScreenSide = 16384;
constexpr float kLargestCoordinate = 1e6f;
constexpr float kLargestWheel = 1e4f;

// --- Writing --------------------------------------------------------------------------------

void PutByte(std::string& out, std::uint8_t b) { out += static_cast<char>(b); }

// Seven bits per byte, lowest first, with the high bit set on all but the last. 300 becomes 0xAC
// 0x02: its low seven bits are 0x2C, plus 0x80, and 300 >> 7 leaves 2. Values below 128 take one
// byte.
void PutVarint(std::string& out, std::uint64_t v) {
    while (v >= 0x80) {
        PutByte(out, static_cast<std::uint8_t>(v | 0x80));
        v >>= 7;
    }
    PutByte(out, static_cast<std::uint8_t>(v));
}

// Shifting the bytes out makes the file the same whatever the machine's byte order. T is meant to
// be unsigned; floats come in through their bit patterns.
template <class T>
void PutLittleEndian(std::string& out, T v) {
    for (std::size_t i = 0; i < sizeof(T); ++i) PutByte(out, static_cast<std::uint8_t>(v >> (8 * i)));
}

// The exact bits are stored, so a frame's length and a pointer's position return without any
// rounding.
void PutF32(std::string& out, float v) { PutLittleEndian(out, std::bit_cast<std::uint32_t>(v)); }
void PutF64(std::string& out, double v) { PutLittleEndian(out, std::bit_cast<std::uint64_t>(v)); }

// The length goes first and there is no terminator, so the bytes may include zeros, as a binary
// profile does.
void PutString(std::string& out, std::string_view s) {
    PutVarint(out, s.size());
    out.append(s);
}

// Folds the sign into the lowest bit so that small negative numbers stay short as varints: 0, -1,
// 1, -2 become 0, 1, 2, 3. A plain cast would turn -1 into a ten-byte varint.
std::uint64_t ZigZag(std::int64_t v) {
    return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}
// The low bit selects the mask: 3 shifts to 1, and XOR with -1 gives -2; 2 shifts to 1, and XOR
// with 0 leaves 1.
std::int64_t UnZigZag(std::uint64_t v) {
    return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
}

bool IsPointer(engine::InputEvent::Type type) {
    using T = engine::InputEvent::Type;
    return type == T::POINTER_DOWN || type == T::POINTER_MOVE || type == T::POINTER_UP ||
           type == T::POINTER_CANCEL;
}

// Writes just the fields that the event's type uses, in the order in which ReadEvent takes them; a
// change to one needs the same change in the other, and a new kFormat if old files are to be told
// apart.
void PutEvent(std::string& out, const engine::InputEvent& e) {
    using T = engine::InputEvent::Type;
    auto kind = static_cast<std::uint8_t>(e.type);
    if (e.isMouse) kind |= kMouseBit;
    // The flag is dropped for other types because ReadEvent treats it there as damage.
    if ((e.type == T::FOCUS || e.type == T::PAUSE) && e.flag) kind |= kFlagBit;
    PutByte(out, kind);
    if (IsPointer(e.type)) {
        PutVarint(out, ZigZag(e.pointer));
        PutF32(out, e.position.x);
        PutF32(out, e.position.y);
    } else if (e.type == T::WHEEL) {
        PutF32(out, e.wheel);
        PutF32(out, e.position.x);
        PutF32(out, e.position.y);
    } else if (e.type == T::KEY_DOWN || e.type == T::KEY_UP) {
        PutByte(out, static_cast<std::uint8_t>(e.key));
    }
}

// --- Reading --------------------------------------------------------------------------------

// Reads from the bytes; every read says whether the bytes held it.
class Cursor {
public:
    // Holds a view, not a copy, so the bytes must outlive the cursor.
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}
    bool AtEnd() const { return at_ == bytes_.size(); }
    std::size_t Offset() const { return at_; }

    bool Byte(std::uint8_t& b) {
        if (at_ >= bytes_.size()) return false;
        b = static_cast<std::uint8_t>(bytes_[at_++]);
        return true;
    }
    // A 64-bit value needs at most ten bytes. If the tenth still announces another, the number is
    // malformed, which is kept apart from bytes that ran out: the first refuses the replay, the
    // second merely ends it.
    bool Varint(std::uint64_t& v) {
        v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            std::uint8_t b = 0;
            if (!Byte(b)) return false;
            v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return true;
        }
        overlong_ = true;
        return false;
    }
    template <class T>
    bool LittleEndian(T& v) {
        // at_ never passes the size, so the subtraction cannot wrap. On a shortage the cursor
        // moves to the end, and the partial value counts as consumed.
        if (bytes_.size() - at_ < sizeof(T)) {
            at_ = bytes_.size();
            return false;
        }
        v = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            v |= static_cast<T>(static_cast<std::uint8_t>(bytes_[at_ + i])) << (8 * i);
        at_ += sizeof(T);
        return true;
    }
    bool F32(float& v) {
        std::uint32_t bits = 0;
        if (!LittleEndian(bits)) return false;
        v = std::bit_cast<float>(bits);
        return true;
    }
    bool F64(double& v) {
        std::uint64_t bits = 0;
        if (!LittleEndian(bits)) return false;
        v = std::bit_cast<double>(bits);
        return true;
    }
    // A string of at most maxLength bytes; a longer one sets tooLong.
    bool String(std::string& s, std::size_t maxLength) {
        std::uint64_t n = 0;
        if (!Varint(n)) return false;
        // The limit is tested before the remaining bytes, so an absurd length reports as malformed
        // and not as a file cut short.
        if (n > maxLength) {
            tooLong_ = true;
            return false;
        }
        if (bytes_.size() - at_ < n) {
            at_ = bytes_.size();
            return false;
        }
        s.assign(bytes_.substr(at_, static_cast<std::size_t>(n)));
        at_ += static_cast<std::size_t>(n);
        return true;
    }
    // A read failed because the value itself is out of bounds, not because the bytes ran out.
    bool Malformed() const { return overlong_ || tooLong_; }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    // These two flags are never cleared, so Malformed speaks for the whole life of the cursor;
    // callers stop at the first failed read.
    bool overlong_ = false;
    bool tooLong_ = false;
};

bool SaneCoordinate(float v) { return std::isfinite(v) && std::fabs(v) <= kLargestCoordinate; }

bool SaneScreenSide(std::uint64_t v) { return v >= 1 && v <= kLargestScreenSide; }

// How a record's read ended.
enum class Read { OK, CUT, BAD };

// CUT means that the bytes ran out inside the event, and why stays untouched. BAD means that a
// value is out of bounds, and why names it.
Read ReadEvent(Cursor& in, engine::InputEvent& e, std::string& why) {
    using T = engine::InputEvent::Type;
    std::uint8_t kind = 0;
    if (!in.Byte(kind)) return Read::CUT;
    const std::uint8_t type = kind & kTypeMask;
    // The range test takes PAUSE as the highest type; a type placed after it in the enumeration
    // would be refused here.
    if (type > static_cast<std::uint8_t>(T::PAUSE) || (kind & ~(kTypeMask | kMouseBit | kFlagBit)) != 0) {
        why = "an unknown kind of input event";
        return Read::BAD;
    }
    // Fields that this type does not store go back to their defaults.
    e = {};
    e.type = static_cast<T>(type);
    e.isMouse = (kind & kMouseBit) != 0;
    e.flag = (kind & kFlagBit) != 0;
    if (e.flag && e.type != T::FOCUS && e.type != T::PAUSE) {
        why = "an unknown kind of input event";
        return Read::BAD;
    }
    if (IsPointer(e.type)) {
        std::uint64_t pointer = 0;
        if (!in.Varint(pointer)) {
            if (!in.Malformed()) return Read::CUT;
            why = "a pointer id out of range";
            return Read::BAD;
        }
        e.pointer = UnZigZag(pointer);
        if (!in.F32(e.position.x) || !in.F32(e.position.y)) return Read::CUT;
        if (!SaneCoordinate(e.position.x) || !SaneCoordinate(e.position.y)) {
            why = "a pointer position that is not a screen position";
            return Read::BAD;
        }
    } else if (e.type == T::WHEEL) {
        if (!in.F32(e.wheel) || !in.F32(e.position.x) || !in.F32(e.position.y)) return Read::CUT;
        if (!std::isfinite(e.wheel) || std::fabs(e.wheel) > kLargestWheel || !SaneCoordinate(e.position.x) ||
            !SaneCoordinate(e.position.y)) {
            why = "a wheel turn that is not a sane number";
            return Read::BAD;
        }
    } else if (e.type == T::KEY_DOWN || e.type == T::KEY_UP) {
        std::uint8_t key = 0;
        if (!in.Byte(key)) return Read::CUT;
        // Zero is refused, and F11 counts as the highest key code. A key placed after it would be
        // written by PutEvent and refused here.
        if (key == 0 || key > static_cast<std::uint8_t>(engine::KeyCode::F11)) {
            why = "an unknown key";
            return Read::BAD;
        }
        e.key = static_cast<engine::KeyCode>(key);
    }
    return Read::OK;
}

// Returns nothing on success and the reason on failure, the reverse of the usual optional. Fields
// are read in the order in which ReplayEncoder::Header writes them, and h may be partly filled
// when a reason comes back.
std::optional<std::string> ReadHeader(Cursor& in, ReplayHeader& h) {
    const char* cut = "it is cut off in its header";
    for (char expected : kMagic) {
        std::uint8_t b = 0;
        // The offset is still 0 only when the very first byte is missing. A file holding just the
        // start of the magic is therefore "not a replay" and not "empty".
        if (!in.Byte(b)) return in.Offset() == 0 ? "it is empty" : "it is not a replay";
        if (static_cast<char>(b) != expected) return "it is not a replay";
    }
    std::uint8_t format = 0;
    if (!in.Byte(format)) return cut;
    // Tested before any other field, since the layout that follows belongs to this format alone.
    if (format != kFormat) return "it is a replay of another format (" + std::to_string(format) + ")";
    std::uint64_t level = 0, difficulty = 0, width = 0, height = 0, parts = 0;
    if (!in.String(h.version, kLongestVersion))
        return in.Malformed() ? std::optional<std::string>("its version is not a version") : cut;
    if (!in.Varint(level) || !in.Varint(difficulty) || !in.LittleEndian(h.seed) || !in.Varint(width) ||
        !in.Varint(height))
        return in.Malformed() ? std::optional<std::string>("its header is damaged") : cut;
    // The comparisons are made on the 64-bit values; narrowing to int first could wrap a huge
    // number into the allowed range.
    if (level > static_cast<std::uint64_t>(ReplayHeader::kStartsOnTheMenus))
        return "its level " + std::to_string(level) + " is not one of the game's";
    if (difficulty > 2) return "its difficulty " + std::to_string(difficulty) + " is not one of the game's";
    if (!SaneScreenSide(width) || !SaneScreenSide(height)) return "its screen size is not a screen's";
    h.level = static_cast<int>(level);
    h.difficulty = static_cast<int>(difficulty);
    h.screenWidth = static_cast<int>(width);
    h.screenHeight = static_cast<int>(height);
    if (!in.String(h.profile, kMaxProfileBytes))
        return in.Malformed() ? std::optional<std::string>("its profile is too large") : cut;
    const auto* profileBytes = reinterpret_cast<const std::uint8_t*>(h.profile.data());
    // A trial decode whose result is dropped: the header keeps the raw bytes, and a damaged
    // profile is reported now and not when playback starts.
    if (auto profile = ReadSerializedGameData(std::span(profileBytes, h.profile.size())); !profile)
        return "its profile is damaged (" + profile.ErrorMessage() + ")";
    if (!in.Varint(parts)) return in.Malformed() ? std::optional<std::string>("its header is damaged") : cut;
    // This count also fixes the length of each checksum record, which stores its hashes without a
    // count of their own.
    if (parts == 0 || parts > kMostParts) return "its checksums have no sane number of parts";
    h.checksumParts.resize(static_cast<std::size_t>(parts));
    for (std::string& name : h.checksumParts) {
        if (!in.String(name, kLongestPartName))
            return in.Malformed() ? std::optional<std::string>("a checksum part's name is too long") : cut;
        if (name.empty()) return "a checksum part has no name";
    }
    // The menu screen is present for this one level value, so the level must be known before the
    // header's end can be found.
    if (h.level == ReplayHeader::kStartsOnTheMenus) {
        std::uint64_t screen = 0;
        if (!in.Varint(screen))
            return in.Malformed() ? std::optional<std::string>("its header is damaged") : cut;
        if (screen > 1) return "its last menu screen " + std::to_string(screen) + " is not one of the game's";
        h.lastMenuScreen = static_cast<int>(screen);
    }
    return std::nullopt;
}

}  // namespace

std::string ReplayEncoder::Header(const ReplayHeader& h) {
    std::string out(kMagic);
    PutByte(out, kFormat);
    PutString(out, h.version);
    PutVarint(out, static_cast<std::uint64_t>(h.level));
    PutVarint(out, static_cast<std::uint64_t>(h.difficulty));
    PutLittleEndian(out, h.seed);
    PutVarint(out, static_cast<std::uint64_t>(h.screenWidth));
    PutVarint(out, static_cast<std::uint64_t>(h.screenHeight));
    PutString(out, h.profile);
    PutVarint(out, h.checksumParts.size());
    for (const std::string& name : h.checksumParts) PutString(out, name);
    if (h.level == ReplayHeader::kStartsOnTheMenus)
        PutVarint(out, static_cast<std::uint64_t>(h.lastMenuScreen));
    // Frame compares against this size, so a first frame of the same size needs no screen record.
    width_ = h.screenWidth;
    height_ = h.screenHeight;
    return out;
}

std::string ReplayEncoder::Frame(const ReplayFrame& frame) {
    std::string out;
    // The size is written when it changes, ahead of the frame it applies to. With a header of 1280
    // x 720 and frames of 1280 x 720, 1280 x 720 and 1920 x 1080, only the third gets a screen
    // record.
    if (frame.screenWidth != width_ || frame.screenHeight != height_) {
        PutByte(out, kScreen);
        PutVarint(out, static_cast<std::uint64_t>(frame.screenWidth));
        PutVarint(out, static_cast<std::uint64_t>(frame.screenHeight));
        width_ = frame.screenWidth;
        height_ = frame.screenHeight;
    }
    PutByte(out, frame.events.empty() ? kFrameWithoutInput : kFrameWithInput);
    PutF32(out, frame.seconds);
    if (!frame.events.empty()) {
        PutVarint(out, frame.events.size());
        for (const engine::InputEvent& e : frame.events) PutEvent(out, e);
    }
    return out;
}

// The parts are written without a count, so there must be as many as the header has part names;
// otherwise the reader would take the next record's bytes for hashes, or the surplus hashes for
// records.
std::string ReplayEncoder::Checksum(const ReplayChecksum& checksum) {
    std::string out;
    PutByte(out, kChecksum);
    PutVarint(out, checksum.frames);
    PutF64(out, checksum.battleTime);
    for (std::uint64_t part : checksum.parts) PutLittleEndian(out, part);
    return out;
}

// Its presence is what sets complete on reading and tells a finished recording from one that
// stopped midway.
std::string ReplayEncoder::End() { return std::string(1, kEnd); }

std::string EncodeReplay(const Replay& replay) {
    ReplayEncoder encoder;
    std::string out = encoder.Header(replay.header);
    std::size_t nextChecksum = 0;
    // Looks at the next checksum alone, so the list must be in ascending order of frames, starting
    // at 1 or later; one out of order would hold back all that follow. With checksums at 1 and 3
    // and three frames, they land after the first and the third frame.
    auto checksumsAfter = [&](std::size_t frames) {
        while (nextChecksum < replay.checksums.size() && replay.checksums[nextChecksum].frames == frames)
            out += ReplayEncoder::Checksum(replay.checksums[nextChecksum++]);
    };
    for (std::size_t i = 0; i < replay.frames.size(); ++i) {
        out += encoder.Frame(replay.frames[i]);
        checksumsAfter(i + 1);
    }
    if (replay.complete) out += ReplayEncoder::End();
    return out;
}

std::optional<Replay> DecodeReplay(std::string_view bytes, std::string& error) {
    Replay replay;
    Cursor in(bytes);
    if (auto why = ReadHeader(in, replay.header)) {
        error = *why;
        return std::nullopt;
    }
    // The size in force, starting from the header's; screen records change it, and each frame
    // copies it.
    int width = replay.header.screenWidth, height = replay.header.screenHeight;
    const std::size_t parts = replay.header.checksumParts.size();
    auto bad = [&](const std::string& why, std::size_t at) {
        error = why + " at byte " + std::to_string(at);
        return std::nullopt;
    };
    // Each record is read whole before it counts; one cut off ends the replay before it.
    while (!in.AtEnd()) {
        // Errors name the start of the record and not the field in it, except for bytes after the
        // end, which are named by where they begin.
        const std::size_t recordStart = in.Offset();
        std::uint8_t tag = 0;
        // The loop condition guarantees this byte, so the result needs no check.
        in.Byte(tag);
        if (tag == kEnd) {
            if (!in.AtEnd()) return bad("bytes after the end", in.Offset());
            replay.complete = true;
            break;
        }
        // Affects the frames that follow and adds none itself. A size cut off in the middle breaks
        // out of the loop before width and height change.
        if (tag == kScreen) {
            std::uint64_t w = 0, h = 0;
            if (!in.Varint(w) || !in.Varint(h)) {
                if (in.Malformed()) return bad("a screen size out of range", recordStart);
                break;
            }
            if (!SaneScreenSide(w) || !SaneScreenSide(h))
                return bad("a screen size out of range", recordStart);
            width = static_cast<int>(w);
            height = static_cast<int>(h);
            continue;
        }
        if (tag == kFrameWithoutInput || tag == kFrameWithInput) {
            ReplayFrame frame;
            frame.screenWidth = width;
            frame.screenHeight = height;
            if (!in.F32(frame.seconds)) break;
            // Written as a negated range so that NaN, which fails both comparisons, is refused as
            // well.
            if (!(frame.seconds >= 0 && frame.seconds <= engine::TimeState::kMaximumDeltaTime))
                return bad("a frame length that is not a frame's", recordStart);
            if (tag == kFrameWithInput) {
                std::uint64_t count = 0;
                if (!in.Varint(count)) {
                    if (in.Malformed())
                        return bad("a frame with no sane number of input events", recordStart);
                    break;
                }
                // Zero is refused because a frame without events has its own tag.
                if (count == 0 || count > kMostEventsInAFrame)
                    return bad("a frame with no sane number of input events", recordStart);
                frame.events.resize(static_cast<std::size_t>(count));
                Read result = Read::OK;
                std::string why;
                // This break leaves just the event loop; the two tests below then decide between
                // refusing the replay and dropping the unfinished frame with all its events.
                for (engine::InputEvent& e : frame.events)
                    if ((result = ReadEvent(in, e, why)) != Read::OK) break;
                if (result == Read::BAD) return bad(why, recordStart);
                if (result == Read::CUT) break;
            }
            replay.frames.push_back(std::move(frame));
            continue;
        }
        if (tag == kChecksum) {
            ReplayChecksum checksum;
            std::uint64_t frames = 0;
            if (!in.Varint(frames)) {
                if (in.Malformed()) return bad("a checksum out of step with the frames", recordStart);
                break;
            }
            const std::size_t previous = replay.checksums.empty() ? 0 : replay.checksums.back().frames;
            // A checksum must directly follow the frame it was taken after: once 600 frames are
            // read, 600 is the one count accepted, and a second checksum at 600 is refused.
            if (frames != replay.frames.size() || frames == 0 ||
                (!replay.checksums.empty() && frames <= previous))
                return bad("a checksum out of step with the frames", recordStart);
            checksum.frames = static_cast<std::size_t>(frames);
            checksum.parts.resize(parts);
            bool whole = in.F64(checksum.battleTime);
            // The loop stops at the first hash that is missing, and the incomplete checksum is
            // dropped while the frames before it stay.
            for (std::size_t i = 0; whole && i < parts; ++i) whole = in.LittleEndian(checksum.parts[i]);
            if (!whole) break;
            if (!std::isfinite(checksum.battleTime) || checksum.battleTime < 0)
                return bad("a checksum at a battle time that is not a time", recordStart);
            replay.checksums.push_back(std::move(checksum));
            continue;
        }
        // Records carry no length, so an unknown one cannot be skipped to reach the next.
        return bad("an unknown record", recordStart);
    }
    // Reached after the end record, at the end of the bytes or after a cut; complete is true in
    // the first case alone.
    return replay;
}

}  // namespace game
