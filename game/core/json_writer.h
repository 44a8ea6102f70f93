/*
 * Appends JSON text to one string as calls arrive, with two flags instead of a stack of open
 * brackets. Each value, key and opening bracket first passes through Separate, which decides on
 * the comma. Callers must pair the brackets and put a Key before each object member. Open('{'),
 * Field("a", 1), Field("b", true), Close('}') yields {"a":1,"b":true}.
 */
#pragma once
// A small JSON writer for the battle's state file and event lines: comma placement, string
// escaping and number formatting in one place, so equal states give equal bytes. Non-finite
// numbers are written as null.
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

class JsonWriter {
public:
    void Open(char bracket) {
        Separate();
        out_ += bracket;
        first_ = true;
    }
    void Close(char bracket) {
        out_ += bracket;
        // The closed container counts as an element of its parent, so the parent's next element
        // needs a comma, even after an empty container.
        first_ = false;
    }
    void Key(std::string_view key) {
        Separate();
        AppendString(key);
        out_ += ':';
        afterKey_ = true;
    }
    void Int(long long v) {
        Separate();
        out_ += std::to_string(v);
    }
    void Bool(bool v) {
        Separate();
        out_ += v ? "true" : "false";
    }
    void Null() {
        Separate();
        out_ += "null";
    }
    void Float(double v) {
        Separate();
        if (!std::isfinite(v)) {
            out_ += "null";
            return;
        }
        char buffer[32];
        // Six significant digits: 1234567 is written as 1.23457e+06, so values differing only
        // beyond that give equal text.
        std::snprintf(buffer, sizeof buffer, "%.6g", v);
        out_ += buffer;
    }
    void String(std::string_view v) {
        Separate();
        AppendString(v);
    }
    template <class T>
    void Field(std::string_view key, T v) {
        Key(key);
        // bool is tested first because it would otherwise reach Int and print 1 or 0. A string
        // literal arrives as const char* and takes the string branch.
        if constexpr (std::is_same_v<T, bool>)
            Bool(v);
        else if constexpr (std::is_floating_point_v<T>)
            Float(v);
        else if constexpr (std::is_convertible_v<T, std::string_view>)
            String(v);
        else
            Int(static_cast<long long>(v));
    }
    // Moves the text out without resetting the flags, so use one writer per document.
    std::string Take() { return std::move(out_); }

private:
    void Separate() {
        // A value straight after its key takes no comma; the key already placed it.
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (!first_) out_ += ',';
        first_ = false;
    }
    void AppendString(std::string_view s) {
        out_ += '"';
        for (char c : s) {
            // Without the unsigned cast, UTF-8 bytes of 0x80 and up could be negative and be
            // escaped as control characters.
            auto u = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (u < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
                out_ += buffer;
            } else {
                out_ += c;
            }
        }
        out_ += '"';
    }
    std::string out_;
    bool first_ = true;
    bool afterKey_ = false;
};

}  // namespace game
