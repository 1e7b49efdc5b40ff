#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace PVA {

// A control that cannot be bound to its view.
class ControlException : public std::runtime_error {
public:
    ControlException() : std::runtime_error("Exception of type 'PVA.ControlException' was thrown.") {}
    explicit ControlException(const std::string& message) : std::runtime_error(message) {}
    ControlException(const std::string& message, std::exception_ptr innerException)
        : std::runtime_error(message), innerException_(std::move(innerException))
    {
    }

    const std::exception_ptr& InnerException() const { return innerException_; }

private:
    std::exception_ptr innerException_;
};

} // namespace PVA
