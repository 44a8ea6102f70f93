#pragma once
// UTF-8 as the texts of the game are stored. A "symbol" of a text is one code point. Decoding is
// strict (no overlong forms, no surrogates, nothing above U+10FFFF); a byte that starts no valid
// sequence stands for itself, so that nothing built from a bad text loses or invents bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

// What DecodeUtf8Next answers for a byte that starts no valid sequence.
inline constexpr char32_t kInvalidCodePoint = 0xFFFFFFFF;

// The code point that starts at bytes[i], moving i past it; kInvalidCodePoint moves i by one byte.
char32_t DecodeUtf8Next(std::string_view bytes, std::size_t& i);
void AppendUtf8(std::string& out, char32_t codePoint);
bool IsValidUtf8(std::string_view bytes);
// Code points of valid UTF-8; of any other bytes, the bytes that are not continuation bytes.
std::size_t Utf8Length(std::string_view bytes);

}  // namespace game
