#pragma once
// A small JSON writer for the battle's state file and event lines: comma placement, string
// escaping and number formatting in one place, so equal states give equal bytes. Non-finite
// numbers are written as null.
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

class JsonWriter {
public:
    // Floats are written with this many significant digits: 6 reads well; 9 tells every float
    // apart, for checksums.
    explicit JsonWriter(int floatDigits = 6) : floatDigits_(floatDigits) {}

    // Where each member of the outermost object stands in the text: its key and the span of its
    // value. Filled as the document is written.
    struct Member {
        std::string key;
        std::size_t begin = 0, end = 0;
    };
    const std::vector<Member>& TopLevelMembers() const { return members_; }

    void Open(char bracket) {
        Separate();
        out_ += bracket;
        first_ = true;
        ++depth_;
    }
    void Close(char bracket) {
        if (depth_ == 1 && !members_.empty() && members_.back().end == 0) members_.back().end = out_.size();
        out_ += bracket;
        first_ = false;
        --depth_;
    }
    void Key(std::string_view key) {
        if (depth_ == 1 && !members_.empty() && members_.back().end == 0) members_.back().end = out_.size();
        Separate();
        AppendString(key);
        out_ += ':';
        afterKey_ = true;
        if (depth_ == 1) members_.push_back({std::string(key), out_.size(), 0});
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
        std::snprintf(buffer, sizeof buffer, "%.*g", floatDigits_, v);
        out_ += buffer;
    }
    void String(std::string_view v) {
        Separate();
        AppendString(v);
    }
    template <class T>
    void Field(std::string_view key, T v) {
        Key(key);
        if constexpr (std::is_same_v<T, bool>)
            Bool(v);
        else if constexpr (std::is_floating_point_v<T>)
            Float(v);
        else if constexpr (std::is_convertible_v<T, std::string_view>)
            String(v);
        else
            Int(static_cast<long long>(v));
    }
    std::string Take() { return std::move(out_); }

private:
    void Separate() {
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
    int floatDigits_ = 6;
    int depth_ = 0;
    std::vector<Member> members_;
};

}  // namespace game
