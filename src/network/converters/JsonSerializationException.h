#pragma once

#include <stdexcept>
#include <string>

namespace PVA::Network {

// A JSON value that does not have the form a converter reads.
class JsonSerializationException : public std::runtime_error {
public:
    explicit JsonSerializationException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace PVA::Network
