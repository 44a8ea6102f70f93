#pragma once
// The object model of an MS-NRBF stream: class layouts, objects and their member values.
// The reader fills a Graph from bytes; the writer turns a Graph into the bytes .NET's
// BinaryFormatter would write for the same objects. Objects refer to each other by index.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nrbf {

enum class BinaryType : std::uint8_t {
    PRIMITIVE = 0,
    STRING = 1,
    OBJECT = 2,
    SYSTEM_CLASS = 3,
    CLASS = 4,
    OBJECT_ARRAY = 5,
    STRING_ARRAY = 6,
    PRIMITIVE_ARRAY = 7,
};

enum class PrimitiveType : std::uint8_t {
    NONE = 0,
    BOOLEAN = 1,
    BYTE = 2,
    CHAR = 3,
    DECIMAL = 5,
    DOUBLE = 6,
    INT16 = 7,
    INT32 = 8,
    INT64 = 9,
    SBYTE = 10,
    SINGLE = 11,
    TIME_SPAN = 12,
    DATE_TIME = 13,
    UINT16 = 14,
    UINT32 = 15,
    UINT64 = 16,
    NULL_TYPE = 17,
    STRING = 18,
};

// Bytes of one raw value; 0 for the types this serialiser does not carry raw (Char, Decimal,
// Null, String and unknown codes). Inline: the reader and writer ask it for every value.
constexpr std::size_t PrimitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::BOOLEAN:
        case PrimitiveType::BYTE:
        case PrimitiveType::SBYTE: return 1;
        case PrimitiveType::INT16:
        case PrimitiveType::UINT16: return 2;
        case PrimitiveType::INT32:
        case PrimitiveType::UINT32:
        case PrimitiveType::SINGLE: return 4;
        case PrimitiveType::INT64:
        case PrimitiveType::UINT64:
        case PrimitiveType::DOUBLE:
        case PrimitiveType::TIME_SPAN:
        case PrimitiveType::DATE_TIME: return 8;
        default: return 0;
    }
}
std::string_view PrimitiveName(PrimitiveType type);
std::string_view BinaryTypeName(BinaryType type);

using ObjectIndex = std::uint32_t;
// A reference-typed slot holding no object.
inline constexpr std::uint64_t kNullSlot = ~std::uint64_t{0};
// The library index of classes from the system library (mscorlib), which has no library record.
inline constexpr std::int32_t kSystemLibrary = -1;

// The declared type of a member or of an array's elements.
struct TypeInfo {
    BinaryType binaryType = BinaryType::OBJECT;
    // For PRIMITIVE and PRIMITIVE_ARRAY.
    PrimitiveType primitive = PrimitiveType::NONE;
    // For SYSTEM_CLASS and CLASS.
    std::string className;
    // For CLASS: index into Graph::libraries.
    std::int32_t library = kSystemLibrary;

    bool operator==(const TypeInfo&) const = default;
};

struct ClassInfo {
    std::string name;
    std::int32_t library = kSystemLibrary;
    std::vector<std::string> memberNames;
    std::vector<TypeInfo> memberTypes;
    // Written inline where it is used (enumerations and structs), never referenced.
    bool valueType = false;
};

struct ArrayShape {
    std::vector<std::int32_t> lengths;
    TypeInfo elementType;
};

enum class ObjectKind : std::uint8_t { CLASS, STRING, PRIMITIVE_ARRAY, OBJECT_ARRAY, BOXED_PRIMITIVE };

// Slots hold member values and array elements, 8 bytes each. What a slot means follows from its
// declared type: a primitive's bits (zero-extended), or for every other type an object index
// or kNullSlot.
struct Object {
    ObjectKind kind = ObjectKind::CLASS;
    // Element type of a PRIMITIVE_ARRAY; type of a BOXED_PRIMITIVE.
    PrimitiveType primitive = PrimitiveType::NONE;
    // CLASS: index into Graph::classes. Arrays: index into Graph::arrays. STRING: into strings.
    std::uint32_t info = 0;
    // The id the object had in the stream (reader only; the writer assigns its own).
    std::int32_t streamId = 0;
    // CLASS, OBJECT_ARRAY: first slot. PRIMITIVE_ARRAY: first byte in Graph::bytes.
    // BOXED_PRIMITIVE: the value's bits.
    std::uint64_t first = 0;
    // CLASS, OBJECT_ARRAY: number of slots. PRIMITIVE_ARRAY: number of elements.
    std::uint64_t count = 0;
};

class Graph {
public:
    std::vector<std::string> libraries;
    std::vector<ClassInfo> classes;
    // Arrays may share a shape: the reader and the builder give one-dimensional primitive arrays
    // of one type and length the same (VectorShapes), so changing such a shape changes them all.
    std::vector<ArrayShape> arrays;
    std::vector<std::string> strings;
    std::vector<Object> objects;
    std::vector<std::uint64_t> slots;
    std::vector<std::uint8_t> bytes;
    ObjectIndex root = 0;

    // --- Building (the writer side) -----------------------------------------------------
    std::int32_t AddLibrary(std::string name);
    std::uint32_t AddClass(ClassInfo info);
    // A class object with one zeroed slot per member of its class. Inline: readers and builders
    // make one per record and per enumeration value.
    ObjectIndex NewClassObject(std::uint32_t classIndex) {
        Object object;
        object.kind = ObjectKind::CLASS;
        object.info = classIndex;
        object.first = slots.size();
        object.count = classes[classIndex].memberNames.size();
        slots.resize(slots.size() + object.count, 0);
        objects.push_back(object);
        return static_cast<ObjectIndex>(objects.size() - 1);
    }
    ObjectIndex NewString(std::string value);
    // Elements in row-major order (last index fastest), raw little-endian.
    ObjectIndex NewPrimitiveArray(PrimitiveType type, std::vector<std::int32_t> lengths,
                                  std::span<const std::uint8_t> raw);
    // The same for a shape already in arrays (of primitive elements), which any number of arrays
    // may share.
    ObjectIndex NewPrimitiveArray(std::uint32_t shape, std::span<const std::uint8_t> raw);
    std::uint32_t AddShape(ArrayShape shape);
    // Slots start as null.
    ObjectIndex NewObjectArray(std::vector<std::int32_t> lengths, TypeInfo elementType);
    ObjectIndex NewBoxedPrimitive(PrimitiveType type, std::uint64_t bits);

    // --- Reading ------------------------------------------------------------------------
    const ClassInfo& ClassOf(const Object& object) const { return classes[object.info]; }
    const ArrayShape& ShapeOf(const Object& object) const { return arrays[object.info]; }
    std::uint64_t Slot(const Object& object, std::size_t i) const { return slots[object.first + i]; }
    std::span<const std::uint8_t> RawElements(const Object& object) const {
        return {bytes.data() + object.first,
                static_cast<std::size_t>(object.count * PrimitiveSize(object.primitive))};
    }
};

// The shapes of one-dimensional primitive arrays, one per element type and length, for the
// builder and the reader: the thousands of float[3] and float[2] of a save share two. Only the
// first few distinct shapes are remembered, which bounds the search whatever a stream holds;
// arrays of any other get a shape of their own.
class VectorShapes {
public:
    std::uint32_t Of(Graph& graph, PrimitiveType type, std::int32_t length);

private:
    struct Kept {
        PrimitiveType type = PrimitiveType::NONE;
        std::int32_t length = 0;
        std::uint32_t shape = 0;
    };
    static constexpr std::size_t kKept = 16;
    std::array<Kept, kKept> kept_{};
    std::size_t count_ = 0;
};

}  // namespace nrbf
