#pragma once

#include <stdexcept>
#include <string>

namespace PVA::Network {

// The network client's error; logged for a refused desktop request, never thrown.
class NetworkException : public std::runtime_error {
public:
    NetworkException() : std::runtime_error("NetworkException") {}
    explicit NetworkException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace PVA::Network
