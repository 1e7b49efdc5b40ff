#pragma once

#include <optional>
#include <string>

namespace PVA::Network {

// The parameters of a desktop entity record that the model reads.
class NetworkEntityModelFilter {
public:
    std::optional<std::string> PreviewImage;
};

} // namespace PVA::Network
