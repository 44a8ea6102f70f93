/*
 * Builds equality up from the bits of one float to vectors, whole draw items and at last lists,
 * and hands gtest a result whose text names the first mismatch. Order counts, as items are
 * compared index by index. The lists' skipped counts are not compared, since a builder that passes
 * over subtrees and one that walks them all differ there.
 */
#pragma once
// Two draw lists equal item for item, every float to the bit: what a builder that passes over
// subtrees must give against a full walk.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <sstream>

#include "engine/render/draw_list.h"

namespace draw_list_test {

// Stricter than ==: 0.0f and -0.0f compare equal as floats but differ here in the sign bit, while
// a NaN matches another with the same bits.
inline bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
inline bool SameBits(engine::Vector2 a, engine::Vector2 b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y);
}

inline bool SameItem(const engine::DrawItem& x, const engine::DrawItem& y) {
    const engine::Affine2 &m = x.transform, &n = y.transform;
    bool same = x.kind == y.kind && SameBits(x.z, y.z) && x.sortingOrder == y.sortingOrder &&
                x.sequence == y.sequence && x.texture == y.texture && SameBits(x.color.r, y.color.r) &&
                SameBits(x.color.g, y.color.g) && SameBits(x.color.b, y.color.b) &&
                SameBits(x.color.a, y.color.a) && SameBits(x.uvMin, y.uvMin) && SameBits(x.uvMax, y.uvMax) &&
                x.mesh == y.mesh && x.text == y.text && x.source == y.source;
    for (int i = 0; i < 4; ++i) same = same && SameBits(x.corners[i], y.corners[i]);
    // The first pair is spelled out because the type of the whole list is deduced from it; the
    // bare braces after it give no type.
    for (auto [p, q] : {std::pair{m.a, n.a},
                        {m.b, n.b},
                        {m.c, n.c},
                        {m.d, n.d},
                        {m.tx, n.tx},
                        {m.ty, n.ty},
                        {m.z, n.z},
                        {m.zScale, n.zScale}})
        same = same && SameBits(p, q);
    return same;
}

inline ::testing::AssertionResult SameDrawList(const engine::DrawList& got, const engine::DrawList& full) {
    // Unequal sizes end the comparison here, so the loop below can index both lists by one count.
    if (got.items.size() != full.items.size() || got.culled != full.culled)
        return ::testing::AssertionFailure()
               << got.items.size() << " items, " << got.culled << " culled; the full walk "
               << full.items.size() << " items, " << full.culled << " culled";
    for (std::size_t i = 0; i < got.items.size(); ++i) {
        if (!SameItem(got.items[i], full.items[i]))
            return ::testing::AssertionFailure()
                   << "item " << i << " differs (sources " << got.items[i].source.index << " and "
                   << full.items[i].source.index << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace draw_list_test
