#pragma once
// Maps plain C++ record structs to and from a Graph, laid out as BinaryFormatter lays out C#
// classes of the same names and fields.
//
// A record type R takes part by specialising RecordTraits<R> with its stream class name and a
// Members(self, visit) function that calls visit("field", self.field) for every field in
// declaration order. An int enumeration E specialises EnumTraits<E> with its nested stream name
// ("Outer+Inner") and its number of values. Supported field types:
//   bool, std::int32_t, std::int64_t, float, double, std::string     (T)
//   std::optional<std::vector<T>> for T bool/int/long/float/double   (T[])
//   std::optional<Grid<T>> for T primitive, an enumeration or std::optional<Record>   (T[,])
//   std::optional<std::vector<std::optional<Record>>>               (Record[])
//   std::optional<IntList>                                           (List<int>)
//   an enumeration                                                   (written inline, value__)
// Absent arrays and records are std::nullopt (C#'s null).
#include <algorithm>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/nrbf/graph.h"
#include "engine/nrbf/record_types.h"
#include "engine/nrbf/result.h"

namespace nrbf {

template <class T>
struct RecordTraits;
template <class T>
struct EnumTraits;

template <class T>
concept Record = requires {
    { RecordTraits<T>::kClassName } -> std::convertible_to<std::string_view>;
};
template <class T>
concept Enumeration = std::is_enum_v<T> && requires {
    { EnumTraits<T>::kClassName } -> std::convertible_to<std::string_view>;
    { EnumTraits<T>::kCount } -> std::convertible_to<int>;
};
template <class T>
concept Primitive = std::same_as<T, bool> || std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t> ||
    std::same_as<T, float> || std::same_as<T, double>;

inline constexpr std::string_view kListOfIntPrefix = "System.Collections.Generic.List`1[[System.Int32,";
inline constexpr std::string_view kListOfIntName =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

template <Primitive T>
constexpr PrimitiveType PrimitiveOf() {
    if constexpr (std::same_as<T, bool>) return PrimitiveType::BOOLEAN;
    if constexpr (std::same_as<T, std::int32_t>) return PrimitiveType::INT32;
    if constexpr (std::same_as<T, std::int64_t>) return PrimitiveType::INT64;
    if constexpr (std::same_as<T, float>) return PrimitiveType::SINGLE;
    if constexpr (std::same_as<T, double>) return PrimitiveType::DOUBLE;
}

template <Primitive T>
std::uint64_t ToBits(T value) {
    std::uint64_t bits = 0;
    if constexpr (std::same_as<T, bool>) {
        bits = value ? 1 : 0;
    } else {
        std::memcpy(&bits, &value, sizeof(T));
    }
    return bits;
}

// The graph keeps a Boolean's byte as the stream has it; any byte but 0 is true, as .NET reads it.
template <Primitive T>
T FromBits(std::uint64_t bits) {
    if constexpr (std::same_as<T, bool>) {
        return bits != 0;
    } else {
        T value;
        std::memcpy(&value, &bits, sizeof(T));
        return value;
    }
}

// How a field type is declared, written and read. Specialised below for every supported type.
template <class T>
struct Mapping;

// Human-readable type for error lines: "Int32", "Single[]", "CloudCell[,]", "string".
std::string DescribeType(const TypeInfo& type);

// At least what building a record adds to a graph's objects, slots and bytes; counted first so
// that each of them is allocated once.
struct GraphSize {
    std::size_t objects = 0;
    std::size_t slots = 0;
    std::size_t bytes = 0;
};

namespace detail {
// One address per type, to find the class of a record or enumeration type without its name.
template <class T>
struct TypeKey {
    static constexpr char kKey = 0;
};
}  // namespace detail

class GraphBuilder {
public:
    explicit GraphBuilder(std::string libraryName) : library_(graph_.AddLibrary(std::move(libraryName))) {}

    std::int32_t Library() const { return library_; }
    Graph& Target() { return graph_; }

