/*
 * Reports a widget failure as a runtime_error and can carry the exception that caused it, held as
 * an exception_ptr so that its original type survives.
 */
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace PVA {

// A widget that the editor's widget provider cannot supply.
class WidgetException : public std::runtime_error {
public:
    WidgetException() : std::runtime_error("Exception of type 'PVA.WidgetException' was thrown.") {}
    explicit WidgetException(const std::string& message) : std::runtime_error(message) {}
    WidgetException(const std::string& message, std::exception_ptr innerException)
        : std::runtime_error(message), innerException_(std::move(innerException))
    {
    }

    // Null unless the two-argument constructor was given a cause; check it before
    // std::rethrow_exception, which needs a non-null pointer.
    const std::exception_ptr& InnerException() const { return innerException_; }

private:
    std::exception_ptr innerException_;
};

} // namespace PVA
