#pragma once

#include <optional>
#include <string>

namespace PVA::Clipboard {

// One entry of the desktop's clipboard history: its value and the number its id ends in, which
// orders the history.
struct ClipboardInputText {
    std::string Value;
    int KeyID = 0;

    // None for an id without the clipboard's prefix and a whole number after it, or a blank value.
    static std::optional<ClipboardInputText> FromItem(const std::string& id, const std::string& value);
};

} // namespace PVA::Clipboard