    template <Record R>
    ObjectIndex AddRecord(const R& record);
    template <Enumeration E>
    ObjectIndex AddEnum(E value);
    // .NET lists start with one shared empty array, so every empty list in a stream refers to it.
    ObjectIndex SharedEmptyIntArray();
    // A one-dimensional array of raw little-endian elements; arrays of one type and length share
    // their shape.
    ObjectIndex AddVector(PrimitiveType type, std::span<const std::uint8_t> raw) {
        const auto length = static_cast<std::int32_t>(raw.size() / PrimitiveSize(type));
        return graph_.NewPrimitiveArray(vectorShapes_.Of(graph_, type, length), raw);
    }

    template <Record R>
    static void Count(GraphSize& size, const R& record);

    template <Record R>
    Graph Finish(const R& root) && {
        GraphSize size;
        Count(size, root);
        graph_.objects.reserve(graph_.objects.size() + size.objects);
        graph_.slots.reserve(graph_.slots.size() + size.slots);
        graph_.bytes.reserve(graph_.bytes.size() + size.bytes);
        graph_.root = AddRecord(root);
        return std::move(graph_);
    }

    // The class of the given name, made with make() the first time it is asked for. The name
    // must outlive the builder (the traits' constant names do).
    template <class Make>
    std::uint32_t ClassNamed(std::string_view name, Make&& make) {
        const auto it = classes_.find(name);
        if (it != classes_.end()) return it->second;
        const std::uint32_t index = graph_.AddClass(make());
        classes_.emplace(name, index);
        return index;
    }
    // The same for the class of a record or enumeration type T, found by type after the first
    // time; two types of one stream name still share the class.
    template <class T, class Make>
    std::uint32_t ClassOfType(std::string_view name, Make&& make) {
        const void* key = &detail::TypeKey<T>::kKey;
        for (const auto& [type, index] : typeClasses_) {
            if (type == key) return index;
        }
        const std::uint32_t index = ClassNamed(name, std::forward<Make>(make));
        typeClasses_.emplace_back(key, index);
        return index;
    }

private:
    Graph graph_;
    std::int32_t library_;
    std::unordered_map<std::string_view, std::uint32_t> classes_;
    // A record holds a handful of types, so a short list beats hashing a name per record.
    std::vector<std::pair<const void*, std::uint32_t>> typeClasses_;
    VectorShapes vectorShapes_;
    std::optional<ObjectIndex> emptyIntArray_;
};

struct DecodeOptions {
    // Level saves hold positions, timers and speeds only; a NaN or infinity there is corruption.
    bool requireFiniteFloats = false;
    // Bytes the decoded record may take in arrays, grids and strings together. Runs of nulls and
    // shared strings cost the stream a few bytes each but the record a whole element or a whole
    // copy, so without this a small file could ask for gigabytes.
    std::size_t maxDecodedBytes = kMaxDecodedBytes;
};

class GraphDecoder {
public:
    GraphDecoder(const Graph& graph, DecodeOptions options)
        : graph_(graph),
          options_(options),
          claimed_(graph.objects.size(), false),
          fits_(graph.classes.size()) {}

    // The graph's root as a record of type R, or the first thing wrong with it.
    template <Record R>
    Result<R> DecodeRoot();

    // --- For Mapping specialisations ----------------------------------------------------
    const Graph& Source() const { return graph_; }
    const DecodeOptions& Options() const { return options_; }
    // Records false and remembers the first failure, prefixed with where it happened.
    bool Fail(std::string_view reason);
    // Every object but a string or an empty array is read through one reference only: save
    // records are trees, and a shared object could otherwise multiply what is built from it.
    bool Claim(ObjectIndex index) {
        const Object& object = graph_.objects[index];
        if (object.kind == ObjectKind::STRING) return true;
        const bool emptyArray =
            (object.kind == ObjectKind::PRIMITIVE_ARRAY || object.kind == ObjectKind::OBJECT_ARRAY) &&
            object.count == 0;
        if (emptyArray) return true;
        if (claimed_[index]) return ClaimedTwice(object);
        claimed_[index] = true;
        return true;
    }
    // The object a reference slot points at, which must be of the given kind.
    const Object* Deref(std::uint64_t slot, ObjectKind kind, std::string_view expected) {
        if (slot == kNullSlot || graph_.objects[static_cast<ObjectIndex>(slot)].kind != kind) {
            DerefFailed(slot, expected);
            return nullptr;
        }
        return &graph_.objects[static_cast<ObjectIndex>(slot)];
    }
    // Draws count values of the given size from the decode budget, before they are allocated.
    // unit names the values in the error line ("entries", "string bytes").
    bool Spend(std::uint64_t count, std::size_t size, const char* unit);

