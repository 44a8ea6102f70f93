#pragma once
// A small record family for the serialiser's own tests: a Tree with strings, an array of Leaf
// records, a float array and an inline enumeration.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/nrbf/record_mapping.h"

namespace test_support {

struct Leaf {
    std::string name;
    std::int32_t value = 0;
    bool operator==(const Leaf&) const = default;
};

enum class Shade : std::int32_t { LIGHT = 0, DARK = 1 };

struct Tree {
    std::string title;
    std::string subtitle;
    nrbf::NullableRecordArray<Leaf> leaves;
    nrbf::NullableArray<float> weights;
    Shade shade = Shade::LIGHT;
    bool operator==(const Tree&) const = default;
};

}  // namespace test_support

namespace nrbf {

template <>
struct RecordTraits<test_support::Leaf> {
    static constexpr std::string_view kClassName = "Leaf";
    template <class Self, class Visit>
    static void Members(Self& r, Visit&& visit) {
        visit("name", r.name);
        visit("value", r.value);
    }
};

template <>
struct RecordTraits<test_support::Tree> {
    static constexpr std::string_view kClassName = "Tree";
    template <class Self, class Visit>
    static void Members(Self& r, Visit&& visit) {
        visit("title", r.title);
        visit("subtitle", r.subtitle);
        visit("leaves", r.leaves);
        visit("weights", r.weights);
        visit("shade", r.shade);
    }
};

template <>
struct EnumTraits<test_support::Shade> {
    static constexpr std::string_view kClassName = "Tree+Shade";
    static constexpr int kCount = 2;
};

}  // namespace nrbf
