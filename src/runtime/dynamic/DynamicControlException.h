#pragma once

#include <stdexcept>
#include <string>

namespace PVA::Control::Dynamic {

// A failure of the dynamic-control code, with its message.
class DynamicControlException : public std::runtime_error {
public:
    explicit DynamicControlException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace PVA::Control::Dynamic
