#include "engine/nrbf/writer.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <string_view>

#include "engine/nrbf/record_type.h"

namespace nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "raw values are copied as they lie in memory");

class StreamWriter {
public:
    explicit StreamWriter(const Graph& graph)
        : graph_(graph),
          ids_(graph.objects.size(), 0),
          libraryIds_(graph.libraries.size(), 0),
          metadataIds_(graph.classes.size(), 0),
          librariesWritten_(graph.classes.size(), false) {}

    std::vector<std::uint8_t> Run() {
        out_.resize(EstimatedSize());
        const ObjectIndex root = graph_.root;
        ids_[root] = NextId();
        lastMet_ = root;
        Byte(RecordType::SERIALIZED_STREAM_HEADER);
        Int32(ids_[root]);
        Int32(-1);
        Int32(1);
        Int32(0);
        queue_.push_back(root);
        // The queue only grows at its end; what is before next has been written.
        for (std::size_t next = 0; next < queue_.size(); ++next) WriteReferencedObject(queue_[next]);
        Byte(RecordType::MESSAGE_END);
        out_.resize(used_);
        return std::move(out_);
    }

private:
    // BinaryFormatter draws object ids, library ids and the (negated) ids of inline values from
    // one counter, and also advances it when it meets an object it has already written, unless
    // that object is the one it looked up last.
    std::int32_t NextId() { return counter_++; }

    // About what the stream takes: a record header per object, a primitive or a five-byte
    // reference per slot, the metadata of every class and library once. It only spares
    // regrowing the buffer; Room() grows it when it falls short.
    std::size_t EstimatedSize() const {
        std::size_t size = 64 + graph_.bytes.size() + 5 * graph_.slots.size() + 10 * graph_.objects.size();
        for (const std::string& text : graph_.strings) size += text.size();
        for (const std::string& name : graph_.libraries) size += 16 + name.size();
        for (const ClassInfo& info : graph_.classes) {
            size += 16 + info.name.size();
            for (const std::string& name : info.memberNames) size += 5 + name.size();
            for (const TypeInfo& type : info.memberTypes) size += 10 + type.className.size();
        }
        return size;
    }

