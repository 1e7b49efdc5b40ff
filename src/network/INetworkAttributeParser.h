#pragma once

#include <memory>

namespace PVA::Core::Models {
class AttributeValue;
} // namespace PVA::Core::Models

namespace PVA::Network {

class NetworkEntityModelAttribute;

// Decodes desktop attribute values into the device form, for the pushes the desktop sends. The
// editor's AttributeController implements it.
class INetworkAttributeParser {
public:
    virtual ~INetworkAttributeParser() = default;

    // The device form of a desktop attribute record's value; never throws.
    virtual std::shared_ptr<Core::Models::AttributeValue> ParseNetworkAttribute(
        const std::shared_ptr<NetworkEntityModelAttribute>& networkModel) const = 0;
};

} // namespace PVA::Network
