#pragma once

#include <stdexcept>
#include <string>

namespace PVA::Network {

// A widget that cannot be written as a desktop record.
class LayoutEncodeException : public std::runtime_error {
public:
    LayoutEncodeException() : std::runtime_error("The widget cannot be encoded") {}
    explicit LayoutEncodeException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace PVA::Network
