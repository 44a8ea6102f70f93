// The record mapping: a record written and read back is the same record, and a stream whose
// layout or values do not fit the record is refused with the path of the offending field.
#include "engine/nrbf/record_mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"
#include "tests/engine/nrbf/tree_record.h"

namespace {

using test_support::Leaf;
using test_support::Shade;
using test_support::Tree;

Tree SampleTree() {
    Tree tree;
    tree.title = "Ель";
    tree.subtitle = "";
    tree.leaves = std::vector<std::optional<Leaf>>{Leaf{"a", 1}, std::nullopt, Leaf{"c", -3}};
    tree.weights = std::vector<float>{0.25f, -0.0f};
    tree.shade = Shade::DARK;
    return tree;
}

nrbf::Result<Tree> ReadTree(const std::vector<std::uint8_t>& bytes, nrbf::DecodeOptions options = {}) {
    auto graph = nrbf::Read(bytes);
    if (!graph) return nrbf::Error{graph.ErrorMessage()};
    return nrbf::GraphDecoder(graph.Value(), options).DecodeRoot<Tree>();
}

// The sample tree with a run of absent leaves between two present ones.
Tree TreeWithNullRun(std::size_t nulls) {
    Tree tree = SampleTree();
    std::vector<std::optional<Leaf>> leaves(nulls + 2);
    leaves.front() = Leaf{"first", 1};
    leaves.back() = Leaf{"last", 2};
    tree.leaves = std::move(leaves);
    return tree;
}

TEST(NrbfRecordMapping, WritesAndReadsBackEveryField) {
    // Runs of nulls either side of the largest count the one-byte form holds.
    for (const Tree& tree :
         {SampleTree(), Tree{}, TreeWithNullRun(255), TreeWithNullRun(256), TreeWithNullRun(257)}) {
        SCOPED_TRACE(tree.leaves ? tree.leaves->size() : 0);
        auto back = ReadTree(nrbf::Write(nrbf::GraphBuilder("Lib").Finish(tree)));
        ASSERT_TRUE(back.Ok()) << back.ErrorMessage();
        EXPECT_EQ(back.Value(), tree);
    }
}

// The object graph of the sample tree: root, strings, leaves array, Leaf records, weights, enum.
nrbf::Graph SampleGraph() { return nrbf::GraphBuilder("Lib").Finish(SampleTree()); }

std::uint32_t ClassNamed(const nrbf::Graph& graph, std::string_view name) {
    for (std::uint32_t i = 0; i < graph.classes.size(); ++i) {
        if (graph.classes[i].name == name) return i;
    }
    ADD_FAILURE() << "no class " << name;
    return 0;
}

nrbf::Object& FirstObjectOf(nrbf::Graph& graph, std::string_view className) {
    const std::uint32_t cls = ClassNamed(graph, className);
    for (nrbf::Object& object : graph.objects) {
        if (object.kind == nrbf::ObjectKind::CLASS && object.info == cls) return object;
    }
    ADD_FAILURE() << "no object of " << className;
    return graph.objects[0];
}

nrbf::Object& LeavesArray(nrbf::Graph& graph) {
    for (nrbf::Object& object : graph.objects) {
        if (object.kind == nrbf::ObjectKind::OBJECT_ARRAY) return object;
    }
    ADD_FAILURE() << "no leaves array";
    return graph.objects[0];
}

struct Misfit {
    const char* what;
    std::function<void(nrbf::Graph&)> change;
    const char* expected;
    nrbf::DecodeOptions options = {};
};

// A budget far below the default, so the cases that reach it stay small.
constexpr nrbf::DecodeOptions kSmallBudget{.maxDecodedBytes = std::size_t{1} << 20};

TEST(NrbfRecordMapping, RefusesStreamsThatDoNotFitTheRecord) {
    const std::vector<Misfit> cases = {
        {"root of another class", [](nrbf::Graph& g) { g.classes[ClassNamed(g, "Tree")].name = "Bush"; },
         "record of class Bush where Tree is expected"},
        {"member of another type",
         [](nrbf::Graph& g) {
             g.classes[ClassNamed(g, "Leaf")].memberTypes[1].primitive = nrbf::PrimitiveType::INT64;
         },
         "Tree.leaves[0]: member value is Int64 where Int32 is expected"},
        {"member missing", [](nrbf::Graph& g) { g.classes[ClassNamed(g, "Leaf")].memberNames[1] = "worth"; },
         "member value is missing"},
        {"member too many",
         [](nrbf::Graph& g) {
             nrbf::ClassInfo& leaf = g.classes[ClassNamed(g, "Leaf")];
             leaf.memberNames.push_back("extra");
             leaf.memberTypes.push_back(
                 {nrbf::BinaryType::STRING, nrbf::PrimitiveType::NONE, {}, nrbf::kSystemLibrary});
             // Give every Leaf object the extra slot so the stream stays well formed.
             nrbf::Graph copy = g;
             g.slots.clear();
             for (nrbf::Object& object : g.objects) {
                 if (object.kind == nrbf::ObjectKind::CLASS ||
                     object.kind == nrbf::ObjectKind::OBJECT_ARRAY) {
                     const std::uint64_t first = g.slots.size();
                     for (std::uint64_t i = 0; i < object.count; ++i)
                         g.slots.push_back(copy.slots[object.first + i]);
                     if (object.kind == nrbf::ObjectKind::CLASS && g.classes[object.info].name == "Leaf") {
                         g.slots.push_back(nrbf::kNullSlot);
                         ++object.count;
                     }
                     object.first = first;
                 }
             }
         },
         "class Leaf has 3 members, expected 2"},
        {"array of another element class",
         [](nrbf::Graph& g) { g.arrays[LeavesArray(g).info].elementType.className = "Twig"; },
         "Tree.leaves: array of Twig of rank 1 where Leaf of rank 1 is expected"},
        {"one record in two places",
         [](nrbf::Graph& g) {
             nrbf::Object& leaves = LeavesArray(g);
             g.slots[leaves.first + 1] = g.slots[leaves.first];
         },
         "Tree.leaves[1]: object"},
        {"enumeration value out of range",
         [](nrbf::Graph& g) { g.slots[FirstObjectOf(g, "Tree+Shade").first] = 5; },
         "Tree.shade: value 5 is not a Tree+Shade"},
        {"null where an enumeration value is expected",
         [](nrbf::Graph& g) { g.slots[FirstObjectOf(g, "Tree").first + 4] = nrbf::kNullSlot; },
         "Tree.shade: null where Tree+Shade is expected"},
        // Runs of nulls cost the stream a few bytes for any number of entries.
        {"more absent leaves than the budget holds",
         [](nrbf::Graph& g) {
             Tree tree = SampleTree();
             tree.leaves->resize(100000);
             g = nrbf::GraphBuilder("Lib").Finish(tree);
         },
         "Tree.leaves: 100000 entries would take the record past the decode budget of 1048576 bytes",
         kSmallBudget},
        // A string met again is a five-byte reference in the stream but a whole copy in the record.
        {"one long string behind every leaf",
         [](nrbf::Graph& g) {
             Tree tree = SampleTree();
             tree.leaves.emplace(2000, Leaf{std::string(1000, 'x'), 0});
             g = nrbf::GraphBuilder("Lib").Finish(tree);
             const std::uint32_t leaf = ClassNamed(g, "Leaf");
             std::optional<std::uint64_t> shared;
             for (const nrbf::Object& object : g.objects) {
                 if (object.kind != nrbf::ObjectKind::CLASS || object.info != leaf) continue;
                 if (!shared) shared = g.slots[object.first];
                 g.slots[object.first] = *shared;
             }
         },
         ".name: 1000 string bytes would take the record past the decode budget of 1048576 bytes",
         kSmallBudget},
    };
    for (const Misfit& misfit : cases) {
        SCOPED_TRACE(misfit.what);
        nrbf::Graph graph = SampleGraph();
        misfit.change(graph);
        auto tree = ReadTree(nrbf::Write(graph), misfit.options);
        ASSERT_FALSE(tree.Ok());
        EXPECT_NE(tree.ErrorMessage().find(misfit.expected), std::string::npos) << tree.ErrorMessage();
    }
}

TEST(NrbfRecordMapping, NonFiniteFloatsAreRefusedOnlyWhenAsked) {
    Tree tree = SampleTree();
    (*tree.weights)[1] = std::numeric_limits<float>::quiet_NaN();
    const auto bytes = nrbf::Write(nrbf::GraphBuilder("Lib").Finish(tree));

    auto strict = ReadTree(bytes, {.requireFiniteFloats = true});
    ASSERT_FALSE(strict.Ok());
    EXPECT_EQ(strict.ErrorMessage(), "Tree.weights[1]: not a finite number");

    auto lenient = ReadTree(bytes, {.requireFiniteFloats = false});
    ASSERT_TRUE(lenient.Ok()) << lenient.ErrorMessage();
    EXPECT_TRUE(std::isnan((*lenient.Value().weights)[1]));
}

// BinaryFormatter writes a string met twice as a reference to the first; strings carry no
// references of their own, so sharing them cannot multiply what is read.
TEST(NrbfRecordMapping, SharedStringsAreAccepted) {
    nrbf::Graph graph = SampleGraph();
    nrbf::Object& root = FirstObjectOf(graph, "Tree");
    graph.slots[root.first + 1] = graph.slots[root.first];
    auto back = ReadTree(nrbf::Write(graph));
    ASSERT_TRUE(back.Ok()) << back.ErrorMessage();
    EXPECT_EQ(back.Value().subtitle, "Ель");
}

}  // namespace
