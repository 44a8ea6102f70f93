#pragma once
// Floating-point to_chars and from_chars, for a standard library that lacks them (the libc++ of
// Debian's emscripten 3.1.6). They give what the standard's do: to_chars writes the shortest text
// that reads back to the same value, fixed or scientific, whichever is shorter (fixed on a tie);
// from_chars reads the standard's general format and leaves the value alone on failure. Built on
// the C library's correctly rounded snprintf and strtod, in the "C" locale a web build always has.
// Tested against a full standard library on the native build.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace tavrenhold::compat {

struct ToCharsResult {
    char* ptr;
    std::errc ec;
};

struct FromCharsResult {
    const char* ptr;
    std::errc ec;
};

namespace detail {

inline double ReadBack(const char* text, double) { return std::strtod(text, nullptr); }
inline float ReadBack(const char* text, float) { return std::strtof(text, nullptr); }

// The decimal text d1.d2d3...e<exponent> of significant digits.
inline std::string Scientific(const std::string& digits, int exponent) {
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    return text + "e" + std::to_string(exponent);
}

// digits as a number, one unit more or less in its last place; the exponent follows a carry
// into a new first digit or a borrow out of the old one.
inline void Step(std::string& digits, int& exponent, int by) {
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0; --i) {
        char& d = digits[static_cast<std::size_t>(i)];
        if (by > 0 ? d < '9' : d > '0') {
            d = static_cast<char>(d + by);
            break;
        }
        d = by > 0 ? '0' : '9';
    }
    if (i < 0 && by > 0) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
    } else if (digits[0] == '0' && digits.size() > 1) {
        digits.erase(digits.begin());
        --exponent;
    }
}

// The shortest significant digits that read back to value (finite, not zero), and the decimal
// exponent of the first digit. Of several as short, the nearest the value: the correctly rounded
// ones, or where those miss (just above a power of two, whose neighbours lie unevenly), the
// digits one unit beside them.
template <class T>
void ShortestDigits(T value, std::string& digits, int& exponent) {
    constexpr int kMost = sizeof(T) == 4 ? 9 : 17;
    const T magnitude = std::fabs(value);
    char text[64];
    for (int precision = 1; precision <= kMost; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(magnitude));
        digits.clear();
        const char* at = text;
        for (; *at != 'e'; ++at)
            if (*at != '.') digits += *at;
        exponent = std::atoi(at + 1);
        if (ReadBack(text, value) == magnitude || precision == kMost) break;
        bool found = false;
        long double bestDistance = 0;
        std::string bestDigits;
        int bestExponent = 0;
        for (int by : {-1, 1}) {
            std::string d = digits;
            int e = exponent;
            Step(d, e, by);
            const std::string candidate = Scientific(d, e);
            if (ReadBack(candidate.c_str(), value) != magnitude) continue;
            const long double distance = std::fabs(std::strtold(candidate.c_str(), nullptr) - magnitude);
            if (!found || distance < bestDistance) {
                found = true;
                bestDistance = distance;
                bestDigits = d;
                bestExponent = e;
            }
        }
        if (found) {
            digits = bestDigits;
            exponent = bestExponent;
            break;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

template <class T>
ToCharsResult ToChars(char* first, char* last, T value) {
    std::string text;
    if (std::signbit(value)) text += '-';
    if (std::isnan(value)) {
        text += "nan";
    } else if (std::isinf(value)) {
        text += "inf";
    } else if (value == 0) {
        text += '0';
    } else {
        std::string digits;
        int exponent = 0;
        ShortestDigits(value, digits, exponent);
        const int count = static_cast<int>(digits.size());
        std::string fixed;
        if (exponent < 0) {
            fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        } else if (exponent + 1 >= count) {
            // A whole number: of the texts as short, the one nearest the value is the value itself.
            char whole[512];
            std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(std::fabs(value)));
            fixed = whole;
        } else {
            fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                    digits.substr(static_cast<std::size_t>(exponent + 1));
        }
        std::string scientific = digits.substr(0, 1);
        if (count > 1) scientific += "." + digits.substr(1);
        char power[16];
        std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        scientific += power;
        text += scientific.size() < fixed.size() ? scientific : fixed;
    }
    if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline bool StartsWithNoCase(const char* at, const char* last, const char* word) {
    for (; *word; ++word, ++at)
        if (at == last || (*at | 0x20) != *word) return false;
    return true;
}

// The end of the longest prefix of [at, last) in the general format (after an optional '-'), or
// nullptr when there is none.
inline const char* ScanGeneral(const char* at, const char* last) {
    if (StartsWithNoCase(at, last, "infinity")) return at + 8;
    if (StartsWithNoCase(at, last, "inf")) return at + 3;
    if (StartsWithNoCase(at, last, "nan")) {
        const char* end = at + 3;
        if (end != last && *end == '(') {
            const char* close = end + 1;
            while (close != last &&
                   (IsDigit(*close) || ((*close | 0x20) >= 'a' && (*close | 0x20) <= 'z') || *close == '_'))
                ++close;
            if (close != last && *close == ')') end = close + 1;
        }
        return end;
    }
    const char* p = at;
    bool any = false;
    while (p != last && IsDigit(*p)) ++p, any = true;
    if (p != last && *p == '.') {
        ++p;
        while (p != last && IsDigit(*p)) ++p, any = true;
    }
    if (!any) return nullptr;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* e = p + 1;
        if (e != last && (*e == '+' || *e == '-')) ++e;
        if (e != last && IsDigit(*e)) {
            while (e != last && IsDigit(*e)) ++e;
            p = e;
        }
    }
    return p;
}

template <class T>
FromCharsResult FromChars(const char* first, const char* last, T& value) {
    const char* body = first != last && *first == '-' ? first + 1 : first;
    const char* end = ScanGeneral(body, last);
    if (!end) return {first, std::errc::invalid_argument};
    const std::string text(first, end);
    errno = 0;
    char* stop = nullptr;
    const T read = sizeof(T) == 4 ? static_cast<T>(std::strtof(text.c_str(), &stop))
                                  : static_cast<T>(std::strtod(text.c_str(), &stop));
    // Out of range is a value past the largest or one that rounds to zero; a subnormal result is
    // a value like any other.
    if (errno == ERANGE && (read == 0 || std::isinf(read))) return {end, std::errc::result_out_of_range};
    value = read;
    return {end, std::errc()};
}

}  // namespace detail

inline ToCharsResult ToChars(char* first, char* last, double value) {
    return detail::ToChars(first, last, value);
}
inline ToCharsResult ToChars(char* first, char* last, float value) {
    return detail::ToChars(first, last, value);
}
inline FromCharsResult FromChars(const char* first, const char* last, double& value) {
    return detail::FromChars(first, last, value);
}
inline FromCharsResult FromChars(const char* first, const char* last, float& value) {
    return detail::FromChars(first, last, value);
}

}  // namespace tavrenhold::compat