    template <Record R>
    bool DecodeRecord(std::uint64_t slot, R& out);
    template <Enumeration E>
    bool DecodeEnum(std::uint64_t slot, E& out);

    // Path of the value being read, for error lines: "SerializedLevelData.bugSaveLoadArray[3].coordinates".
    // A loop over members or entries keeps one scope and moves it with Set.
    struct Scope {
        Scope(GraphDecoder& decoder, const char* member) : decoder_(decoder), at_(decoder.path_.size()) {
            decoder_.path_.push_back({member, -1, -1});
        }
        Scope(GraphDecoder& decoder, std::int64_t i, std::int64_t j = -1)
            : decoder_(decoder), at_(decoder.path_.size()) {
            decoder_.path_.push_back({nullptr, i, j});
        }
        ~Scope() { decoder_.path_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

        void Set(const char* member) { decoder_.path_[at_] = {member, -1, -1}; }
        void Set(std::int64_t i, std::int64_t j = -1) { decoder_.path_[at_] = {nullptr, i, j}; }

    private:
        GraphDecoder& decoder_;
        std::size_t at_;
    };

private:
    struct Segment {
        const char* member;
        std::int64_t i;
        std::int64_t j;
    };
    // A stream class found to fit a record or enumeration type, and for a record where each of
    // its members lies in the class.
    struct Fit {
        const void* type = nullptr;
        std::vector<std::uint32_t> layout;
    };
    // The layout of record R in a class of the right name, checked once per class and type.
    template <Record R>
    const std::vector<std::uint32_t>* LayoutFor(std::uint32_t classIndex);
    bool ClaimedTwice(const Object& object);
    void DerefFailed(std::uint64_t slot, std::string_view expected);

