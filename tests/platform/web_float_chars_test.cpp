// The web build's floating-point to_chars and from_chars, against the native standard library's:
// the game's texts and orders must read and write the same in both builds.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/web/compat/float_chars.h"

namespace {

// Runs the web build's ToChars and FromChars beside the standard library's functions and demands
// the same text, error code, end position and value, for double and for float. Standard and Ours
// write one value by either route, and Samples supplies the values both must agree on. Reading is
// checked on a table of awkward texts, then by reading back what Ours wrote for the double
// samples.
template <class T>
std::string Standard(T value) {
    char text[64];
    // to_chars writes no terminating null, so the returned end pointer bounds the string. The
    // longest shortest-form double takes 24 characters, such as -2.2250738585072014e-308, so 64
    // leave ample room.
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(static_cast<const char*>(text), end);
}

template <class T>
std::string Ours(T value) {
    char text[64];
    const char* end = tavrenhold::compat::ToChars(text, text + sizeof text, value).ptr;
    return std::string(static_cast<const char*>(text), end);
}

template <class T, class Bits>
T FromBits(Bits bits) {
    T value;
    // Copies as many bytes as T has, so Bits must be as wide as T.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

template <class T>
std::vector<T> Samples() {
    using Limits = std::numeric_limits<T>;
    // 182.35f is a float even in the double run, where its widened value needs many more digits
    // than 182.35. 5e-324 is the smallest double but becomes zero as a float.
    std::vector<T> values = {0,
                             -T(0),
                             1,
                             -1,
                             T(0.1),
                             T(0.3),
                             T(1.5),
                             182.35f,
                             T(1e21),
                             T(1e22),
                             T(1e-7),
                             T(123456.0),
                             T(1234567.0),
                             T(100),
                             T(1e15),
                             T(1e16),
                             T(0.001),
                             T(5e-324),
                             Limits::max(),
                             Limits::lowest(),
                             Limits::min(),
                             Limits::denorm_min(),
                             Limits::epsilon()};
    // Powers of two: their decimal neighbours lie unevenly, where shortest output is easy to get wrong.
    for (int e = Limits::min_exponent - Limits::digits; e < Limits::max_exponent; ++e)
        values.push_back(std::ldexp(T(1), e));
    // Values of the game's kind (prices, seconds, positions) and arbitrary bit patterns.
    std::mt19937_64 random(20270104);
    // Hundredths from 0 to 19999.99: a draw of 1234567 gives 12345.67. The fixed seed makes every
    // run test the same values.
    for (int i = 0; i < 20000; ++i)
        values.push_back(static_cast<T>(static_cast<int>(random() % 2000000) / 100.0));
    for (int i = 0; i < 40000; ++i) {
        T value;
        if constexpr (sizeof(T) == 4)
            value = FromBits<T>(static_cast<std::uint32_t>(random()));
        else
            value = FromBits<T>(static_cast<std::uint64_t>(random()));
        // Infinities and NaN are dropped here: a NaN never equals itself, so the read-back check
        // could not pass on one.
        if (std::isfinite(value)) values.push_back(value);
    }
    return values;
}

template <class T>
void ExpectToCharsAsStandard() {
    int mismatches = 0;
    for (T value : Samples<T>()) {
        // Every mismatch is counted, but only the first ten are printed.
        if (Ours(value) != Standard(value) && ++mismatches <= 10)
            ADD_FAILURE() << "to_chars of " << Standard(value) << " wrote " << Ours(value);
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(Ours(std::numeric_limits<T>::infinity()), "inf");
    EXPECT_EQ(Ours(-std::numeric_limits<T>::infinity()), "-inf");
    EXPECT_EQ(Ours(std::numeric_limits<T>::quiet_NaN()), "nan");
    char small[3];
    // "1.25" needs four characters and the buffer has three.
    EXPECT_EQ(tavrenhold::compat::ToChars(small, small + sizeof small, T(1.25)).ec,
              std::errc::value_too_large);
}

TEST(WebFloatChars, ToCharsWritesWhatTheStandardLibraryWrites) {
    ExpectToCharsAsStandard<double>();
    ExpectToCharsAsStandard<float>();
}

template <class T>
void ExpectFromCharsAsStandard(const std::string& text) {
    // Both start from the same odd value: from_chars leaves its target alone on failure, so a
    // reader that writes to it anyway shows up in the comparison below.
    T standard = T(-7), ours = T(-7);
    const auto s = std::from_chars(text.data(), text.data() + text.size(), standard);
    const auto o = tavrenhold::compat::FromChars(text.data(), text.data() + text.size(), ours);
    EXPECT_EQ(o.ec, s.ec) << '"' << text << '"';
    // Compares how far each reader got: "12abc" must stop after 2 characters, "1e+" after 1.
    EXPECT_EQ(o.ptr - text.data(), s.ptr - text.data()) << '"' << text << '"';
    // NaNs need not share their bits; everything else is compared bit by bit, which tells -0 from
    // 0.
    if (std::isnan(standard))
        EXPECT_TRUE(std::isnan(ours)) << '"' << text << '"';
    else
        EXPECT_EQ(std::memcmp(&ours, &standard, sizeof ours), 0)
            << '"' << text << "\": " << ours << " against " << standard;
}

TEST(WebFloatChars, FromCharsReadsWhatTheStandardLibraryReads) {
    // 9007199254740993 is 2^53 + 1, halfway between two doubles, and must round to the even one.
    // 3.5e38 fits a double but overflows a float.
    const char* const texts[] = {
        "1.5",
        "-0",
        "182.35",
        "0.1",
        "1e21",
        "1E-7",
        ".5",
        "5.",
        "-.5e3",
        "1e",
        "1e+",
        "1e+x",
        "12abc",
        "0x1p3",
        "inf",
        "-INF",
        "infinity",
        "infinit",
        "nan",
        "nan(12_a)",
        "nan(",
        "-nan()",
        "1e400",
        "-1e400",
        "1e-400",
        "4e-320",
        "",
        "-",
        "+1",
        " 1",
        "abc",
        ".",
        "-.",
        "e5",
        "00012.50",
        "1.000000000000000000000000001",
        "9007199254740993",
        "3.4028235e38",
        "3.5e38",
    };
    for (const char* text : texts) {
        ExpectFromCharsAsStandard<double>(text);
        ExpectFromCharsAsStandard<float>(text);
    }
    // What our own writing reads back as: every sample, exactly.
    for (double value : Samples<double>()) {
        const std::string text = Ours(value);
        double read = 0;
        tavrenhold::compat::FromChars(text.data(), text.data() + text.size(), read);
        if (read != value) {
            ADD_FAILURE() << text << " read back as " << read;
            // One failure is enough; a broken reader would otherwise report tens of thousands.
            break;
        }
    }
}

}  // namespace
