#pragma once

#include <stdexcept>
#include <string>

namespace PVA::GUI {

// Raised by the action bar's theme accessor when a component type has no settings.
class ActionBarException : public std::runtime_error {
public:
    ActionBarException() : std::runtime_error("") {}
    explicit ActionBarException(const std::string& msg) : std::runtime_error(msg) {}
};

} // namespace PVA::GUI
