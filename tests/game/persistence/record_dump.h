/*
 * Flattens a record into text so that two records can be compared, or a difference found, line by
 * line. Fields asks the record's traits for its members and hands each to the Value overload for
 * its type. Nested records go back through Fields with a longer path, and optional arrays that are
 * present go on to Present. Every line is appended to one buffer in member order, which Of moves
 * out at the end.
 */
#pragma once
// Every field of a save record as text, one "path = value" line each, in the same format as the
// Mono peer's `dump` (tests/interop/peer/NrbfPeer.cs): floats by their bits, strings by the hex
// of their UTF-8 bytes. Two records print the same text exactly when every field is equal.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/nrbf/record_mapping.h"

namespace test_support {

class RecordDump {
public:
    template <nrbf::Record R>
    static std::string Of(const R& record) {
        RecordDump dump;
        dump.Fields(std::string(nrbf::RecordTraits<R>::kClassName), record);
        // text_ is a member and not a local variable, so the return would copy it without the
        // move.
        return std::move(dump.text_);
    }

private:
    void Line(const std::string& path, const std::string& value) { text_ += path + " = " + value + "\n"; }

    template <nrbf::Record R>
    void Fields(const std::string& path, const R& record) {
        nrbf::RecordTraits<R>::Members(
            record, [&](const char* name, const auto& field) { Value(path + "." + name, field); });
    }

    void Value(const std::string& path, bool v) { Line(path, v ? "true" : "false"); }
    void Value(const std::string& path, std::int32_t v) { Line(path, "i:" + std::to_string(v)); }
    void Value(const std::string& path, std::int64_t v) { Line(path, "l:" + std::to_string(v)); }
    // Printing the bits keeps apart what == does not: 0.0f gives f:00000000 and -0.0f gives
    // f:80000000.
    void Value(const std::string& path, float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        char hex[16];
        std::snprintf(hex, sizeof hex, "f:%08x", bits);
        Line(path, hex);
    }
    void Value(const std::string& path, const std::string& v) {
        std::string hex = "s:";
        // Bytes are taken as unsigned because a negative char would give a negative index. Byte
        // 0xc3 gives c, then 3.
        for (unsigned char c : v) {
            static constexpr char kDigits[] = "0123456789abcdef";
            hex += kDigits[c >> 4];
            hex += kDigits[c & 15];
        }
        Line(path, hex);
    }
    template <nrbf::Enumeration E>
    void Value(const std::string& path, E v) {
        Line(path, "e:" + std::to_string(static_cast<std::int32_t>(v)));
    }
    template <nrbf::Record R>
    void Value(const std::string& path, const R& v) {
        Fields(path, v);
    }
    // An absent array prints null, while an empty one prints a length of 0, so the two stay
    // distinct.
    template <class T>
    void Value(const std::string& path, const std::optional<T>& v) {
        if (!v) {
            Line(path, "null");
            return;
        }
        Present(path, *v);
    }
    template <class T>
    void Present(const std::string& path, const std::vector<T>& v) {
        // The length gets its own line since an empty array has no element lines. Null elements
        // are printed by the optional overload of Value.
        Line(path + ".length", std::to_string(v.size()));
        for (std::size_t i = 0; i < v.size(); ++i) Value(path + "[" + std::to_string(i) + "]", v[i]);
    }
    template <class T>
    void Present(const std::string& path, const nrbf::Grid<T>& v) {
        Line(path + ".dims", std::to_string(v.columns) + "," + std::to_string(v.rows));
        for (std::int32_t c = 0; c < v.columns; ++c) {
            for (std::int32_t r = 0; r < v.rows; ++r) {
                Value(path + "[" + std::to_string(c) + "," + std::to_string(r) + "]", v.At(c, r));
            }
        }
    }
    void Present(const std::string& path, const nrbf::IntList& v) {
        Line(path + ".count", std::to_string(v.values.size()));
        for (std::size_t i = 0; i < v.values.size(); ++i)
            Value(path + "[" + std::to_string(i) + "]", v.values[i]);
    }
    template <nrbf::Record R>
    void Present(const std::string& path, const R& v) {
        Fields(path, v);
    }
    std::string text_;
};

}  // namespace test_support
