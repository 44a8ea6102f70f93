/*
 * Decodes, encodes, checks and counts UTF-8. DecodeUtf8Next holds the strict rules, and
 * IsValidUtf8 is a loop over it that stops at the first failure. Utf8Length does not decode but
 * looks at the top two bits of each byte, so it also gives a number for bytes that IsValidUtf8
 * turns down.
 */
#include "game/text/utf8.h"

namespace game {

// The index i must be below bytes.size(), as the lead byte is read first. The bytes E2 82 AC build
// up 0x2, then 0x82, then 0x20AC, and i moves by 3.
char32_t DecodeUtf8Next(std::string_view bytes, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
        smallest = 0x10000;
    } else {
        ++i;
        return kInvalidCodePoint;
    }
    if (bytes.size() - i < length) {
        ++i;
        return kInvalidCodePoint;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0u) != 0x80u) {
            // Steps over the lead byte alone, so the byte that broke the sequence is tried next as
            // a lead of its own.
            ++i;
            return kInvalidCodePoint;
        }
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    // The smallest value for each length catches overlong forms: E0 80 80 decodes to 0, which is
    // below 0x800.
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++i;
        return kInvalidCodePoint;
    }
    i += length;
    return codePoint;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    const auto put = [&](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (DecodeUtf8Next(bytes, i) == kInvalidCodePoint) return false;
    }
    return true;
}

std::size_t Utf8Length(std::string_view bytes) {
    std::size_t count = 0;
    for (char c : bytes) {
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++count;
    }
    return count;
}

}  // namespace game
