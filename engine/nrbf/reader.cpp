/*
 * Turns the bytes of an MS-NRBF stream into a Graph, and loads files under a size cap. Run checks
 * the header, reads the records in one forward pass, and only then resolves references and looks
 * for cycles, since a reference may come before its object. Nested values recurse from ReadObject
 * through ReadClassObject or ReadArray to ReadValueRecord and back, bounded by depth_. A failing
 * step records its message through Fail and returns false, which callers pass straight up. Counts
 * taken from the stream are checked before memory is set aside for them.
 */
#include "engine/nrbf/reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/nrbf/record_type.h"

namespace nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "raw values are copied as they lie in memory");

// A reference not yet resolved holds this bit and the stream id in its low 32 bits. Object
// indices stay below 2^32 and kNullSlot is all ones, so the three cannot be confused.
constexpr std::uint64_t kUnresolvedBit = std::uint64_t{1} << 40;
// Sizes the fixed array of lengths in ReadArray, so a rank must be checked against this before any
// length is stored.
constexpr std::int32_t kMaxRank = 32;

// Decodes each sequence to its code point, because the byte pattern alone does not show overlong
// forms or surrogates. The bytes E2 82 AC give 2, then 0x82, then 0x20AC, which is accepted; C0 80
// gives 0 and is refused as too small for two bytes.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra;
        std::uint32_t code;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte lies at i + extra, so that position must still be inside the
        // text.
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            code = (code << 6) | (d & 0x3F);
        }
        // Smallest code point that needs 1, 2 or 3 continuation bytes; index 0 is unused, as
        // single bytes are handled above.
        static constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// Strings count as references, since their slot holds an object index; only a primitive keeps its
// own bits in the slot.
bool IsReference(const TypeInfo& type) { return type.binaryType != BinaryType::PRIMITIVE; }

// Stream ids to object (or class) indices. BinaryFormatter numbers objects 1, 2, 3, ... and
// inline values -1, -2, ... from one counter, and every step of it costs the stream five bytes
// or more, so its ids index two dense tables of at most a fraction of the input's length; ids
// beyond the limit go to a map, so that no id can make the tables larger than that.
class IdTable {
public:
    // The limit is an entry count for each of the two dense tables, not for both together.
    explicit IdTable(std::size_t denseLimit) : denseLimit_(denseLimit) {}

    // False when the id is held already.
    bool Insert(std::int32_t id, std::uint32_t value) {
        const Place place = Locate(id);
        if (!place.dense) return sparse_.emplace(id, value).second;
        std::vector<std::uint32_t>& table = place.negative ? negative_ : nonNegative_;
        if (place.at >= table.size()) {
            // Grows to at least twice the old size so that rising ids cost few copies: ids 1, 2, 4
            // give sizes 2, 4, 8. The cap at denseLimit_ still leaves room for place.at, which
            // Locate found to be below it.
            table.resize(std::min(denseLimit_, std::max(place.at + 1, 2 * table.size())), kEmpty);
        }
        if (table[place.at] != kEmpty) return false;
        table[place.at] = value;
        return true;
    }

    // Null when the id is not held.
    const std::uint32_t* Find(std::int32_t id) const {
        // A pointer into a dense table is good only until the next Insert, which may move the
        // table, so callers copy the value at once.
        const Place place = Locate(id);
        if (!place.dense) {
            const auto it = sparse_.find(id);
            return it == sparse_.end() ? nullptr : &it->second;
        }
        const std::vector<std::uint32_t>& table = place.negative ? negative_ : nonNegative_;
        return place.at < table.size() && table[place.at] != kEmpty ? &table[place.at] : nullptr;
    }

private:
    // Marks a free entry, so this value itself can never be stored as an index.
    static constexpr std::uint32_t kEmpty = ~std::uint32_t{0};

    // Non-negative ids index nonNegative_ as they are, negative ones negative_ at -id - 1.
    struct Place {
        // False sends the id to sparse_, and the other two fields then play no part.
        bool dense;
        bool negative;
        std::size_t at;
    };
    Place Locate(std::int32_t id) const {
        const bool negative = id < 0;
        // Maps -1 to 0, -2 to 1 and so on. The sum is done in 64 bits because the smallest 32-bit
        // id has no positive counterpart in its own width.
        const auto at = static_cast<std::size_t>(negative ? -(std::int64_t{id} + 1) : std::int64_t{id});
        return {at < denseLimit_, negative, at};
    }

    std::size_t denseLimit_;
    std::vector<std::uint32_t> nonNegative_;
    std::vector<std::uint32_t> negative_;
    std::unordered_map<std::int32_t, std::uint32_t> sparse_;
};

