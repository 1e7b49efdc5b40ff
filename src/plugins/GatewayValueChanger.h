#pragma once

namespace PVA::Network {

// Holds nothing and does nothing: a gateway's value is changed through its wrapper.
class GatewayValueChanger final {
public:
    GatewayValueChanger() = default;
};

} // namespace PVA::Network
