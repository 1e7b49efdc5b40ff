#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace PVA::Scripts::Core::KeyboardWrapper {

// Splits UTF-8 text into what a user sees as one character: a base with its combining marks,
// variation selectors and skin tones, emoji joined by zero-width joiners, flag pairs, "\r\n".
class TextElements {
public:
    static std::vector<std::string> Split(std::string_view utf8);
};

} // namespace PVA::Scripts::Core::KeyboardWrapper