// Serves one stream: Run moves the graph or the error out, so a parser is not run twice. The data
// is held as a view and the limits by reference, and both must outlive it.
class Parser {
public:
    // Both tables get the same limit, half the input's length plus a little for tiny inputs; 1000
    // bytes allow 516 dense entries on each side of zero. Nothing is allocated for them until the
    // first id arrives.
    Parser(std::span<const std::uint8_t> data, const ReadLimits& limits)
        : data_(data), limits_(limits), ids_(data.size() / 2 + 16), metadata_(data.size() / 2 + 16) {}

    Result<Graph> Run() {
        // Comes before the reserves below, which scale with the input.
        if (data_.size() > limits_.maxInputBytes) {
            return Error{"file is " + std::to_string(data_.size()) + " bytes, more than the limit of " +
                         std::to_string(limits_.maxInputBytes)};
        }
        if (!ReadHeader()) return Error{std::move(error_)};
        // Room for what a save of this size usually holds (objects take about twenty bytes of the
        // stream, slots about eight, array elements a quarter of it); the vectors still grow for
        // streams of smaller records.
        graph_.objects.reserve(data_.size() / 16);
        graph_.slots.reserve(data_.size() / 8);
        graph_.bytes.reserve(data_.size() / 4);
        // The order matters: the cycle check reads slots as object indices, which they are only
        // after Resolve, and uses the per-class lists Resolve builds.
        if (!ReadTopLevelRecords() || !Resolve() || !CheckForCycles()) return Error{std::move(error_)};
        return std::move(graph_);
    }

private:
    // --- Failure --------------------------------------------------------------------------
    // Cold, so that the checks on every read stay small enough to be inlined.
    [[gnu::cold]] bool Fail(std::string message) {
        // The first message wins, since it tells where parsing went wrong.
        if (error_.empty()) error_ = std::move(message);
        return false;
    }
    [[gnu::cold]] bool Truncated() { return Fail("truncated at byte " + std::to_string(data_.size())); }
    // Cannot wrap, because pos_ moves forward only after a check that the bytes are there.
    std::size_t Remaining() const { return data_.size() - pos_; }

