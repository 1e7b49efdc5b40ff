#pragma once

#include <string>
#include <string_view>

namespace engine {

// Turns rich-text colour tags (<color="yellow">, <color=#FF0000>, </color>) into ANSI escape codes
// for a terminal. Tags it does not understand are left as they are.
class ColorTagRenderer {
public:
    static std::string ToAnsi(std::string_view text);
};

} // namespace engine
