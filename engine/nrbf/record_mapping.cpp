/*
 * Converts an optional list of ints to and from a List<int> class record in the graph, and
 * supplies the type and decoder helpers this needs. Encoding adds the backing array and the list
 * object to the builder's graph and returns a slot value. Decoding takes such a slot, checks the
 * record's kind, class name and member layout, and only then reads the array and cuts it to the
 * stored size. Failures pass through Fail, which keeps the first message, while the false result
 * travels back up through the callers.
 */
#include "engine/nrbf/record_mapping.h"

#include <algorithm>

namespace nrbf {

// Feeds error messages. The return after the switch is reached only by a value that none of the
// cases names.
std::string DescribeType(const TypeInfo& type) {
    switch (type.binaryType) {
        case BinaryType::PRIMITIVE: return std::string(PrimitiveName(type.primitive));
        case BinaryType::PRIMITIVE_ARRAY: return std::string(PrimitiveName(type.primitive)) + "[]";
        case BinaryType::SYSTEM_CLASS:
        case BinaryType::CLASS: return type.className;
        case BinaryType::STRING: return "string";
        case BinaryType::OBJECT: return "object";
        case BinaryType::OBJECT_ARRAY: return "object[]";
        case BinaryType::STRING_ARRAY: return "string[]";
    }
    return "unknown";
}

// The arguments are not interchangeable: the prefix match for the int list applies only when the
// exact name is on the expected side. Library is not compared, and for strings, objects and arrays
// of either an equal binary type is enough.
bool SameMemberType(const TypeInfo& expected, const TypeInfo& stream) {
    if (expected.binaryType != stream.binaryType) return false;
    switch (expected.binaryType) {
        case BinaryType::PRIMITIVE:
        case BinaryType::PRIMITIVE_ARRAY: return expected.primitive == stream.primitive;
        case BinaryType::SYSTEM_CLASS:
            // The list's name carries the name of the library of int, which differs between runtimes.
            if (expected.className == kListOfIntName) return stream.className.starts_with(kListOfIntPrefix);
            return expected.className == stream.className;
        case BinaryType::CLASS: return expected.className == stream.className;
        default: return true;
    }
}

// Made on the first call and reused afterwards, so empty lists encoded through one builder point
// at the same array object.
ObjectIndex GraphBuilder::SharedEmptyIntArray() {
    if (!emptyIntArray_) emptyIntArray_ = graph_.NewPrimitiveArray(PrimitiveType::INT32, {0}, {});
    return *emptyIntArray_;
}

// A non-empty error_ doubles as the failed flag, so later calls cannot overwrite the first cause.
// The path is put in front of the reason: member a, index 2, member b gives "a[2].b: reason", and
// a non-negative j turns the index into "[2,3]". The result is false in every case, which lets
// callers return the call directly.
bool GraphDecoder::Fail(std::string_view reason) {
    if (!error_.empty()) return false;
    for (const Segment& segment : path_) {
        if (segment.member != nullptr) {
            if (!error_.empty()) error_ += '.';
            error_ += segment.member;
        } else {
            error_ += '[' + std::to_string(segment.i);
            if (segment.j >= 0) error_ += ',' + std::to_string(segment.j);
            error_ += ']';
        }
    }
    if (!error_.empty()) error_ += ": ";
    error_ += reason;
    return false;
}

bool GraphDecoder::ClaimedTwice(const Object& object) {
    return Fail("object " + std::to_string(object.streamId) + " is referenced more than once");
}

bool GraphDecoder::Spend(std::uint64_t count, std::size_t size, const char* unit) {
    // count is at most 2^31 and size a few hundred bytes, so the product cannot wrap.
    const std::uint64_t bytes = count * size;
    // Comparing with the remainder avoids a sum that could wrap, but relies on spent_ never
    // exceeding the maximum. With a budget of 100 and 60 spent, a charge of 50 is refused because
    // 50 > 40, and spent_ stays at 60.
    if (bytes > options_.maxDecodedBytes - spent_) {
        return Fail(std::to_string(count) + " " + unit + " would take the record past the decode budget of " +
                    std::to_string(options_.maxDecodedBytes) + " bytes");
    }
    spent_ += bytes;
    return true;
}

void GraphDecoder::DerefFailed(std::uint64_t slot, std::string_view expected) {
    // Null must be handled first, since below this point the slot is used as an index into the
    // objects.
    if (slot == kNullSlot) {
        Fail("null where " + std::string(expected) + " is expected");
        return;
    }
    // Indexed by the numeric value of ObjectKind, so the order here must follow that enumeration.
    static constexpr const char* kKinds[] = {"a class record", "a string", "a primitive array",
                                             "an object array", "a boxed primitive"};
    const Object& object = graph_.objects[static_cast<ObjectIndex>(slot)];
    Fail(std::string(kKinds[static_cast<int>(object.kind)]) + " where " + std::string(expected) +
         " is expected");
}

std::uint64_t Mapping<std::optional<IntList>>::Encode(GraphBuilder& builder,
                                                      const std::optional<IntList>& value) {
    // An absent list becomes a null slot, whereas a present but empty one still gets a list object
    // of its own.
    if (!value) return kNullSlot;
    const std::uint32_t classIndex = builder.ClassNamed(kListOfIntName, [] {
        ClassInfo info;
        info.name = std::string(kListOfIntName);
        info.library = kSystemLibrary;
        // This order fixes the slot order written at the end of the function, and memberTypes must
        // run parallel to it.
        info.memberNames = {"_items", "_size", "_version"};
        const TypeInfo int32{BinaryType::PRIMITIVE, PrimitiveType::INT32, {}, kSystemLibrary};
        info.memberTypes = {
            {BinaryType::PRIMITIVE_ARRAY, PrimitiveType::INT32, {}, kSystemLibrary}, int32, int32};
        return info;
    });
    // Laid out as a list filled by Add() from empty: capacity 4, then doubling; one version step per Add.
    const std::vector<std::int32_t>& values = value->values;
    ObjectIndex items;
    if (values.empty()) {
        items = builder.SharedEmptyIntArray();
    } else {
        std::vector<std::int32_t> padded = values;
        // Two values are padded to 4 entries and five to 8, with zeros in the unused tail.
        padded.resize(std::max<std::size_t>(4, std::bit_ceil(values.size())), 0);
        std::vector<std::uint8_t> scratch;
        items = builder.AddVector(PrimitiveType::INT32, detail::RawBytes(padded, scratch));
    }
    const ObjectIndex list = builder.Target().NewClassObject(classIndex);
    const std::uint64_t first = builder.Target().objects[list].first;
    builder.Target().slots[first] = items;
    // Size is the number of real values, not the padded length: five values give an 8-entry array
    // with _size 5 and _version 5.
    builder.Target().slots[first + 1] = ToBits(static_cast<std::int32_t>(values.size()));
    builder.Target().slots[first + 2] = ToBits(static_cast<std::int32_t>(values.size()));
    return list;
}

// On failure out keeps its previous value, as it is assigned only for a null slot or after the
// last check.
bool Mapping<std::optional<IntList>>::Decode(GraphDecoder& decoder, std::uint64_t slot,
                                             std::optional<IntList>& out) {
    if (slot == kNullSlot) {
        out.reset();
        return true;
    }
    const Object* object = decoder.Deref(slot, ObjectKind::CLASS, "a List<int>");
    if (object == nullptr) return false;
    const ClassInfo& info = decoder.Source().ClassOf(*object);
    if (!info.name.starts_with(kListOfIntPrefix)) {
        return decoder.Fail("record of class " + info.name + " where a List<int> is expected");
    }
    // Claimed only after kind and class name fit, so a wrong record is reported as such first.
    if (!decoder.Claim(static_cast<ObjectIndex>(slot))) return false;
    const TypeInfo int32{BinaryType::PRIMITIVE, PrimitiveType::INT32, {}, kSystemLibrary};
    const TypeInfo int32Array{BinaryType::PRIMITIVE_ARRAY, PrimitiveType::INT32, {}, kSystemLibrary};
    // Positions are looked up by name because the stream's class may declare its members in
    // another order. For _version only its presence counts; its value is not read.
    std::optional<std::size_t> items, size;
    bool version = false;
    for (std::size_t k = 0; k < info.memberNames.size(); ++k) {
        const std::string& name = info.memberNames[k];
        const TypeInfo& type = info.memberTypes[k];
        if (name == "_items" && SameMemberType(int32Array, type)) {
            items = k;
        } else if (name == "_size" && SameMemberType(int32, type)) {
            size = k;
        } else if (name == "_version" && SameMemberType(int32, type)) {
            version = true;
        } else {
            // Also reached by a known name with the wrong type, which is why the message includes
            // the type.
            return decoder.Fail("List<int> has an unexpected member " + name + " of type " +
                                DescribeType(type));
        }
    }
    if (!items || !size || !version) return decoder.Fail("List<int> lacks _items, _size or _version");
    std::vector<std::int32_t> entries;
    {
        // Limited to this block so that the size error further down is reported against the list,
        // not its _items.
        GraphDecoder::Scope at(decoder, "_items");
        const ArrayShape* shape = nullptr;
        if (!detail::DecodePrimitiveArray(decoder, decoder.Source().Slot(*object, *items), 1, entries,
                                          shape)) {
            return false;
        }
    }
    const auto count = FromBits<std::int32_t>(decoder.Source().Slot(*object, *size));
    if (count < 0 || static_cast<std::size_t>(count) > entries.size()) {
        return decoder.Fail("List<int> of size " + std::to_string(count) + " holds " +
                            std::to_string(entries.size()) + " entries");
    }
    // Can only shrink, given the check above: 8 entries with a size of 5 keep the first five,
    // dropping the spare capacity.
    entries.resize(static_cast<std::size_t>(count));
    out.emplace();
    out->values = std::move(entries);
    return true;
}

}  // namespace nrbf
