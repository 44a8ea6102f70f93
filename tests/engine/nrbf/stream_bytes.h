/*
 * Builds a byte stream in memory so that a test controls exactly what a reader will see. Value
 * calls append plain fields, record calls put a type byte in front of theirs, and both return the
 * builder so that calls chain. Ids and order are not checked: the caller puts the header first and
 * the end record last.
 */
#pragma once
// Hand-assembled MS-NRBF streams for tests: each call appends one field or record.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace test_support {

class StreamBytes {
public:
    StreamBytes& U8(int value) {
        bytes_.push_back(static_cast<std::uint8_t>(value));
        return *this;
    }
    StreamBytes& I32(std::int32_t value) { return Raw(&value, 4); }
    StreamBytes& F32(float value) { return Raw(&value, 4); }
    StreamBytes& Raw(const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes_.insert(bytes_.end(), p, p + size);
        return *this;
    }
    // LengthPrefixedString.
    StreamBytes& Str(std::string_view text) {
        // Seven bits go out per byte, lowest first, with the top bit set while more follow: 300
        // becomes 0xAC 0x02, and an empty text is a single zero byte.
        auto length = static_cast<std::uint32_t>(text.size());
        while (length >= 0x80) {
            U8(static_cast<int>(length | 0x80));
            length >>= 7;
        }
        U8(static_cast<int>(length));
        return Raw(text.data(), text.size());
    }
    StreamBytes& Header(std::int32_t rootId = 1) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
    StreamBytes& Library(std::int32_t id, std::string_view name = "Lib") { return U8(12).I32(id).Str(name); }
    StreamBytes& String(std::int32_t id, std::string_view text) { return U8(6).I32(id).Str(text); }
    StreamBytes& Reference(std::int32_t id) { return U8(9).I32(id); }
    StreamBytes& Null() { return U8(10); }
    StreamBytes& End() { return U8(11); }

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    operator const std::vector<std::uint8_t>&() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace test_support
