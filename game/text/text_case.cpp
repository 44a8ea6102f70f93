#include "game/text/text_case.h"

#include <array>
#include <cstdint>

#include "game/text/languages.h"
#include "game/text/utf8.h"

namespace game {
namespace {

// Upper-case letters upperFirst, upperFirst + stride, ... up to upperLast have their lower-case
// letter `toLower` further on; stride 2 is the alternating upper/lower pairs of the extended
// Latin, Greek and Cyrillic blocks.
struct CasePairs {
    char32_t upperFirst;
    char32_t upperLast;
    std::int32_t toLower;
    std::int32_t stride;
};

constexpr std::array<CasePairs, 33> kCasePairs{{
    // Latin
    {0x0041, 0x005A, 32, 1},               // A-Z
    {0x00C0, 0x00D6, 32, 1},               // À-Ö
    {0x00D8, 0x00DE, 32, 1},               // Ø-Þ
    {0x0100, 0x012E, 1, 2},                // Ā-Į
    {0x0132, 0x0136, 1, 2},                // Ĳ-Ķ
    {0x0139, 0x0147, 1, 2},                // Ĺ-Ň
    {0x014A, 0x0176, 1, 2},                // Ŋ-Ŷ
    {0x0178, 0x0178, 0x00FF - 0x0178, 1},  // Ÿ
    {0x0179, 0x017D, 1, 2},                // Ź-Ž
    // Greek
    {0x0370, 0x0372, 1, 2},
    {0x0376, 0x0376, 1, 1},
    {0x037F, 0x037F, 0x03F3 - 0x037F, 1},
    {0x0386, 0x0386, 0x03AC - 0x0386, 1},  // Ά
    {0x0388, 0x038A, 0x03AD - 0x0388, 1},  // Έ Ή Ί
    {0x038C, 0x038C, 0x03CC - 0x038C, 1},  // Ό
    {0x038E, 0x038F, 0x03CD - 0x038E, 1},  // Ύ Ώ
    {0x0391, 0x03A1, 32, 1},               // Α-Ρ
    {0x03A3, 0x03AB, 32, 1},               // Σ-Ϋ
    {0x03CF, 0x03CF, 0x03D7 - 0x03CF, 1},
    {0x03D8, 0x03EE, 1, 2},
    {0x03F7, 0x03F7, 1, 1},
    {0x03F9, 0x03F9, 0x03F2 - 0x03F9, 1},
    {0x03FA, 0x03FA, 1, 1},
    {0x03FD, 0x03FF, 0x037B - 0x03FD, 1},
    // Cyrillic
    {0x0400, 0x040F, 80, 1},  // Ѐ-Џ
    {0x0410, 0x042F, 32, 1},  // А-Я
    {0x0460, 0x0480, 1, 2},
    {0x048A, 0x04BE, 1, 2},
    {0x04C0, 0x04C0, 15, 1},  // Ӏ
    {0x04C1, 0x04CD, 1, 2},
    {0x04D0, 0x052E, 1, 2},
    // Latin Extended-B: the comma-below letters of Romanian
    {0x0218, 0x021A, 1, 2},  // Ș Ț
    // Fullwidth Latin, as CJK texts write it
    {0xFF21, 0xFF3A, 32, 1},
}};

// Letters whose case goes only one way: they are not the partner of the letter they map to.
struct OneWay {
    char32_t from;
    char32_t to;
};
constexpr std::array<OneWay, 11> kOnlyToUpper{{
    {0x00B5, 0x039C},  // micro sign -> Μ
    {0x0131, 0x0049},  // ı -> I
    {0x017F, 0x0053},  // long s -> S
    {0x03C2, 0x03A3},  // final sigma -> Σ
    {0x03D0, 0x0392},
    {0x03D1, 0x0398},
    {0x03D5, 0x03A6},
    {0x03D6, 0x03A0},
    {0x03F0, 0x039A},
    {0x03F1, 0x03A1},
    {0x03F5, 0x0395},
}};
constexpr std::array<OneWay, 3> kOnlyToLower{{
    {0x0130, 0x0069},  // İ -> i
    {0x1E9E, 0x00DF},  // capital sharp s -> ß, while ß itself has no upper case
    {0x03F4, 0x03B8},  // ϴ -> θ
}};

bool InPairs(const CasePairs& pairs, char32_t upper) {
    return upper >= pairs.upperFirst && upper <= pairs.upperLast &&
           (upper - pairs.upperFirst) % static_cast<char32_t>(pairs.stride) == 0;
}

constexpr char32_t kCapitalSigma = 0x03A3;
constexpr char32_t kFinalSigma = 0x03C2;

bool IsCased(char32_t c) { return c != kInvalidCodePoint && (UpperCaseOf(c) != c || LowerCaseOf(c) != c); }

// A capital sigma ends its word when a cased letter comes before it and none right after it.
bool EndsWord(std::string_view text, std::size_t sigmaStart, std::size_t sigmaEnd) {
    bool casedBefore = false;
    if (sigmaStart > 0) {
        std::size_t k = sigmaStart - 1;
        while (k > 0 && (static_cast<unsigned char>(text[k]) & 0xC0u) == 0x80u) --k;
        std::size_t at = k;
        casedBefore = IsCased(DecodeUtf8Next(text, at));
    }
    if (!casedBefore) return false;
    if (sigmaEnd >= text.size()) return true;
    std::size_t at = sigmaEnd;
    return !IsCased(DecodeUtf8Next(text, at));
}

}  // namespace

char32_t UpperCaseOf(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    for (const OneWay& one : kOnlyToUpper)
        if (one.from == c) return one.to;
    for (const CasePairs& pairs : kCasePairs) {
        const char32_t upper = c - static_cast<char32_t>(pairs.toLower);
        if (InPairs(pairs, upper)) return upper;
    }
    return c;
}

char32_t LowerCaseOf(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    for (const OneWay& one : kOnlyToLower)
        if (one.from == c) return one.to;
    for (const CasePairs& pairs : kCasePairs)
        if (InPairs(pairs, c)) return c + static_cast<char32_t>(pairs.toLower);
    return c;
}

namespace {

// Each code point of the text mapped by 'map' (given the text, the point's start and its end);
// bytes that are not UTF-8 pass as they are.
template <class Map>
std::string MapCodePoints(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t c = DecodeUtf8Next(text, i);
        if (c == kInvalidCodePoint)
            out.push_back(text[start]);
        else
            AppendUtf8(out, map(c, start, i));
    }
    return out;
}

}  // namespace

std::string ToUpperCase(std::string_view text, int languageID) {
    const bool turkish = languageID == kTurkishLanguageID;
    return MapCodePoints(text, [turkish](char32_t c, std::size_t, std::size_t) {
        return turkish && c == U'i' ? U'\u0130' : UpperCaseOf(c);
    });
}

std::string ToLowerCase(std::string_view text, int languageID) {
    const bool turkish = languageID == kTurkishLanguageID;
    return MapCodePoints(text, [turkish, text](char32_t c, std::size_t start, std::size_t end) {
        if (turkish && c == U'I') return U'\u0131';
        if (c == kCapitalSigma && EndsWord(text, start, end)) return kFinalSigma;
        return LowerCaseOf(c);
    });
}

}  // namespace game