    // size bytes at the end of the stream, for the caller to fill.
    std::uint8_t* Room(std::size_t size) {
        if (out_.size() - used_ < size) out_.resize(std::max(2 * out_.size(), used_ + size));
        std::uint8_t* at = out_.data() + used_;
        used_ += size;
        return at;
    }
    void Byte(std::uint8_t value) { *Room(1) = value; }
    void Byte(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Int32(std::int32_t value) { std::memcpy(Room(4), &value, 4); }
    void Raw(const void* data, std::size_t size) {
        if (size != 0) std::memcpy(Room(size), data, size);
    }
    // The low size bytes of a slot; sizes spelled out so that each is one store. Types not
    // carried raw (size 0) write nothing.
    void Primitive(std::uint64_t bits, std::size_t size) {
        switch (size) {
            case 1: Byte(static_cast<std::uint8_t>(bits)); break;
            case 2: std::memcpy(Room(2), &bits, 2); break;
            case 4: std::memcpy(Room(4), &bits, 4); break;
            case 8: std::memcpy(Room(8), &bits, 8); break;
            default: break;
        }
    }
    void String(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        while (length >= 0x80) {
            Byte(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        Byte(static_cast<std::uint8_t>(length));
        Raw(text.data(), text.size());
    }

    void EnsureLibrary(std::int32_t library) {
        if (library == kSystemLibrary || libraryIds_[library] != 0) return;
        libraryIds_[library] = NextId();
        lastMet_ = kNone;
        Byte(RecordType::BINARY_LIBRARY);
        Int32(libraryIds_[library]);
        String(graph_.libraries[library]);
    }

    void EnsureLibrariesOf(const TypeInfo& type) {
        if (type.binaryType == BinaryType::CLASS) EnsureLibrary(type.library);
    }

    void TypeCode(const TypeInfo& type) { Byte(static_cast<std::uint8_t>(type.binaryType)); }
    void TypeExtra(const TypeInfo& type) {
        switch (type.binaryType) {
            case BinaryType::PRIMITIVE:
            case BinaryType::PRIMITIVE_ARRAY: Byte(static_cast<std::uint8_t>(type.primitive)); break;
            case BinaryType::SYSTEM_CLASS: String(type.className); break;
            case BinaryType::CLASS:
                String(type.className);
                Int32(libraryIds_[type.library]);
                break;
            default: break;
        }
    }

    void WriteClassRecord(ObjectIndex index, std::int32_t id) {
        const Object& object = graph_.objects[index];
        const ClassInfo& info = graph_.ClassOf(object);
        if (!librariesWritten_[object.info]) {
            librariesWritten_[object.info] = true;
            EnsureLibrary(info.library);
            for (const TypeInfo& type : info.memberTypes) EnsureLibrariesOf(type);
        }
        std::int32_t& metadataId = metadataIds_[object.info];
        if (metadataId != 0) {
            Byte(RecordType::CLASS_WITH_ID);
            Int32(id);
            Int32(metadataId);
        } else {
            metadataId = id;
            const bool system = info.library == kSystemLibrary;
            Byte(system ? RecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES
                        : RecordType::CLASS_WITH_MEMBERS_AND_TYPES);
            Int32(id);
            String(info.name);
            Int32(static_cast<std::int32_t>(info.memberNames.size()));
            for (const std::string& name : info.memberNames) String(name);
            for (const TypeInfo& type : info.memberTypes) TypeCode(type);
            for (const TypeInfo& type : info.memberTypes) TypeExtra(type);
            if (!system) Int32(libraryIds_[info.library]);
        }
        for (std::size_t i = 0; i < info.memberTypes.size(); ++i) {
            WriteValue(info.memberTypes[i], graph_.Slot(object, i));
        }
    }

    // A member value or array element of a non-primitive type.
    void WriteValue(const TypeInfo& type, std::uint64_t slot) {
        if (type.binaryType == BinaryType::PRIMITIVE) {
            Primitive(slot, PrimitiveSize(type.primitive));
            return;
        }
        if (slot == kNullSlot) {
            Byte(RecordType::OBJECT_NULL);
            return;
        }
        const auto index = static_cast<ObjectIndex>(slot);
        const Object& object = graph_.objects[index];
        if (object.kind == ObjectKind::BOXED_PRIMITIVE) {
            Byte(RecordType::MEMBER_PRIMITIVE_TYPED);
            Byte(static_cast<std::uint8_t>(object.primitive));
            Primitive(object.first, PrimitiveSize(object.primitive));
            return;
        }
        if (object.kind == ObjectKind::CLASS && graph_.ClassOf(object).valueType) {
            WriteClassRecord(index, -NextId());
            return;
        }
        // Meeting the object met just before costs no id; meeting any other known object does.
        if (index != lastMet_) {
            const std::int32_t id = NextId();
            lastMet_ = index;
            if (ids_[index] == 0) {
                ids_[index] = id;
                WriteFirstMeeting(index, object);
                return;
            }
        }
        Byte(RecordType::MEMBER_REFERENCE);
        Int32(ids_[index]);
    }

    void WriteFirstMeeting(ObjectIndex index, const Object& object) {
        const std::int32_t id = ids_[index];
        if (object.kind == ObjectKind::STRING) {
            Byte(RecordType::BINARY_OBJECT_STRING);
            Int32(id);
            String(graph_.strings[object.info]);
            return;
        }
        Byte(RecordType::MEMBER_REFERENCE);
        Int32(id);
        queue_.push_back(index);
    }

    void WriteReferencedObject(ObjectIndex index) {
        const Object& object = graph_.objects[index];
        switch (object.kind) {
            case ObjectKind::CLASS: WriteClassRecord(index, ids_[index]); break;
            case ObjectKind::PRIMITIVE_ARRAY: WritePrimitiveArray(object, ids_[index]); break;
            case ObjectKind::OBJECT_ARRAY: WriteObjectArray(object, ids_[index]); break;
            case ObjectKind::STRING:
                // Only a root string gets here; any other is written where it is first met.
                Byte(RecordType::BINARY_OBJECT_STRING);
                Int32(ids_[index]);
                String(graph_.strings[object.info]);
                break;
            case ObjectKind::BOXED_PRIMITIVE:
                // Boxed values are written inline and never queued.
                assert(false);
                break;
        }
    }

    void WritePrimitiveArray(const Object& object, std::int32_t id) {
        const ArrayShape& shape = graph_.ShapeOf(object);
        const auto raw = graph_.RawElements(object);
        if (shape.lengths.size() == 1) {
            Byte(RecordType::ARRAY_SINGLE_PRIMITIVE);
            Int32(id);
            Int32(shape.lengths[0]);
            Byte(static_cast<std::uint8_t>(object.primitive));
        } else {
            WriteBinaryArrayHeader(shape, id);
        }
        Raw(raw.data(), raw.size());
    }

    void WriteBinaryArrayHeader(const ArrayShape& shape, std::int32_t id) {
        EnsureLibrariesOf(shape.elementType);
        Byte(RecordType::BINARY_ARRAY);
        Int32(id);
        Byte(static_cast<std::uint8_t>(shape.lengths.size() == 1 ? BinaryArrayType::SINGLE
                                                                 : BinaryArrayType::RECTANGULAR));
        Int32(static_cast<std::int32_t>(shape.lengths.size()));
        for (std::int32_t length : shape.lengths) Int32(length);
        TypeCode(shape.elementType);
        TypeExtra(shape.elementType);
    }

    void WriteObjectArray(const Object& object, std::int32_t id) {
        const ArrayShape& shape = graph_.ShapeOf(object);
        const BinaryType element = shape.elementType.binaryType;
        if (shape.lengths.size() == 1 && (element == BinaryType::OBJECT || element == BinaryType::STRING)) {
            Byte(element == BinaryType::OBJECT ? RecordType::ARRAY_SINGLE_OBJECT
                                               : RecordType::ARRAY_SINGLE_STRING);
            Int32(id);
            Int32(shape.lengths[0]);
        } else {
            WriteBinaryArrayHeader(shape, id);
        }
        std::uint64_t nulls = 0;
        for (std::uint64_t i = 0; i < object.count; ++i) {
            const std::uint64_t slot = graph_.slots[object.first + i];
            if (slot == kNullSlot && element != BinaryType::PRIMITIVE) {
                ++nulls;
                continue;
            }
            FlushNulls(nulls);
            nulls = 0;
            WriteValue(shape.elementType, slot);
        }
        FlushNulls(nulls);
    }

    void FlushNulls(std::uint64_t nulls) {
        if (nulls == 0) return;
        if (nulls == 1) {
            Byte(RecordType::OBJECT_NULL);
        } else if (nulls < 256) {
            Byte(RecordType::OBJECT_NULL_MULTIPLE_256);
            Byte(static_cast<std::uint8_t>(nulls));
        } else {
            Byte(RecordType::OBJECT_NULL_MULTIPLE);
            Int32(static_cast<std::int32_t>(nulls));
        }
    }

    const Graph& graph_;
    // The stream so far is out_[0, used_); the rest is room already allocated.
    std::vector<std::uint8_t> out_;
    std::size_t used_ = 0;
    std::int32_t counter_ = 1;
    static constexpr ObjectIndex kNone = ~ObjectIndex{0};
    // The object whose id was looked up last; BinaryFormatter answers a repeat from a cache.
    ObjectIndex lastMet_ = kNone;
    std::vector<std::int32_t> ids_;
    std::vector<std::int32_t> libraryIds_;
    // The id of the first object written with each class; later ones point at it.
    std::vector<std::int32_t> metadataIds_;
    // Per class: its library and those of its members' types have their records.
    std::vector<bool> librariesWritten_;
    // Referenced objects in the order they were first met, which is the order they are written in.
    std::vector<ObjectIndex> queue_;
};

}  // namespace

std::vector<std::uint8_t> Write(const Graph& graph) { return StreamWriter(graph).Run(); }

}  // namespace nrbf
