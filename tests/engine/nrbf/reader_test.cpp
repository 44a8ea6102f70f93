// The reader: layouts another writer may use are read, and every kind of bad input is refused
// with one line saying what is wrong.
#include "engine/nrbf/reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/nrbf/record_mapping.h"
#include "engine/nrbf/writer.h"
#include "tests/engine/nrbf/stream_bytes.h"
#include "tests/engine/nrbf/tree_record.h"

namespace {

using test_support::Leaf;
using test_support::StreamBytes;
using test_support::Tree;

// The Tree class record with member types, as BinaryFormatter would write it.
StreamBytes& TreeClassHeader(StreamBytes& s, std::int32_t id, std::int32_t library) {
    // Appends the class description alone: id, name, the member count 5 and the names. The caller
    // must append the five member values next, in the order title, subtitle, leaves, weights,
    // shade.
    s.U8(5).I32(id).Str("Tree").I32(5).Str("title").Str("subtitle").Str("leaves").Str("weights").Str("shade");
    s.U8(1).U8(1).U8(4).U8(7).U8(4);
    // Type details follow in member order, for the members that need them: leaves and shade give a
    // class name and library, weights its element type. The two strings add nothing here.
    s.Str("Leaf[]").I32(library).U8(11).Str("Tree+Shade").I32(library);
    return s.I32(library);
}

// Written the way no BinaryFormatter would, but as the format allows: other ids, referenced
// objects out of order, a string reused through a reference, a class without member types after
// it was seen with them, runs of nulls of both kinds, a library record between records, and a
// library name that is not ours.
TEST(NrbfReader, ReadsTheLayoutsOtherWritersMayUse) {
    StreamBytes s;
    s.Header(100).Library(7, "Somebody.Else, Version=9.9.9.9");
    TreeClassHeader(s, 100, 7);
    // title brings string 5 inline and subtitle points back to it. leaves and weights point
    // forward to objects 30 and 20, which the reader has not met yet, so references can be
    // resolved only once later records are read.
    s.String(5, "h\xC3\xA9llo").Reference(5).Reference(30).Reference(20);
    // shade is a whole class record standing in place of the value, under the negative id -9. Its
    // member value__ is 1, which decodes to DARK.
    s.U8(5).I32(-9).Str("Tree+Shade").I32(1).Str("value__").U8(0).U8(8).I32(7).I32(1);
    s.U8(15).I32(20).I32(2).U8(11).F32(1.5f).F32(-2.0f);
    s.U8(7).I32(30).U8(0).I32(1).I32(300).U8(4).Str("Leaf").I32(7);
    // Fills the 300 entries: object 41 at 0, nulls at 1 to 3, object 40 at 4, nulls at 5 to 298
    // and a single null at 299. The parts must add up to the array length: 1 + 3 + 1 + 294 + 1.
    s.Reference(41).U8(13).U8(3).Reference(40).U8(14).I32(294).Null();
    // Object 40 describes Leaf with its member types, so it has to stand before object 41, which
    // leaves them out.
    s.U8(5).I32(40).Str("Leaf").I32(2).Str("name").Str("value").U8(1).U8(0).U8(8).I32(7).String(50, "b").I32(
        7);
    s.Library(3, "Unused");
    // The member types of this record come from object 40. Its name reuses string 5, the one first
    // met as the title, and its value is -1.
    s.U8(3).I32(41).Str("Leaf").I32(2).Str("name").Str("value").I32(7).Reference(5).I32(-1);
    s.End();

    auto graph = nrbf::Read(s.Bytes());
    ASSERT_TRUE(graph.Ok()) << graph.ErrorMessage();
    auto tree = nrbf::GraphDecoder(graph.Value(), {}).DecodeRoot<Tree>();
    ASSERT_TRUE(tree.Ok()) << tree.ErrorMessage();
    EXPECT_EQ(tree.Value().title, "h\xC3\xA9llo");
    EXPECT_EQ(tree.Value().subtitle, "h\xC3\xA9llo");
    EXPECT_EQ(tree.Value().weights, (std::vector<float>{1.5f, -2.0f}));
    EXPECT_EQ(tree.Value().shade, test_support::Shade::DARK);
    ASSERT_TRUE(tree.Value().leaves.has_value());
    const auto& leaves = *tree.Value().leaves;
    ASSERT_EQ(leaves.size(), 300u);
    EXPECT_EQ(leaves[0], (Leaf{"h\xC3\xA9llo", -1}));
    EXPECT_EQ(leaves[4], (Leaf{"b", 7}));
    int nulls = 0;
    for (const auto& leaf : leaves) nulls += !leaf.has_value();
    // Two of the 300 entries are filled, which leaves 3 + 294 + 1 = 298 empty.
    EXPECT_EQ(nulls, 298);
    EXPECT_FALSE(leaves[1] || leaves[2] || leaves[3] || leaves[5] || leaves[299]);
}

// A root object of class N with id 1, whose integer member v holds 5. Cases below cut bytes off
// its end: the last byte is the message end, and the four before it are the value.
StreamBytes OneInt() {
    StreamBytes s;
    s.Header().Library(2).U8(5).I32(1).Str("N").I32(1).Str("v").U8(0).U8(8).I32(2).I32(5).End();
    return s;
}

// A class N whose one member `next` is a reference to another N.
StreamBytes& LinkedClass(StreamBytes& s, std::int32_t id) {
    // The value of next is left out, so the caller must append exactly one after this. Library 2
    // has to be declared beforehand, since both the member type and the class refer to it.
    return s.U8(5).I32(id).Str("N").I32(1).Str("next").U8(4).Str("N").I32(2).I32(2);
}

// One row of the table below. The bytes come from a function, so each stream is built inside the
// loop under its own trace label. The expected text is a fragment of the message, not the whole of
// it.
struct BadInput {
    const char* what;
    std::function<std::vector<std::uint8_t>()> bytes;
    const char* expected;
    // One row lowers this to 16, so that a tiny stream is already over the limit.
    std::size_t cap = nrbf::kMaxInputBytes;
};

TEST(NrbfReader, RefusesEveryKindOfBadInputWithOneLine) {
    const std::vector<BadInput> cases = {
        {"empty file", [] { return std::vector<std::uint8_t>{}; }, "truncated"},
        {"not a stream", [] { return StreamBytes().U8(5).I32(1).Bytes(); }, "not an MS-NRBF stream"},
        {"other version", [] { return StreamBytes().U8(0).I32(1).I32(-1).I32(2).I32(0).End().Bytes(); },
         "unsupported format version 2.0"},
        {"other minor version", [] { return StreamBytes().U8(0).I32(1).I32(-1).I32(1).I32(1).End().Bytes(); },
         "unsupported format version 1.1"},
        {"truncated record",
         [] {
             auto b = OneInt().Bytes();
             // Takes off the message end and two of the integer's four bytes, so the stream stops
             // in the middle of a value.
             b.resize(b.size() - 3);
             return b;
         },
         "truncated"},
        {"no message end",
         [] {
             auto b = OneInt().Bytes();
             // The object is complete here and just the message end is gone; that alone must count
             // as truncated.
             b.pop_back();
             return b;
         },
         "truncated"},
        {"bytes after the message end", [] { return OneInt().U8(0).Bytes(); },
         "1 bytes after the end of the message"},
        {"larger than the cap", [] { return OneInt().Bytes(); }, "more than the limit of 16", 16},
        {"unknown record type", [] { return StreamBytes().Header().U8(0x33).Bytes(); },
         "unknown record type 51"},
        {"reference at the top level", [] { return StreamBytes().Header().Reference(1).End().Bytes(); },
         "unexpected record type 9"},
        {"negative array length",
         [] { return StreamBytes().Header().U8(15).I32(1).I32(-1).U8(8).End().Bytes(); },
         "negative array length -1"},
        {"array longer than the file",
         [] { return StreamBytes().Header().U8(15).I32(1).I32(0x7fffffff).U8(8).I32(0).End().Bytes(); },
         "longer than the rest of the file"},
        {"string longer than the file",
         [] {
             // A string length is stored seven bits to a byte, lowest first, and the high bit says
             // that another byte follows. These four bytes give 16777215, while one character is
             // left in the stream.
             return StreamBytes().Header().U8(6).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0x07).U8('a').Bytes();
         },
         "longer than the rest of the file"},
        {"string length over five bytes",
         [] {
             // Four length bytes carry 28 bits, so the fifth has room for three more before the
             // length passes 31 bits. 0x7f sets seven.
             return StreamBytes().Header().U8(6).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0x7f).Bytes();
         },
         "does not fit 31 bits"},
        {"huge array of nulls",
         [] {
             StreamBytes s;
             s.Header().Library(2).U8(7).I32(1).U8(0).I32(1).I32(0x7ffffff0).U8(4).Str("N").I32(2);
             // The run covers the array exactly, so the counts agree and the size alone is at
             // fault. Without a bound, a stream of a few dozen bytes would ask for more than two
             // billion entries.
             return s.U8(14).I32(0x7ffffff0).End().Bytes();
         },
         "more than the file can hold"},
        {"run of nulls past the array's end",
         [] {
             StreamBytes s;
             s.Header().Library(2).U8(7).I32(1).U8(0).I32(1).I32(2).U8(4).Str("N").I32(2);
             // The run claims three entries where the array has two, so filling it in unchecked
             // would overrun the array.
             return s.U8(13).U8(3).End().Bytes();
         },
         "run of nulls does not fit its array"},
        // Both entries are there; only the empty runs before them are wrong.
        {"run of no nulls, short form",
         [] {
             StreamBytes s;
             s.Header().Library(2).U8(7).I32(1).U8(0).I32(1).I32(2).U8(4).Str("N").I32(2);
             return s.U8(13).U8(0).Null().Null().End().Bytes();
         },
         "run of nulls does not fit its array"},
        {"run of no nulls, long form",
         [] {
             StreamBytes s;
             s.Header().Library(2).U8(7).I32(1).U8(0).I32(1).I32(2).U8(4).Str("N").I32(2);
             return s.U8(14).I32(0).Null().Null().End().Bytes();
         },
         "run of nulls does not fit its array"},
        {"rectangular array of 2^31 elements",
         [] {
             StreamBytes s;
             // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits. The product has to be checked
             // in a wider type, or the array would pass for an empty one.
             s.Header().U8(7).I32(1).U8(2).I32(2).I32(65536).I32(65536).U8(0).U8(8);
             return s.End().Bytes();
         },
         "more than 2^31 elements"},
        {"dangling reference",
         [] {
             StreamBytes s;
             s.Header().Library(2);
             return LinkedClass(s, 1).Reference(7).End().Bytes();
         },
         "reference to object 7, which is not in the file"},
        {"object referring to itself",
         [] {
             StreamBytes s;
             s.Header().Library(2);
             return LinkedClass(s, 1).Reference(1).End().Bytes();
         },
         "reference cycle through object 1"},
        {"two objects referring to each other",
         [] {
             StreamBytes s;
             s.Header().Library(2);
             LinkedClass(s, 1).Reference(2);
             // Object 2 borrows its layout from object 1, so its record is just its own id, the id
             // of the object described and the value. With 1 pointing to 2 and 2 back to 1,
             // following next would not end.
             return s.U8(1).I32(2).I32(1).Reference(1).End().Bytes();
         },
         "reference cycle"},
        {"id used twice", [] { return StreamBytes().Header().String(1, "a").String(1, "b").End().Bytes(); },
         "object id 1 appears twice"},
        {"class record of unknown metadata",
         [] { return StreamBytes().Header().U8(1).I32(1).I32(99).End().Bytes(); },
         "unknown class metadata 99"},
        {"members without types, never seen with types",
         [] {
             // The same record form as object 41 in the first test, but no earlier record of N
             // supplies the types. The stream has no message end either, so the refusal must come
             // before the reader gets that far.
             return StreamBytes().Header().Library(2).U8(3).I32(1).Str("N").I32(1).Str("v").I32(2).Bytes();
         },
         "comes without member types"},
        {"inline records nested 40 deep",
         [] {
             StreamBytes s;
             s.Header().Library(2);
             LinkedClass(s, 1);
             // Each record is the next value of the one before it, with ids from -2 to -41: 40
             // records inside object 1. The null after the loop closes the innermost one, so depth
             // is the one thing wrong.
             for (int i = 2; i < 42; ++i) s.U8(1).I32(-i).I32(1);
             return s.Null().End().Bytes();
         },
         "nested deeper than 32"},
        {"string that is not UTF-8",
         [] { return StreamBytes().Header().String(1, "\xC3\x28").End().Bytes(); }, "is not UTF-8"},
        {"surrogate in a string",
         [] { return StreamBytes().Header().String(1, "\xED\xA0\x80").End().Bytes(); }, "is not UTF-8"},
        {"unknown library",
         [] {
             return StreamBytes()
                 .Header()
                 .U8(5)
                 .I32(1)
                 .Str("N")
                 .I32(1)
                 .Str("v")
                 .U8(0)
                 .U8(8)
                 .I32(9)
                 .I32(5)
                 .End()
                 .Bytes();
         },
         "unknown library id 9"},
        {"member count beyond the file",
         [] { return StreamBytes().Header().Library(2).U8(5).I32(1).Str("N").I32(0x7fffffff).Bytes(); },
         "more members than the file can hold"},
        {"member named twice",
         [] {
             StreamBytes s;
             s.Header().Library(2).U8(5).I32(1).Str("N").I32(2).Str("v").Str("v").U8(0).U8(0).U8(8).U8(8).I32(
                 2);
             // Both members get a value, so the stream is well formed apart from the repeated
             // name.
             return s.I32(1).I32(2).End().Bytes();
         },
         "names member v twice"},
        // Names come from the file: one with a line break in it still gives one line.
        {"member with a line break in its name named twice",
         [] {
             StreamBytes s;
             s.Header().Library(2).U8(5).I32(1).Str("N\nX").I32(2).Str("v\r").Str("v\r").U8(0).U8(0).U8(8);
             return s.U8(8).I32(2).I32(1).I32(2).End().Bytes();
         },
         "class N?X names member v? twice"},
        {"root not in the file", [] { return StreamBytes().Header(5).String(1, "a").End().Bytes(); },
         "root object 5 is not in the file"},
        {"string where an int array is expected",
         [] {
             StreamBytes s;
             s.Header().Library(2).U8(5).I32(1).Str("N").I32(1).Str("a").U8(7).U8(8).I32(2);
             // The member is declared as an array of integers, yet a string record stands in its
             // place. Reading the record by itself would succeed; the mismatch shows only against
             // the declared type.
             return s.String(2, "x").End().Bytes();
         },
         "where a primitive array value is expected"},
        {"decimal member",
         [] {
             return StreamBytes()
                 .Header()
                 .Library(2)
                 .U8(5)
                 .I32(1)
                 .Str("N")
                 .I32(1)
                 .Str("d")
                 .U8(0)
                 .U8(5)
                 .Bytes();
         },
         "unsupported primitive type code 5"},
        {"unknown member type",
         [] { return StreamBytes().Header().Library(2).U8(5).I32(1).Str("N").I32(1).Str("d").U8(9).Bytes(); },
         "unknown member type 9"},
        {"array with a lower bound",
         [] {
             StreamBytes s;
             // One dimension of length 2 whose indices start at 5. Both elements follow, so
             // nothing but the lower bound gives a reason to refuse.
             s.Header().U8(7).I32(1).U8(3).I32(1).I32(2).I32(5).U8(0).U8(8).I32(1).I32(2);
             return s.End().Bytes();
         },
         "lower bound 5"},
    };
    for (const BadInput& bad : cases) {
        SCOPED_TRACE(bad.what);
        nrbf::ReadLimits limits;
        limits.maxInputBytes = bad.cap;
        const std::vector<std::uint8_t> bytes = bad.bytes();
        auto graph = nrbf::Read(bytes, limits);
        // A case that is wrongly accepted ends the whole test, because a successful result has no
        // message to look at. A wrong message below is reported and the loop goes on.
        ASSERT_FALSE(graph.Ok());
        EXPECT_NE(graph.ErrorMessage().find(bad.expected), std::string::npos) << graph.ErrorMessage();
        EXPECT_EQ(graph.ErrorMessage().find('\n'), std::string::npos);
    }
}

