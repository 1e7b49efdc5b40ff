#pragma once

#include <stdexcept>
#include <string>

namespace PVA::GUI {

// A lookup in the image asset store that found nothing.
class AssetDataException : public std::runtime_error {
public:
    AssetDataException() : std::runtime_error("Asset data error") {}
    explicit AssetDataException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace PVA::GUI
