#pragma once

#include <functional>
#include <string>
#include <vector>

namespace PVA::GUI {

// The strip of clipboard-history texts the description sheet embeds under its field; the app
// binds the panel behind it.
class IClipboardTextPicker {
public:
    using ClipboardTexts = std::function<std::vector<std::string>()>;
    virtual ~IClipboardTextPicker() = default;
    // Shows the texts `clipboardText` yields and follows the history until closed; a tap on a tile
    // hands its text to `onValueSelected`. Opening again replaces both.
    virtual void Open(ClipboardTexts clipboardText, std::function<void(const std::string&)> onValueSelected) = 0;
    // The panel's anchored position in the room the sheet leaves it.
    virtual void SetPosition(float x, float y) = 0;
    // Hides the strip and stops following the history.
    virtual void Close() = 0;
};

} // namespace PVA::GUI
