#pragma once
// The game's trace channel. Callers describe what they do; the text goes nowhere. Diagnostics
// that must be seen go to engine::Debug instead.
#include <string_view>

namespace game {

class PrintWrapper {
public:
    static void Print(std::string_view /*printText*/) {}
};

}  // namespace game
