#pragma once

#include <stdexcept>
#include <string>

namespace PVA::Network {

// Why a layout the desktop sent could not become a model.
class LayoutDecodeException : public std::runtime_error {
public:
    LayoutDecodeException() : std::runtime_error("Layout could not be decoded") {}
    explicit LayoutDecodeException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace PVA::Network
