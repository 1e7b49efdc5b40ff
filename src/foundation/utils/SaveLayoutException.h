#pragma once

#include <stdexcept>
#include <string>

namespace PVA::Core {

// A failure while saving a layout or widget.
class SaveLayoutException : public std::runtime_error {
public:
    SaveLayoutException() : std::runtime_error("Exception of type 'PVA.Core.SaveLayoutException' was thrown.") {}
    explicit SaveLayoutException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace PVA::Core