TEST(NrbfReader, ReadsTheSmallestStreams) {
    auto graph = nrbf::Read(OneInt().Bytes());
    ASSERT_TRUE(graph.Ok()) << graph.ErrorMessage();
    // root is an index into objects, not the id used in the stream.
    const nrbf::Object& root = graph.Value().objects[graph.Value().root];
    EXPECT_EQ(graph.Value().ClassOf(root).name, "N");
    EXPECT_EQ(graph.Value().Slot(root, 0), 5u);
}

// Ids are looked up in tables sized by the stream, and in a map beyond them; any id another
// writer picks must land on its object, and a repeated one must still be refused.
TEST(NrbfReader, ReadsObjectIdsOfAnyValue) {
    struct Ids {
        std::int32_t root;
        std::int32_t next;
    };
    // Small consecutive ids, both ends of the 32-bit range, zero with a negative, a large id with
    // a small one, and a negative root.
    for (const Ids ids : {Ids{1, 2}, Ids{INT32_MAX, INT32_MIN}, Ids{0, -1}, Ids{0x40000000, 3}, Ids{-2, 1}}) {
        SCOPED_TRACE(std::to_string(ids.root) + " -> " + std::to_string(ids.next));
        StreamBytes s;
        s.Header(ids.root).Library(2);
        LinkedClass(s, ids.root).Reference(ids.next);
        // The second object takes its layout from the root by the root's id, so that id is looked
        // up as class metadata as well as an object. The null ends the chain.
        s.U8(1).I32(ids.next).I32(ids.root).Null().End();
        auto graph = nrbf::Read(s.Bytes());
        ASSERT_TRUE(graph.Ok()) << graph.ErrorMessage();
        const nrbf::Graph& g = graph.Value();
        const nrbf::Object& root = g.objects[g.root];
        EXPECT_EQ(root.streamId, ids.root);
        // The slot of a reference holds the index of the target in objects, already translated
        // from the stream id, hence the cast and the check of streamId after it.
        const nrbf::Object& next = g.objects[static_cast<nrbf::ObjectIndex>(g.Slot(root, 0))];
        EXPECT_EQ(next.streamId, ids.next);
        EXPECT_EQ(g.Slot(next, 0), nrbf::kNullSlot);

        // Two strings under the same id, repeated for each pair above, so that duplicates are
        // caught at the extremes of the range too.
        const auto repeated =
            StreamBytes().Header(ids.next).String(ids.next, "a").String(ids.next, "b").End();
        auto twice = nrbf::Read(repeated.Bytes());
        ASSERT_FALSE(twice.Ok());
        EXPECT_EQ(twice.ErrorMessage(), "object id " + std::to_string(ids.next) + " appears twice");
    }
}

