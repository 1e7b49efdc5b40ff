#pragma once

namespace PVA::GUI {

// Marks a panel that rises above the soft keyboard.
class ICheckForVirtualKeyboard {
public:
    virtual ~ICheckForVirtualKeyboard() = default;
};

} // namespace PVA::GUI
