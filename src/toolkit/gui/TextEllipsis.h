#pragma once

#include <string>

namespace PVA::GUI {

class UiLabel;

// Keeps a label's text on one line: the whole text when it fits the width, at a font size down to
// `smallestFontSize` when one is given, else its longest start (whole characters, trailing spaces
// dropped) followed by "…".
class TextEllipsis {
public:
    static constexpr const char* Mark = "\xE2\x80\xA6";

    static void Fit(UiLabel& label, const std::string& text, float width, int smallestFontSize = 0);
};

} // namespace PVA::GUI