// Arrays of one element type and length share a shape, up to a bound on how many shapes are
// remembered; past it, and across types, every array must still have its own type and length.
TEST(NrbfReader, ArraysOfManyTypesAndLengthsKeepTheirShapes) {
    // Sixty arrays make sixty different shapes: lengths 0 to 29, each once with integers and once
    // with floats.
    constexpr std::int32_t kArrays = 60;
    StreamBytes s;
    s.Header().U8(16).I32(1).I32(kArrays);
    // All references come before the arrays they name, so the reader has to settle every entry of
    // the root afterwards.
    for (std::int32_t i = 0; i < kArrays; ++i) s.Reference(2 + i);
    for (std::int32_t i = 0; i < kArrays; ++i) {
        const std::int32_t length = i / 2;
        // For i = 7 this is array 9 with length 3 and element type 11, holding the raw values 700,
        // 701 and 702.
        s.U8(15).I32(2 + i).I32(length).U8(i % 2 == 0 ? 8 : 11);
        // Integers and floats both take four bytes, so I32 serves for either. The elements of the
        // float arrays are compared as bytes at the end, not as numbers.
        for (std::int32_t k = 0; k < length; ++k) s.I32(i * 100 + k);
    }
    s.End();
    auto graph = nrbf::Read(s.Bytes());
    ASSERT_TRUE(graph.Ok()) << graph.ErrorMessage();
    const nrbf::Graph& g = graph.Value();
    const nrbf::Object& root = g.objects[g.root];
    for (std::int32_t i = 0; i < kArrays; ++i) {
        SCOPED_TRACE(i);
        const nrbf::Object& array = g.objects[static_cast<nrbf::ObjectIndex>(g.Slot(root, i))];
        const nrbf::ArrayShape& shape = g.ShapeOf(array);
        EXPECT_EQ(shape.lengths, std::vector<std::int32_t>{i / 2});
        EXPECT_EQ(shape.elementType.primitive,
                  i % 2 == 0 ? nrbf::PrimitiveType::INT32 : nrbf::PrimitiveType::SINGLE);
        // An array object carries its element type and count itself, next to the shared shape, and
        // the two must agree.
        EXPECT_EQ(array.primitive, shape.elementType.primitive);
        EXPECT_EQ(array.count, static_cast<std::uint64_t>(i / 2));
    }
    // Writing the graph back must give the same bytes, which also covers ids, record order and the
    // element values that the loop does not look at.
    EXPECT_EQ(nrbf::Write(g), s.Bytes());
}

TEST(NrbfReader, FileReadingRefusesFilesOverTheCap) {
    const std::string path = ::testing::TempDir() + "nrbf_cap_test.bin";
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const std::vector<char> data(1000, 'x');
        std::fwrite(data.data(), 1, data.size(), f);
        // Closing the file flushes the buffered bytes, so the reads below see all 1000.
        std::fclose(f);
    }
    auto small = nrbf::ReadFileCapped(path, 999);
    ASSERT_FALSE(small.Ok());
    EXPECT_NE(small.ErrorMessage().find("larger than the limit of 999 bytes"), std::string::npos);
    // The limit is inclusive: 1000 bytes pass a cap of 1000 and fail one of 999.
    auto exact = nrbf::ReadFileCapped(path, 1000);
    ASSERT_TRUE(exact.Ok()) << exact.ErrorMessage();
    EXPECT_EQ(exact.Value().size(), 1000u);
    // Removing the file here turns the next read into the missing-file case, so it must come after
    // the two reads above.
    std::remove(path.c_str());
    auto missing = nrbf::ReadFileCapped(path);
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.ErrorMessage().find("cannot open"), std::string::npos);
}

}  // namespace
