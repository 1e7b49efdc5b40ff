#pragma once

#include <memory>

namespace PVA::Network {
class LegacyNetworkControlPropertyModel;
} // namespace PVA::Network

namespace PVA::Core::Services {

// Applies one control parameter the desktop pushed to the model of the active layout. The network
// client implements it.
class FromNetworkPropertyChanger {
public:
    virtual ~FromNetworkPropertyChanger() = default;

    virtual void SetPropertyAttributeData(const std::shared_ptr<Network::LegacyNetworkControlPropertyModel>& data) = 0;
};

} // namespace PVA::Core::Services
