#pragma once
// The outcome of reading outside data: a value, or one line saying why there is none.
// Readers of save files return this instead of throwing, so a bad file never unwinds the frame loop.
#include <optional>
#include <string>
#include <utility>

namespace nrbf {

struct Error {
    std::string message;
};

// A name from a file, fit for a one-line message: each control character reads '?'.
inline std::string OneLine(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return text;
}

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    // One line, whatever names from the file the message quotes.
    Result(Error error) : error_(OneLine(std::move(error.message))) {}

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }
    T& Value() & { return *value_; }
    const T& Value() const& { return *value_; }
    T&& Value() && { return std::move(*value_); }
    // Empty when Ok().
    const std::string& ErrorMessage() const { return error_; }

private:
    std::optional<T> value_;
    std::string error_;
};

}  // namespace nrbf
