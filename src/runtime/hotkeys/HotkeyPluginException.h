#pragma once

#include <stdexcept>

namespace PVA::Hotkeys {

// A hotkey combination refused an edit.
class HotkeyPluginException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace PVA::Hotkeys
