/*
 * Appends to the flat vectors of a Graph and returns the position of what was added, which is how
 * the parts refer to each other. An Object is a small header: info points to its class, shape or
 * string, and first and count mark its range in slots or bytes. Nothing is removed or moved to
 * another position, so indices stay good while the vectors grow. The name functions only serve
 * texts such as error messages.
 */
#include "engine/nrbf/graph.h"

#include <cassert>
#include <utility>

namespace nrbf {

std::string_view PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::BOOLEAN: return "Boolean";
        case PrimitiveType::BYTE: return "Byte";
        case PrimitiveType::CHAR: return "Char";
        case PrimitiveType::DECIMAL: return "Decimal";
        case PrimitiveType::DOUBLE: return "Double";
        case PrimitiveType::INT16: return "Int16";
        case PrimitiveType::INT32: return "Int32";
        case PrimitiveType::INT64: return "Int64";
        case PrimitiveType::SBYTE: return "SByte";
        case PrimitiveType::SINGLE: return "Single";
        case PrimitiveType::TIME_SPAN: return "TimeSpan";
        case PrimitiveType::DATE_TIME: return "DateTime";
        case PrimitiveType::UINT16: return "UInt16";
        case PrimitiveType::UINT32: return "UInt32";
        case PrimitiveType::UINT64: return "UInt64";
        case PrimitiveType::NULL_TYPE: return "Null";
        case PrimitiveType::STRING: return "String";
        // Reached for codes outside the enumeration too, since a raw byte can be cast to this
        // type.
        default: return "unknown";
    }
}

std::string_view BinaryTypeName(BinaryType type) {
    switch (type) {
        case BinaryType::PRIMITIVE: return "primitive";
        case BinaryType::STRING: return "string";
        case BinaryType::OBJECT: return "object";
        case BinaryType::SYSTEM_CLASS: return "system class";
        case BinaryType::CLASS: return "class";
        case BinaryType::OBJECT_ARRAY: return "object array";
        case BinaryType::STRING_ARRAY: return "string array";
        case BinaryType::PRIMITIVE_ARRAY: return "primitive array";
    }
    return "unknown";
}

std::int32_t Graph::AddLibrary(std::string name) {
    libraries.push_back(std::move(name));
    return static_cast<std::int32_t>(libraries.size() - 1);
}

std::uint32_t Graph::AddClass(ClassInfo info) {
    // Names and types are parallel lists: member i has name i and type i.
    assert(info.memberNames.size() == info.memberTypes.size());
    classes.push_back(std::move(info));
    return static_cast<std::uint32_t>(classes.size() - 1);
}

ObjectIndex Graph::NewString(std::string value) {
    Object object;
    object.kind = ObjectKind::STRING;
    // The index is taken before the push, when the size is still the position the new string will
    // get.
    object.info = static_cast<std::uint32_t>(strings.size());
    strings.push_back(std::move(value));
    objects.push_back(object);
    return static_cast<ObjectIndex>(objects.size() - 1);
}

ObjectIndex Graph::NewPrimitiveArray(PrimitiveType type, std::vector<std::int32_t> lengths,
                                     std::span<const std::uint8_t> raw) {
    TypeInfo element;
    element.binaryType = BinaryType::PRIMITIVE;
    element.primitive = type;
    return NewPrimitiveArray(AddShape(ArrayShape{std::move(lengths), std::move(element)}), raw);
}

// The raw bytes must not be a view into this graph's own bytes, because the insert below may move
// that vector.
ObjectIndex Graph::NewPrimitiveArray(std::uint32_t shape, std::span<const std::uint8_t> raw) {
    const PrimitiveType type = arrays[shape].elementType.primitive;
    assert(arrays[shape].elementType.binaryType == BinaryType::PRIMITIVE && PrimitiveSize(type) != 0 &&
           raw.size() % PrimitiveSize(type) == 0);
    Object object;
    object.kind = ObjectKind::PRIMITIVE_ARRAY;
    object.primitive = type;
    object.info = shape;
    object.first = bytes.size();
    // Counted in elements, not bytes: 12 raw bytes of SINGLE give 3.
    object.count = raw.size() / PrimitiveSize(type);
    bytes.insert(bytes.end(), raw.begin(), raw.end());
    objects.push_back(object);
    return static_cast<ObjectIndex>(objects.size() - 1);
}

std::uint32_t Graph::AddShape(ArrayShape shape) {
    arrays.push_back(std::move(shape));
    return static_cast<std::uint32_t>(arrays.size() - 1);
}

ObjectIndex Graph::NewObjectArray(std::vector<std::int32_t> lengths, TypeInfo elementType) {
    std::uint64_t count = 1;
    // Lengths must not be negative, as the cast would make them huge. {2, 3} gives 6 slots; a zero
    // length gives an empty array.
    for (std::int32_t length : lengths) count *= static_cast<std::uint64_t>(length);
    Object object;
    object.kind = ObjectKind::OBJECT_ARRAY;
    object.info = AddShape(ArrayShape{std::move(lengths), std::move(elementType)});
    object.first = slots.size();
    object.count = count;
    slots.resize(slots.size() + count, kNullSlot);
    objects.push_back(object);
    return static_cast<ObjectIndex>(objects.size() - 1);
}

ObjectIndex Graph::NewBoxedPrimitive(PrimitiveType type, std::uint64_t bits) {
    Object object;
    object.kind = ObjectKind::BOXED_PRIMITIVE;
    object.primitive = type;
    // The value sits in the header itself, so a boxed primitive takes no slot and no bytes.
    object.first = bits;
    objects.push_back(object);
    return static_cast<ObjectIndex>(objects.size() - 1);
}

// Returns the shape kept for this type and length, or adds one to the graph. The kept indices
// belong to the graph they were made in, so one VectorShapes must serve one graph only.
std::uint32_t VectorShapes::Of(Graph& graph, PrimitiveType type, std::int32_t length) {
    for (std::size_t i = 0; i < count_; ++i) {
        if (kept_[i].type == type && kept_[i].length == length) return kept_[i].shape;
    }
    TypeInfo element;
    element.binaryType = BinaryType::PRIMITIVE;
    element.primitive = type;
    const std::uint32_t shape = graph.AddShape(ArrayShape{{length}, std::move(element)});
    // Once 16 shapes are kept, a further one is still added to the graph but not remembered, so
    // the next array like it gets another.
    if (count_ < kKept) kept_[count_++] = {type, length, shape};
    return shape;
}

}  // namespace nrbf
