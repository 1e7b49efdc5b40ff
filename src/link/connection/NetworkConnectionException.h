/*
 * Carries a message to what() and can also be caught as std::runtime_error; the default
 * constructor supplies a general text.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace NetworkCore {

// The link library's error type.
class NetworkConnectionException : public std::runtime_error {
public:
    NetworkConnectionException() : std::runtime_error("Network connection error") {}
    explicit NetworkConnectionException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace NetworkCore