    // --- Raw values -----------------------------------------------------------------------
    // Sizes known at compile time, so that each read is one check and one load.
    template <std::size_t kSize, class T>
    bool Raw(T& out) {
        static_assert(kSize <= sizeof(T));
        if (Remaining() < kSize) {
            // Gives the output a defined value on failure, which Widened relies on when it copies
            // the value before looking at the result.
            out = T{};
            return Truncated();
        }
        // Values lie at any offset in the stream, so they are copied rather than read through a
        // typed pointer that would need alignment.
        std::memcpy(&out, data_.data() + pos_, kSize);
        pos_ += kSize;
        return true;
    }
    bool Byte(std::uint8_t& out) { return Raw<1>(out); }
    bool Int32(std::int32_t& out) { return Raw<4>(out); }
    bool Length(std::int32_t& out, const char* what) {
        if (!Int32(out)) return false;
        // Refused here so that callers can cast the value to an unsigned type without a negative
        // count turning huge.
        if (out < 0) return Fail(std::string("negative ") + what + " " + std::to_string(out));
        return true;
    }
    bool String(std::string& out) {
        // The length comes first, seven bits per byte with the lowest group first, and a set top
        // bit means another byte follows. The bytes AC 02 give 0x2C + (2 << 7) = 300.
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            std::uint8_t b;
            if (!Byte(b)) return false;
            // In the fifth byte only the low four bits may be set, which keeps the shifted value
            // inside 32 bits and, with the top bit clear, ends the loop here at the latest.
            if (shift == 28 && (b & 0xF0) != 0) return Fail("string length does not fit 31 bits");
            length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
        }
        // Must come before the assign, which would otherwise allocate and read by a length the
        // stream merely claims.
        if (length > Remaining()) {
            return Fail("string of " + std::to_string(length) + " bytes is longer than the rest of the file");
        }
        out.assign(reinterpret_cast<const char*>(data_.data() + pos_), length);
        pos_ += length;
        if (!IsValidUtf8(out))
            return Fail("string at byte " + std::to_string(pos_ - length) + " is not UTF-8");
        return true;
    }
    bool Primitive(PrimitiveType type, std::uint64_t& bits) {
        // Only the width matters here: a float or a signed number is kept as its bare bits, and an
        // INT32 of -1 becomes 0x00000000FFFFFFFF in the slot. Readers of a slot need the declared
        // type to get the number back.
        switch (PrimitiveSize(type)) {
            case 1: return Widened<std::uint8_t>(bits);
            case 2: return Widened<std::uint16_t>(bits);
            case 4: return Widened<std::uint32_t>(bits);
            case 8: return Raw<8>(bits);
            default: return Fail("unsupported primitive type " + std::string(PrimitiveName(type)));
        }
    }
    // Read at its own width and zero-extended: a narrow copy into the wide value would make
    // the next load of it wait for the store.
    template <class Narrow>
    bool Widened(std::uint64_t& bits) {
        Narrow value;
        const bool ok = Raw<sizeof(Narrow)>(value);
        bits = value;
        return ok;
    }
    bool PrimitiveCode(PrimitiveType& out) {
        std::uint8_t code;
        if (!Byte(code)) return false;
        // The cast comes before the check because PrimitiveSize answers 0 for unknown codes as
        // well as for types not carried raw, so one test refuses both.
        out = static_cast<PrimitiveType>(code);
        if (PrimitiveSize(out) == 0) return Fail("unsupported primitive type code " + std::to_string(code));
        return true;
    }

    // --- Bookkeeping ----------------------------------------------------------------------
    bool Register(std::int32_t id, ObjectIndex index) {
        // Kept in the object so that later messages, such as the one about a cycle, can name it by
        // its stream id.
        graph_.objects[index].streamId = id;
        if (!ids_.Insert(id, index)) return Fail("object id " + std::to_string(id) + " appears twice");
        return true;
    }
    // Every slot of a class is paid for by at least one byte of its value; array entries may also
    // come from runs of nulls, which draw on the allowance.
    bool Reserve(std::uint64_t count) {
        // Two bounds apply: one on this request against the bytes left, one on all slots against
        // the whole input. With 1000 bytes, 200 left and an allowance of 50, a request for 260
        // fails the first (250); one for 240 fails the second if 900 slots exist, as 1140 exceeds
        // 1050.
        const std::uint64_t cap = data_.size() + limits_.nullAllowance;
        if (count > Remaining() + limits_.nullAllowance || graph_.slots.size() + count > cap) {
            return Fail(std::to_string(count) + " values are more than the file can hold");
        }
        return true;
    }
    bool Library(std::int32_t streamId, std::int32_t& index) {
        // A library must be declared before it is used: only records already read are known here,
        // with no second look at the end as for object references.
        const auto it = libraries_.find(streamId);
        if (it == libraries_.end()) return Fail("unknown library id " + std::to_string(streamId));
        index = it->second;
        return true;
    }

    // --- Records --------------------------------------------------------------------------
    bool ReadHeader() {
        std::uint8_t code;
        std::int32_t headerId, major, minor;
        if (!Byte(code)) return false;
        if (code != static_cast<std::uint8_t>(RecordType::SERIALIZED_STREAM_HEADER)) {
            return Fail("not an MS-NRBF stream: first byte is " + std::to_string(code));
        }
        // The root's id is only noted here; its object is looked up in Resolve, once every record
        // has been read. The header id has to be present but is not used.
        if (!Int32(rootId_) || !Int32(headerId) || !Int32(major) || !Int32(minor)) return false;
        if (major != 1 || minor != 0) {
            return Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        }
        return true;
    }

    bool ReadLibraryRecord() {
        std::int32_t id;
        std::string name;
        if (!Int32(id) || !String(name)) return false;
        // Stream ids of libraries are arbitrary numbers, so the graph gets its own dense index and
        // libraries_ translates.
        const std::int32_t index = graph_.AddLibrary(std::move(name));
        if (!libraries_.emplace(id, index).second)
            return Fail("library id " + std::to_string(id) + " appears twice");
        return true;
    }

    // The next record code, with any library records before it read on the way.
    bool NextCode(RecordType& out) {
        // A library record can stand in front of any record, even between the members of an
        // object, so every place that expects a record code reads it through here.
        for (;;) {
            std::uint8_t code;
            if (!Byte(code)) return false;
            if (code > static_cast<std::uint8_t>(RecordType::ARRAY_SINGLE_STRING)) {
                return Fail("unknown record type " + std::to_string(code) + " at byte " +
                            std::to_string(pos_ - 1));
            }
            // Safe to cast only after the range check above.
            out = static_cast<RecordType>(code);
            if (out != RecordType::BINARY_LIBRARY) return true;
            if (!ReadLibraryRecord()) return false;
        }
    }

    // Reads records until the end marker. Objects found at this level need no slot to hold them:
    // Register has put them in ids_, where references and the root id find them.
    bool ReadTopLevelRecords() {
        for (;;) {
            RecordType code;
            if (!NextCode(code)) return false;
            if (code == RecordType::MESSAGE_END) break;
            ObjectIndex ignored = 0;
            if (!IsObjectRecord(code)) {
                return Fail("unexpected record type " + std::to_string(static_cast<int>(code)) + " at byte " +
                            std::to_string(pos_ - 1));
            }
            if (!ReadObject(code, ignored)) return false;
        }
        // The end marker must be the last byte, so a stream with anything appended is refused.
        if (pos_ != data_.size())
            return Fail(std::to_string(Remaining()) + " bytes after the end of the message");
        return true;
    }

    static bool IsClassRecord(RecordType code) {
        // Relies on the class record codes being consecutive in RecordType.
        return code >= RecordType::CLASS_WITH_ID && code <= RecordType::CLASS_WITH_MEMBERS_AND_TYPES;
    }
    static bool IsArrayRecord(RecordType code) {
        return code == RecordType::BINARY_ARRAY || code == RecordType::ARRAY_SINGLE_PRIMITIVE ||
               code == RecordType::ARRAY_SINGLE_OBJECT || code == RecordType::ARRAY_SINGLE_STRING;
    }
    static bool IsObjectRecord(RecordType code) {
        return IsClassRecord(code) || IsArrayRecord(code) || code == RecordType::BINARY_OBJECT_STRING;
    }

    // The caller has read the code and made sure that it is an object record; whatever is neither
    // a class nor a string goes to ReadArray unchecked.
    bool ReadObject(RecordType code, ObjectIndex& out) {
        if (IsClassRecord(code)) return ReadClassObject(code, out);
        if (code == RecordType::BINARY_OBJECT_STRING) {
            std::int32_t id;
            std::string value;
            if (!Int32(id) || !String(value)) return false;
            out = graph_.NewString(std::move(value));
            return Register(id, out);
        }
        return ReadArray(code, out);
    }

    // The stream lists the type codes of all members first and their extra data after that, hence
    // two passes. For an INT32 and a STRING member the bytes are 00 01 and then 08 for the INT32.
    bool ReadMemberTypes(std::size_t count, std::vector<TypeInfo>& types) {
        types.resize(count);
        for (TypeInfo& type : types) {
            std::uint8_t code;
            if (!Byte(code)) return false;
            if (code > static_cast<std::uint8_t>(BinaryType::PRIMITIVE_ARRAY)) {
                return Fail("unknown member type " + std::to_string(code));
            }
            type.binaryType = static_cast<BinaryType>(code);
        }
        for (TypeInfo& type : types) {
            if (!ReadTypeExtra(type)) return false;
        }
        return true;
    }

    // Reads what follows a type code: a primitive code, a class name, or a class name and library
    // id. The remaining types have nothing further, so no byte may be consumed for them.
    bool ReadTypeExtra(TypeInfo& type) {
        switch (type.binaryType) {
            case BinaryType::PRIMITIVE:
            case BinaryType::PRIMITIVE_ARRAY: return PrimitiveCode(type.primitive);
            case BinaryType::SYSTEM_CLASS: return String(type.className);
            case BinaryType::CLASS: {
                std::int32_t libraryId;
                // The && chain keeps stream order: the name, then the library id, each read only
                // if the step before succeeded.
                return String(type.className) && Int32(libraryId) && Library(libraryId, type.library);
            }
            default: return true;
        }
    }

    // Gets the class layout first, by reference to an earlier record or from this one, then
    // creates the object and reads one value per member in declared order. The values carry no
    // names, so a wrong layout would misread everything after it.
    bool ReadClassObject(RecordType code, ObjectIndex& out) {
        std::int32_t id;
        std::uint32_t classIndex;
        if (code == RecordType::CLASS_WITH_ID) {
            std::int32_t metadataId;
            if (!Int32(id) || !Int32(metadataId)) return false;
            // The metadata id is the object id of an earlier record that spelled out its class;
            // several such ids may lead to the same layout.
            const std::uint32_t* layout = metadata_.Find(metadataId);
            if (layout == nullptr) {
                return Fail("class record " + std::to_string(id) + " refers to unknown class metadata " +
                            std::to_string(metadataId));
            }
            classIndex = *layout;
        } else {
            ClassInfo info;
            std::int32_t memberCount;
            if (!Int32(id) || !String(info.name) || !Length(memberCount, "member count")) return false;
            // Every name costs at least its length byte, so a larger count cannot be honest and is
            // refused before the resize.
            if (static_cast<std::size_t>(memberCount) > Remaining()) {
                return Fail("class " + info.name + " has more members than the file can hold");
            }
            info.memberNames.resize(static_cast<std::size_t>(memberCount));
            for (std::string& name : info.memberNames) {
                if (!String(name)) return false;
            }
            for (std::size_t i = 0; i < info.memberNames.size(); ++i) {
                for (std::size_t k = 0; k < i; ++k) {
                    if (info.memberNames[i] == info.memberNames[k]) {
                        return Fail("class " + info.name + " names member " + info.memberNames[i] + " twice");
                    }
                }
            }
            const bool withTypes = code == RecordType::CLASS_WITH_MEMBERS_AND_TYPES ||
                                   code == RecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES;
            if (withTypes && !ReadMemberTypes(info.memberNames.size(), info.memberTypes)) return false;
            const bool system = code == RecordType::SYSTEM_CLASS_WITH_MEMBERS ||
                                code == RecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES;
            if (!system) {
                std::int32_t libraryId;
                if (!Int32(libraryId) || !Library(libraryId, info.library)) return false;
            }
            // Built before info is moved into the graph below, which would leave its name
            // unspecified.
            const auto key = std::make_pair(info.name, info.library);
            if (withTypes) {
                classIndex = graph_.AddClass(std::move(info));
                // A later typed record of the same class replaces the earlier layout for records
                // without types. Objects already read keep the index of their own.
                typedClasses_[key] = classIndex;
            } else {
                // Without types only a layout already seen with types can be read.
                const auto it = typedClasses_.find(key);
                if (it == typedClasses_.end()) {
                    return Fail("class " + info.name + " comes without member types and was not seen before");
                }
                // Compares names and their order, as the values will be assigned by position.
                if (graph_.classes[it->second].memberNames != info.memberNames) {
                    return Fail("class " + info.name + " lists other members than before");
                }
                classIndex = it->second;
            }
            // Entered before the members are read, so a nested object of the same class can
            // already refer to this layout. Records that only refer to a layout add no entry of
            // their own.
            if (!metadata_.Insert(id, classIndex)) {
                return Fail("object id " + std::to_string(id) + " appears twice");
            }
        }
        // Asked from the graph, since info has been moved from or was never filled.
        const std::size_t memberCount = graph_.classes[classIndex].memberNames.size();
        if (!Reserve(memberCount)) return false;
        out = graph_.NewClassObject(classIndex);
        // Registered before its members, so a nested record that repeats this id is reported as a
        // duplicate.
        if (!Register(id, out)) return false;
        // An index rather than a pointer: nested objects append to slots while this one's members
        // are still being read, and the vector may move.
        const std::uint64_t first = graph_.objects[out].first;
        for (std::size_t i = 0; i < memberCount; ++i) {
            // Taken before reading: reading the value may add classes and so move the vector.
            const TypeInfo& declared = graph_.classes[classIndex].memberTypes[i];
            const BinaryType kind = declared.binaryType;
            const PrimitiveType primitive = declared.primitive;
            // The value is read into a local and stored afterwards, because a reference into slots
            // might dangle by the time the nested read returns.
            std::uint64_t slot;
            if (!ReadValue(kind, primitive, slot)) return false;
            graph_.slots[first + i] = slot;
        }
        return true;
    }

    // Reads the general form, with rank, lengths and element type, or one of the three short
    // forms, which are one-dimensional and imply much of that. Both end in the same element count
    // and element type, from which the contents are read.
    bool ReadArray(RecordType code, ObjectIndex& out) {
        std::int32_t id;
        std::array<std::int32_t, kMaxRank> lengthStore;
        std::span<std::int32_t> lengths;
        TypeInfo element;
        if (code == RecordType::BINARY_ARRAY) {
            std::uint8_t arrayType;
            std::int32_t rank;
            if (!Int32(id) || !Byte(arrayType) || !Int32(rank)) return false;
            if (arrayType > static_cast<std::uint8_t>(BinaryArrayType::RECTANGULAR_OFFSET)) {
                return Fail("unknown array type " + std::to_string(arrayType));
            }
            const auto layout = static_cast<BinaryArrayType>(arrayType);
            if (rank < 1 || rank > kMaxRank) return Fail("array of rank " + std::to_string(rank));
            const bool single = layout == BinaryArrayType::SINGLE || layout == BinaryArrayType::JAGGED ||
                                layout == BinaryArrayType::SINGLE_OFFSET ||
                                layout == BinaryArrayType::JAGGED_OFFSET;
            // Jagged arrays count as one-dimensional too, because their inner arrays are objects
            // of their own.
            if (single && rank != 1) return Fail("one-dimensional array of rank " + std::to_string(rank));
            lengths = std::span(lengthStore).first(static_cast<std::size_t>(rank));
            for (std::int32_t& length : lengths) {
                if (!Length(length, "array length")) return false;
            }
            // The layouts with offsets come last in the enumeration, and they alone store a lower
            // bound per dimension. The bounds are read to stay in step with the stream, but
            // ArrayShape has no place for them, so only zeros are accepted.
            if (layout >= BinaryArrayType::SINGLE_OFFSET) {
                for (std::int32_t i = 0; i < rank; ++i) {
                    std::int32_t bound;
                    if (!Int32(bound)) return false;
                    if (bound != 0) return Fail("array with lower bound " + std::to_string(bound));
                }
            }
            std::uint8_t elementCode;
            if (!Byte(elementCode)) return false;
            if (elementCode > static_cast<std::uint8_t>(BinaryType::PRIMITIVE_ARRAY)) {
                return Fail("unknown array element type " + std::to_string(elementCode));
            }
            element.binaryType = static_cast<BinaryType>(elementCode);
            if (!ReadTypeExtra(element)) return false;
        } else {
            lengths = std::span(lengthStore).first(1);
            if (!Int32(id) || !Length(lengths[0], "array length")) return false;
            if (code == RecordType::ARRAY_SINGLE_PRIMITIVE) {
                element.binaryType = BinaryType::PRIMITIVE;
                if (!PrimitiveCode(element.primitive)) return false;
            } else {
                element.binaryType =
                    code == RecordType::ARRAY_SINGLE_OBJECT ? BinaryType::OBJECT : BinaryType::STRING;
            }
        }
        // Checked after every factor, so the product cannot overflow: both sides are below 2^31
        // and the result stays below 2^62. Lengths 65536 and 65536 give 2^32 and are refused.
        std::uint64_t count = 1;
        for (std::int32_t length : lengths) {
            count *= static_cast<std::uint64_t>(length);
            if (count > static_cast<std::uint64_t>(INT32_MAX))
                return Fail("array has more than 2^31 elements");
        }
        if (element.binaryType == BinaryType::PRIMITIVE) {
            const std::size_t size = PrimitiveSize(element.primitive);
            // Primitive elements lie raw in the stream, so their exact size is known and must be
            // there before the copy. No slots are used, and Reserve is not asked.
            if (count * size > Remaining()) {
                return Fail("array of " + std::to_string(count) +
                            " elements is longer than the rest of the file");
            }
            const auto raw = data_.subspan(pos_, static_cast<std::size_t>(count * size));
            // One-dimensional arrays share a shape per type and length; those of higher rank get a
            // shape each.
            out = lengths.size() == 1
                      ? graph_.NewPrimitiveArray(vectorShapes_.Of(graph_, element.primitive, lengths[0]), raw)
                      : graph_.NewPrimitiveArray(element.primitive, {lengths.begin(), lengths.end()}, raw);
            pos_ += raw.size();
            return Register(id, out);
        }
        // Needed before the slots are made: a few bytes coding a long run of nulls could otherwise
        // ask for any amount of memory.
        if (!Reserve(count)) return false;
        out = graph_.NewObjectArray({lengths.begin(), lengths.end()}, element);
        if (!Register(id, out)) return false;
        const std::uint64_t first = graph_.objects[out].first;
        // There is no step in the loop header, as one record may fill one slot or, as a run of
        // nulls, many.
        for (std::uint64_t i = 0; i < count;) {
            RecordType elementRecord;
            if (!NextCode(elementRecord)) return false;
            if (elementRecord == RecordType::OBJECT_NULL_MULTIPLE_256 ||
                elementRecord == RecordType::OBJECT_NULL_MULTIPLE) {
                std::uint64_t nulls;
                if (elementRecord == RecordType::OBJECT_NULL_MULTIPLE_256) {
                    std::uint8_t n;
                    if (!Byte(n)) return false;
                    nulls = n;
                } else {
                    std::int32_t n;
                    if (!Length(n, "null count")) return false;
                    nulls = static_cast<std::uint64_t>(n);
                }
                // A run of zero is refused, and so is one past the end: with 10 elements and i at
                // 7, at most 3 nulls fit.
                if (nulls == 0 || nulls > count - i) return Fail("run of nulls does not fit its array");
                // Slots of a new object array start as null already.
                i += nulls;
                continue;
            }
            std::uint64_t slot;
            if (!ReadValueRecord(element.binaryType, elementRecord, slot)) return false;
            graph_.slots[first + i] = slot;
            ++i;
        }
        return true;
    }

    bool ReadValue(BinaryType kind, PrimitiveType primitive, std::uint64_t& slot) {
        // Primitive members have no record code in front of them; all other values start with one.
        if (kind == BinaryType::PRIMITIVE) return Primitive(primitive, slot);
        RecordType code;
        return NextCode(code) && ReadValueRecord(kind, code, slot);
    }

    // A value of a non-primitive type whose record code has been read.
    bool ReadValueRecord(BinaryType kind, RecordType code, std::uint64_t& slot) {
        // A slot declared as plain object takes any object, and is the only kind that takes a
        // boxed primitive.
        const bool anything = kind == BinaryType::OBJECT;
        const bool classLike = kind == BinaryType::CLASS || kind == BinaryType::SYSTEM_CLASS;
        const bool arrayLike = kind == BinaryType::OBJECT_ARRAY || kind == BinaryType::STRING_ARRAY ||
                               kind == BinaryType::PRIMITIVE_ARRAY;
        bool allowed = false;
        switch (code) {
            case RecordType::OBJECT_NULL: slot = kNullSlot; return true;
            case RecordType::MEMBER_REFERENCE: {
                std::int32_t id;
                if (!Int32(id)) return false;
                // The detour through an unsigned type stops a negative id from spreading its sign
                // into the upper bits: -1 becomes 0x100FFFFFFFF, with just the marker bit above
                // the low half.
                slot = kUnresolvedBit | static_cast<std::uint32_t>(id);
                return true;
            }
            case RecordType::MEMBER_PRIMITIVE_TYPED: {
                if (!anything) break;
                PrimitiveType primitive;
                std::uint64_t bits;
                if (!PrimitiveCode(primitive) || !Primitive(primitive, bits)) return false;
                // A boxed value has no id in the stream, so it is not registered and no reference
                // can lead to it.
                slot = graph_.NewBoxedPrimitive(primitive, bits);
                return true;
            }
            case RecordType::BINARY_OBJECT_STRING: allowed = anything || kind == BinaryType::STRING; break;
            default:
                // Codes that match neither line, such as the end marker or a run of nulls outside
                // an object array, leave allowed false and fail below.
                if (IsClassRecord(code)) allowed = anything || classLike;
                if (IsArrayRecord(code)) allowed = anything || classLike || arrayLike;
                break;
        }
        if (!allowed) {
            return Fail("record type " + std::to_string(static_cast<int>(code)) + " at byte " +
                        std::to_string(pos_ - 1) + " where a " + std::string(BinaryTypeName(kind)) +
                        " value is expected");
        }
        // Counts objects inside objects so that deep nesting ends in an error before it exhausts
        // the call stack. A failure may leave the count raised, which does no harm as parsing
        // stops there.
        if (++depth_ > limits_.maxDepth)
            return Fail("records nested deeper than " + std::to_string(limits_.maxDepth));
        ObjectIndex index = 0;
        const bool ok = ReadObject(code, index);
        --depth_;
        slot = index;
        return ok;
    }

    // --- After reading --------------------------------------------------------------------
    bool ResolveSlot(std::uint64_t& slot) {
        // Null is tested first because its all-ones pattern also has the marker bit set. A nested
        // object's index lacks that bit and stays as it is.
        if (slot == kNullSlot || (slot & kUnresolvedBit) == 0) return true;
        const auto id = static_cast<std::int32_t>(static_cast<std::uint32_t>(slot));
        const std::uint32_t* index = ids_.Find(id);
        if (index == nullptr)
            return Fail("reference to object " + std::to_string(id) + ", which is not in the file");
        slot = *index;
        return true;
    }

    // Turns stream ids into object indices once all objects are known. It must touch only slots of
    // reference types: a primitive such as a double may have the marker bit set by chance and
    // would be taken for a reference.
    bool Resolve() {
        referenceMembers_.resize(graph_.classes.size());
        for (std::size_t c = 0; c < graph_.classes.size(); ++c) {
            const ClassInfo& info = graph_.classes[c];
            for (std::uint32_t i = 0; i < info.memberTypes.size(); ++i) {
                if (IsReference(info.memberTypes[i])) referenceMembers_[c].push_back(i);
            }
        }
        for (const Object& object : graph_.objects) {
            if (object.kind == ObjectKind::CLASS) {
                for (const std::uint32_t i : referenceMembers_[object.info]) {
                    if (!ResolveSlot(graph_.slots[object.first + i])) return false;
                }
            } else if (object.kind == ObjectKind::OBJECT_ARRAY) {
                for (std::uint64_t i = 0; i < object.count; ++i) {
                    // Every entry qualifies without a look at the element type, since arrays of
                    // primitives keep their elements in bytes.
                    if (!ResolveSlot(graph_.slots[object.first + i])) return false;
                }
            }
        }
        // The root need not be the first object, so its id is looked up like any other reference.
        const std::uint32_t* root = ids_.Find(rootId_);
        if (root == nullptr) return Fail("root object " + std::to_string(rootId_) + " is not in the file");
        graph_.root = *root;
        return true;
    }

    // Slots of an object that may refer to others: every entry of an object array, and the
    // members of reference types of a class object (Resolve lists them per class).
    std::uint64_t ReferenceCount(const Object& object) const {
        if (object.kind == ObjectKind::OBJECT_ARRAY) return object.count;
        return object.kind == ObjectKind::CLASS ? referenceMembers_[object.info].size() : 0;
    }
    // The k-th reference of an object, with k below ReferenceCount. For a class whose members are
    // INT32, STRING, OBJECT the list is {1, 2}, so k = 0 reads slot 1.
    std::uint64_t Reference(const Object& object, std::uint64_t k) const {
        const std::uint64_t i = object.kind == ObjectKind::CLASS ? referenceMembers_[object.info][k] : k;
        return graph_.slots[object.first + i];
    }

    // Save records form trees; a reference back to an object on the current path would make
    // any reader of values loop, so it is refused here once for every caller.
    bool CheckForCycles() {
        // ON_PATH marks objects between the root and the current one; DONE marks those whose
        // references have all been followed. Only a link to an ON_PATH object closes a cycle, so
        // an object shared by two parents passes.
        enum : std::uint8_t { UNSEEN, ON_PATH, DONE };
        std::vector<std::uint8_t> state(graph_.objects.size(), UNSEEN);
        struct Frame {
            ObjectIndex object;
            std::uint64_t next;
        };
        // An explicit stack, because references can chain objects far deeper than the nesting
        // limit that held while reading. The walk starts at the root, so only objects reachable
        // from it are checked.
        std::vector<Frame> stack{{graph_.root, 0}};
        state[graph_.root] = ON_PATH;
        while (!stack.empty()) {
            Frame& frame = stack.back();
            const Object& object = graph_.objects[frame.object];
            if (frame.next >= ReferenceCount(object)) {
                state[frame.object] = DONE;
                stack.pop_back();
                continue;
            }
            // The position advances before any push: the push may move the stack and leave frame
            // dangling, and the parent has to resume at its next reference.
            const std::uint64_t slot = Reference(object, frame.next++);
            if (slot == kNullSlot) continue;
            const auto child = static_cast<ObjectIndex>(slot);
            if (state[child] == ON_PATH) {
                return Fail("reference cycle through object " +
                            std::to_string(graph_.objects[child].streamId));
            }
            if (state[child] != UNSEEN) continue;
            // An object that refers to nothing cannot close a cycle and needs no frame.
            if (ReferenceCount(graph_.objects[child]) == 0) {
                state[child] = DONE;
            } else {
                state[child] = ON_PATH;
                stack.push_back({child, 0});
            }
        }
        return true;
    }

    std::span<const std::uint8_t> data_;
    const ReadLimits& limits_;
    std::size_t pos_ = 0;
    // Objects currently open inside others; a top-level record starts at 0.
    int depth_ = 0;
    std::int32_t rootId_ = 0;
    Graph graph_;
    std::string error_;
    IdTable ids_;
    // Per class, the members of reference types, for resolving and the cycle check.
    std::vector<std::vector<std::uint32_t>> referenceMembers_;
    // Library id in the stream to index into Graph::libraries.
    std::unordered_map<std::int32_t, std::int32_t> libraries_;
    // Object id of a class record -> its layout, for ClassWithId.
    IdTable metadata_;
    // Lives as long as graph_ and serves it alone, as its kept shape indices require.
    VectorShapes vectorShapes_;
    // Layouts seen with member types, by class name and library, for records that omit types.
    std::map<std::pair<std::string, std::int32_t>, std::uint32_t> typedClasses_;
};

}  // namespace

