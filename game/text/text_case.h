#pragma once
// Upper and lower case of UTF-8 texts for the scripts of the game's languages, by a small table
// of Unicode's simple case mappings: Basic Latin, Latin-1 Supplement, Latin Extended-A (and Ș Ț),
// Greek (with the final sigma), Cyrillic with its supplement, and the fullwidth Latin letters. Other
// scripts (CJK, Hangul, kana) have no case and pass unchanged, as do bytes that are not UTF-8.
// Mappings are one code point to one: German ß stays ß in upper case. Turkish (languageID 25)
// pairs dotted and dotless i its own way: i <-> İ, ı <-> I.
#include <string>
#include <string_view>

namespace game {

std::string ToUpperCase(std::string_view text, int languageID);
std::string ToLowerCase(std::string_view text, int languageID);

// One code point; no Turkish rule and no final sigma.
char32_t UpperCaseOf(char32_t codePoint);
char32_t LowerCaseOf(char32_t codePoint);

}  // namespace game