    const Graph& graph_;
    DecodeOptions options_;
    std::vector<bool> claimed_;
    std::uint64_t spent_ = 0;
    std::vector<Segment> path_;
    std::string error_;
    // By class index.
    std::vector<Fit> fits_;
};

// --- Field types ----------------------------------------------------------------------------

template <Primitive T>
struct Mapping<T> {
    static TypeInfo Type(std::int32_t) {
        return {BinaryType::PRIMITIVE, PrimitiveOf<T>(), {}, kSystemLibrary};
    }
    static std::uint64_t Encode(GraphBuilder&, const T& value) { return ToBits(value); }
    static void Count(GraphSize&, const T&) {}
    static bool Decode(GraphDecoder& decoder, std::uint64_t slot, T& out) {
        out = FromBits<T>(slot);
        if constexpr (std::is_floating_point_v<T>) {
            if (decoder.Options().requireFiniteFloats && !std::isfinite(out))
                return decoder.Fail("not a finite number");
        }
        return true;
    }
};

template <>
struct Mapping<std::string> {
    static TypeInfo Type(std::int32_t) {
        return {BinaryType::STRING, PrimitiveType::NONE, {}, kSystemLibrary};
    }
    static std::uint64_t Encode(GraphBuilder& builder, const std::string& value) {
        return builder.Target().NewString(value);
    }
    static void Count(GraphSize& size, const std::string&) { ++size.objects; }
    // A null string reads as empty: the game shows or ignores its strings and never tells the two apart.
    static bool Decode(GraphDecoder& decoder, std::uint64_t slot, std::string& out) {
        if (slot == kNullSlot) {
            out.clear();
            return true;
        }
        const Object* object = decoder.Deref(slot, ObjectKind::STRING, "a string");
        if (object == nullptr) return false;
        const std::string& value = decoder.Source().strings[object->info];
        if (!decoder.Spend(value.size(), 1, "string bytes")) return false;
        out = value;
        return true;
    }
};

template <Enumeration E>
struct Mapping<E> {
    static TypeInfo Type(std::int32_t library) {
        return {BinaryType::CLASS, PrimitiveType::NONE, std::string(EnumTraits<E>::kClassName), library};
    }
    static std::uint64_t Encode(GraphBuilder& builder, const E& value) { return builder.AddEnum(value); }
    static void Count(GraphSize& size, const E&) {
        ++size.objects;
        ++size.slots;
    }
    static bool Decode(GraphDecoder& decoder, std::uint64_t slot, E& out) {
        return decoder.DecodeEnum(slot, out);
    }
};

namespace detail {

// The raw little-endian elements of values: the vector's own bytes, or for bool (packed bits in
// std::vector) one byte each made in scratch.
template <Primitive T>
std::span<const std::uint8_t> RawBytes(const std::vector<T>& values, std::vector<std::uint8_t>& scratch) {
    if constexpr (std::same_as<T, bool>) {
        scratch.resize(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) scratch[i] = values[i] ? 1 : 0;
        return scratch;
    } else {
        return {reinterpret_cast<const std::uint8_t*>(values.data()), values.size() * sizeof(T)};
    }
}

// The elements of a primitive array of the given rank, decoded into out.
template <Primitive T>
bool DecodePrimitiveArray(GraphDecoder& decoder, std::uint64_t slot, std::size_t rank, std::vector<T>& out,
                          const ArrayShape*& shape) {
    const Object* object = decoder.Deref(slot, ObjectKind::PRIMITIVE_ARRAY, "an array");
    if (object == nullptr) return false;
    shape = &decoder.Source().ShapeOf(*object);
    if (object->primitive != PrimitiveOf<T>() || shape->lengths.size() != rank) {
        return decoder.Fail("array of " + std::string(PrimitiveName(object->primitive)) + " of rank " +
                            std::to_string(shape->lengths.size()) + " where " +
                            std::string(PrimitiveName(PrimitiveOf<T>())) + " of rank " +
                            std::to_string(rank) + " is expected");
    }
    if (!decoder.Claim(static_cast<ObjectIndex>(slot))) return false;
    if (!decoder.Spend(object->count, sizeof(T), "entries")) return false;
    const auto raw = decoder.Source().RawElements(*object);
    out.resize(static_cast<std::size_t>(object->count));
    if constexpr (std::same_as<T, bool>) {
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = raw[i] != 0;
    } else if (!out.empty()) {
        std::memcpy(out.data(), raw.data(), raw.size());
    }
    if constexpr (std::is_floating_point_v<T>) {
        if (!decoder.Options().requireFiniteFloats) return true;
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (std::isfinite(out[i])) continue;
            GraphDecoder::Scope at(decoder, static_cast<std::int64_t>(i));
            return decoder.Fail("not a finite number");
        }
    }
    return true;
}

// An array of class-typed elements (records or enumeration values) of the given rank.
inline const Object* DerefObjectArray(GraphDecoder& decoder, std::uint64_t slot, std::size_t rank,
                                      std::string_view elementClass) {
    const Object* object = decoder.Deref(slot, ObjectKind::OBJECT_ARRAY, "an array");
    if (object == nullptr) return nullptr;
    const ArrayShape& shape = decoder.Source().ShapeOf(*object);
    if (shape.lengths.size() != rank || shape.elementType.binaryType != BinaryType::CLASS ||
        shape.elementType.className != elementClass) {
        decoder.Fail("array of " + DescribeType(shape.elementType) + " of rank " +
                     std::to_string(shape.lengths.size()) + " where " + std::string(elementClass) +
                     " of rank " + std::to_string(rank) + " is expected");
        return nullptr;
    }
    if (!decoder.Claim(static_cast<ObjectIndex>(slot))) return nullptr;
    return object;
}

template <class T>
bool DecodeElement(GraphDecoder& decoder, std::uint64_t slot, T& out) {
    if constexpr (Enumeration<T>) {
        return decoder.DecodeEnum(slot, out);
    } else {
        // std::optional<Record>
        if (slot == kNullSlot) {
            out.reset();
            return true;
        }
        out.emplace();
        return decoder.DecodeRecord(slot, *out);
    }
}

template <class T>
std::uint64_t EncodeElement(GraphBuilder& builder, const T& value) {
    if constexpr (Enumeration<T>) {
        return builder.AddEnum(value);
    } else {
        return value ? std::uint64_t{builder.AddRecord(*value)} : kNullSlot;
    }
}

template <class T>
void CountElement(GraphSize& size, const T& value) {
    if constexpr (Enumeration<T>) {
        ++size.objects;
        ++size.slots;
    } else if (value) {
        GraphBuilder::Count(size, *value);
    }
}

template <class T>
struct ElementClass;
template <Enumeration E>
struct ElementClass<E> {
    static constexpr std::string_view Name() { return EnumTraits<E>::kClassName; }
};
template <Record R>
struct ElementClass<std::optional<R>> {
    static constexpr std::string_view Name() { return RecordTraits<R>::kClassName; }
};

template <class T>
concept ClassElement = requires {
    ElementClass<T>::Name();
};

}  // namespace detail

template <Primitive T>
struct Mapping<std::optional<std::vector<T>>> {
    static TypeInfo Type(std::int32_t) {
        return {BinaryType::PRIMITIVE_ARRAY, PrimitiveOf<T>(), {}, kSystemLibrary};
    }
    static std::uint64_t Encode(GraphBuilder& builder, const std::optional<std::vector<T>>& value) {
        if (!value) return kNullSlot;
        std::vector<std::uint8_t> scratch;
        return builder.AddVector(PrimitiveOf<T>(), detail::RawBytes(*value, scratch));
    }
    static void Count(GraphSize& size, const std::optional<std::vector<T>>& value) {
        if (!value) return;
        ++size.objects;
        size.bytes += value->size() * sizeof(T);
    }
    static bool Decode(GraphDecoder& decoder, std::uint64_t slot, std::optional<std::vector<T>>& out) {
        if (slot == kNullSlot) {
            out.reset();
            return true;
        }
        const ArrayShape* shape = nullptr;
        out.emplace();
        return detail::DecodePrimitiveArray(decoder, slot, 1, *out, shape);
    }
};

template <Primitive T>
struct Mapping<std::optional<Grid<T>>> {
    static TypeInfo Type(std::int32_t) {
        return {BinaryType::SYSTEM_CLASS, PrimitiveType::NONE,
                "System." + std::string(PrimitiveName(PrimitiveOf<T>())) + "[,]", kSystemLibrary};
    }
    static std::uint64_t Encode(GraphBuilder& builder, const std::optional<Grid<T>>& value) {
        if (!value) return kNullSlot;
        std::vector<std::uint8_t> scratch;
        return builder.Target().NewPrimitiveArray(PrimitiveOf<T>(), {value->columns, value->rows},
                                                  detail::RawBytes(value->cells, scratch));
    }
    static void Count(GraphSize& size, const std::optional<Grid<T>>& value) {
        if (!value) return;
        ++size.objects;
        size.bytes += value->cells.size() * sizeof(T);
    }
    static bool Decode(GraphDecoder& decoder, std::uint64_t slot, std::optional<Grid<T>>& out) {
        if (slot == kNullSlot) {
            out.reset();
            return true;
        }
        const ArrayShape* shape = nullptr;
        out.emplace();
        if (!detail::DecodePrimitiveArray(decoder, slot, 2, out->cells, shape)) return false;
        out->columns = shape->lengths[0];
        out->rows = shape->lengths[1];
        return true;
    }
};

template <detail::ClassElement T>
struct Mapping<std::optional<Grid<T>>> {
    static TypeInfo Type(std::int32_t library) {
        return {BinaryType::CLASS, PrimitiveType::NONE, std::string(detail::ElementClass<T>::Name()) + "[,]",
                library};
    }
    static std::uint64_t Encode(GraphBuilder& builder, const std::optional<Grid<T>>& value) {
        if (!value) return kNullSlot;
        const ObjectIndex array = builder.Target().NewObjectArray(
            {value->columns, value->rows}, {BinaryType::CLASS, PrimitiveType::NONE,
                                            std::string(detail::ElementClass<T>::Name()), builder.Library()});
        const std::uint64_t first = builder.Target().objects[array].first;
        for (std::size_t i = 0; i < value->cells.size(); ++i) {
            const std::uint64_t element = detail::EncodeElement(builder, value->cells[i]);
            builder.Target().slots[first + i] = element;
        }
        return array;
    }
    static void Count(GraphSize& size, const std::optional<Grid<T>>& value) {
        if (!value) return;
        ++size.objects;
        size.slots += value->cells.size();
        for (const T& cell : value->cells) detail::CountElement(size, cell);
    }
    static bool Decode(GraphDecoder& decoder, std::uint64_t slot, std::optional<Grid<T>>& out) {
        if (slot == kNullSlot) {
            out.reset();
            return true;
        }
        const Object* object = detail::DerefObjectArray(decoder, slot, 2, detail::ElementClass<T>::Name());
        if (object == nullptr) return false;
        if (!decoder.Spend(object->count, sizeof(T), "entries")) return false;
        const ArrayShape& shape = decoder.Source().ShapeOf(*object);
        out.emplace();
        out->columns = shape.lengths[0];
        out->rows = shape.lengths[1];
        out->cells.resize(static_cast<std::size_t>(object->count));
        GraphDecoder::Scope at(decoder, 0, 0);
        std::size_t i = 0;
        for (std::int32_t column = 0; column < out->columns; ++column) {
            for (std::int32_t row = 0; row < out->rows; ++row, ++i) {
                at.Set(column, row);
                if (!detail::DecodeElement(decoder, decoder.Source().Slot(*object, i), out->cells[i]))
                    return false;
            }
        }
        return true;
    }
};

template <detail::ClassElement T>
struct Mapping<std::optional<std::vector<T>>> {
    static TypeInfo Type(std::int32_t library) {
        return {BinaryType::CLASS, PrimitiveType::NONE, std::string(detail::ElementClass<T>::Name()) + "[]",
                library};
    }
    static std::uint64_t Encode(GraphBuilder& builder, const std::optional<std::vector<T>>& value) {
        if (!value) return kNullSlot;
        const ObjectIndex array = builder.Target().NewObjectArray(
            {static_cast<std::int32_t>(value->size())},
            {BinaryType::CLASS, PrimitiveType::NONE, std::string(detail::ElementClass<T>::Name()),
             builder.Library()});
        const std::uint64_t first = builder.Target().objects[array].first;
        for (std::size_t i = 0; i < value->size(); ++i) {
            const std::uint64_t element = detail::EncodeElement(builder, (*value)[i]);
            builder.Target().slots[first + i] = element;
        }
        return array;
    }
    static void Count(GraphSize& size, const std::optional<std::vector<T>>& value) {
        if (!value) return;
        ++size.objects;
        size.slots += value->size();
        for (const T& element : *value) detail::CountElement(size, element);
    }
    static bool Decode(GraphDecoder& decoder, std::uint64_t slot, std::optional<std::vector<T>>& out) {
        if (slot == kNullSlot) {
            out.reset();
            return true;
        }
        const Object* object = detail::DerefObjectArray(decoder, slot, 1, detail::ElementClass<T>::Name());
        if (object == nullptr) return false;
        if (!decoder.Spend(object->count, sizeof(T), "entries")) return false;
        out.emplace(static_cast<std::size_t>(object->count));
        GraphDecoder::Scope at(decoder, std::int64_t{0});
        for (std::size_t i = 0; i < out->size(); ++i) {
            at.Set(static_cast<std::int64_t>(i));
            if (!detail::DecodeElement(decoder, decoder.Source().Slot(*object, i), (*out)[i])) return false;
        }
        return true;
    }
};

template <>
struct Mapping<std::optional<IntList>> {
    static TypeInfo Type(std::int32_t) {
        return {BinaryType::SYSTEM_CLASS, PrimitiveType::NONE, std::string(kListOfIntName), kSystemLibrary};
    }
    static std::uint64_t Encode(GraphBuilder& builder, const std::optional<IntList>& value);
    static void Count(GraphSize& size, const std::optional<IntList>& value) {
        if (!value) return;
        // The list and its items; an empty list's shared array is counted with every one.
        size.objects += 2;
        size.slots += 3;
        size.bytes += std::max<std::size_t>(4, std::bit_ceil(value->values.size())) * sizeof(std::int32_t);
    }
    static bool Decode(GraphDecoder& decoder, std::uint64_t slot, std::optional<IntList>& out);
};

// Whether a member declared in the stream has the type a field of the record expects. Library
// ids are not compared: a reader must not depend on the name of the library.
bool SameMemberType(const TypeInfo& expected, const TypeInfo& stream);

// --- Builder and decoder templates ------------------------------------------------------------

template <Record R>
void GraphBuilder::Count(GraphSize& size, const R& record) {
    ++size.objects;
    RecordTraits<R>::Members(record, [&](const char*, const auto& field) {
        ++size.slots;
        Mapping<std::remove_cvref_t<decltype(field)>>::Count(size, field);
    });
}

template <Record R>
ObjectIndex GraphBuilder::AddRecord(const R& record) {
    const std::uint32_t classIndex = ClassOfType<R>(RecordTraits<R>::kClassName, [&] {
        ClassInfo info;
        info.name = std::string(RecordTraits<R>::kClassName);
        info.library = library_;
        RecordTraits<R>::Members(record, [&](const char* name, const auto& field) {
            info.memberNames.emplace_back(name);
            info.memberTypes.push_back(Mapping<std::remove_cvref_t<decltype(field)>>::Type(library_));
        });
        return info;
    });
    const ObjectIndex object = graph_.NewClassObject(classIndex);
    const std::uint64_t first = graph_.objects[object].first;
    std::size_t i = 0;
    RecordTraits<R>::Members(record, [&](const char*, const auto& field) {
        const std::uint64_t slot = Mapping<std::remove_cvref_t<decltype(field)>>::Encode(*this, field);
        graph_.slots[first + i++] = slot;
    });
    return object;
}

template <Enumeration E>
ObjectIndex GraphBuilder::AddEnum(E value) {
    const std::uint32_t classIndex = ClassOfType<E>(EnumTraits<E>::kClassName, [&] {
        ClassInfo info;
        info.name = std::string(EnumTraits<E>::kClassName);
        info.library = library_;
        info.memberNames = {"value__"};
        info.memberTypes = {{BinaryType::PRIMITIVE, PrimitiveType::INT32, {}, kSystemLibrary}};
        info.valueType = true;
        return info;
    });
    const ObjectIndex object = graph_.NewClassObject(classIndex);
    graph_.slots[graph_.objects[object].first] = ToBits(static_cast<std::int32_t>(value));
    return object;
}

template <Record R>
const std::vector<std::uint32_t>* GraphDecoder::LayoutFor(std::uint32_t classIndex) {
    Fit& fit = fits_[classIndex];
    if (fit.type == &detail::TypeKey<R>::kKey) return &fit.layout;
    const ClassInfo& info = graph_.classes[classIndex];
    std::vector<std::uint32_t> layout;
    bool ok = true;
    const R probe{};
    RecordTraits<R>::Members(probe, [&](const char* name, const auto& field) {
        if (!ok) return;
        const TypeInfo expected = Mapping<std::remove_cvref_t<decltype(field)>>::Type(kSystemLibrary);
        for (std::uint32_t k = 0; k < info.memberNames.size(); ++k) {
            if (info.memberNames[k] != name) continue;
            if (!SameMemberType(expected, info.memberTypes[k])) {
                ok = Fail("member " + std::string(name) + " is " + DescribeType(info.memberTypes[k]) +
                          " where " + DescribeType(expected) + " is expected");
                return;
            }
            layout.push_back(k);
            return;
        }
        ok = Fail("member " + std::string(name) + " is missing");
    });
    if (!ok) return nullptr;
    if (layout.size() != info.memberNames.size()) {
        Fail("class " + info.name + " has " + std::to_string(info.memberNames.size()) +
             " members, expected " + std::to_string(layout.size()));
        return nullptr;
    }
    fit.type = &detail::TypeKey<R>::kKey;
    fit.layout = std::move(layout);
    return &fit.layout;
}

template <Record R>
bool GraphDecoder::DecodeRecord(std::uint64_t slot, R& out) {
    const std::string_view name = RecordTraits<R>::kClassName;
    const Object* object = Deref(slot, ObjectKind::CLASS, name);
    if (object == nullptr) return false;
    // A class that fit R before has the right name.
    const bool fitted = fits_[object->info].type == &detail::TypeKey<R>::kKey;
    const ClassInfo& info = graph_.ClassOf(*object);
    if (!fitted && info.name != name)
        return Fail("record of class " + info.name + " where " + std::string(name) + " is expected");
    if (!Claim(static_cast<ObjectIndex>(slot))) return false;
    const std::vector<std::uint32_t>* layout = LayoutFor<R>(object->info);
    if (layout == nullptr) return false;
    bool ok = true;
    std::size_t i = 0;
    Scope at(*this, "");
    RecordTraits<R>::Members(out, [&](const char* member, auto& field) {
        if (!ok) return;
        at.Set(member);
        ok = Mapping<std::remove_cvref_t<decltype(field)>>::Decode(
            *this, graph_.Slot(*object, (*layout)[i++]), field);
    });
    return ok;
}

template <Enumeration E>
bool GraphDecoder::DecodeEnum(std::uint64_t slot, E& out) {
    const std::string_view name = EnumTraits<E>::kClassName;
    const Object* object = Deref(slot, ObjectKind::CLASS, name);
    if (object == nullptr) return false;
    Fit& fit = fits_[object->info];
    if (fit.type != &detail::TypeKey<E>::kKey) {
        const ClassInfo& info = graph_.ClassOf(*object);
        if (info.name != name || info.memberNames.size() != 1 || info.memberNames[0] != "value__" ||
            info.memberTypes[0].binaryType != BinaryType::PRIMITIVE ||
            info.memberTypes[0].primitive != PrimitiveType::INT32) {
            return Fail("record of class " + info.name + " where the enumeration " + std::string(name) +
                        " is expected");
        }
        fit.type = &detail::TypeKey<E>::kKey;
        fit.layout.clear();
    }
    if (!Claim(static_cast<ObjectIndex>(slot))) return false;
    const auto value = FromBits<std::int32_t>(graph_.Slot(*object, 0));
    if (value < 0 || value >= EnumTraits<E>::kCount) {
        return Fail("value " + std::to_string(value) + " is not a " + std::string(name));
    }
    out = static_cast<E>(value);
    return true;
}

template <Record R>
Result<R> GraphDecoder::DecodeRoot() {
    path_.clear();
    // Deeper than any record nests, so that entering a scope never allocates.
    path_.reserve(16);
    error_.clear();
    spent_ = 0;
    R record{};
    path_.push_back({RecordTraits<R>::kClassName.data(), -1, -1});
    if (!DecodeRecord(graph_.root, record)) return Error{error_};
    return record;
}

}  // namespace nrbf