// The parser exists for this call only. The graph owns copies of all strings and bytes, so the
// input may be released afterwards.
Result<Graph> Read(std::span<const std::uint8_t> data, const ReadLimits& limits) {
    return Parser(data, limits).Run();
}

// Reads a whole regular file or gives an error naming it; no partial data is returned. A file of
// exactly maxBytes is accepted, one byte more is not.
Result<std::vector<std::uint8_t>> ReadFileCapped(const std::filesystem::path& path, std::size_t maxBytes) {
    const std::string name = path.string();
    // Non-blocking, so a FIFO or a device at the path cannot stall the open; anything that is not
    // a regular file is refused before a byte is read.
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Error{"cannot open " + name + ": " + std::strerror(errno)};
    // Closes the descriptor on every way out below.
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // Asks about the open descriptor, not the path, so the answer concerns the very file that is
    // read even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) return Error{"cannot read " + name + ": " + std::strerror(errno)};
    if (S_ISDIR(info.st_mode)) return Error{name + " is a directory, not a file"};
    if (!S_ISREG(info.st_mode)) return Error{name + " is not a regular file"};
    auto tooLarge = [&] {
        return Error{name + " is larger than the limit of " + std::to_string(maxBytes) + " bytes"};
    };
    // A huge or sparse file is refused by its size alone; the cap on reading below still holds
    // for a file that grows while it is read.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();
    std::vector<std::uint8_t> data;
    constexpr std::size_t kChunk = 64 * 1024;
    while (data.size() <= maxBytes) {
        const std::size_t old = data.size();
        // Asks for up to one byte more than allowed, so that an oversized file shows itself: with
        // a limit of 10, an 11th byte ends the loop and trips the check after it.
        const std::size_t want = std::min(kChunk, maxBytes + 1 - old);
        data.resize(old + want);
        const ssize_t got = ::read(fd, data.data() + old, want);
        // A read broken off by a signal is tried again, after dropping the room made for it, which
        // would otherwise count as data.
        if (got < 0 && errno == EINTR) {
            data.resize(old);
            continue;
        }
        if (got < 0) return Error{"cannot read " + name + ": " + std::strerror(errno)};
        // A read may return less than asked, so the vector is cut back to what arrived; only a
        // count of zero means the end of the file.
        data.resize(old + static_cast<std::size_t>(got));
        if (got == 0) break;
    }
    if (data.size() > maxBytes) return tooLarge();
    return data;
}

}  // namespace nrbf
