#pragma once

#include <stdexcept>

namespace PVA::Hotkeys {

// A keystroke sequence refused an edit.
class KeystrokePluginException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace PVA::Hotkeys
