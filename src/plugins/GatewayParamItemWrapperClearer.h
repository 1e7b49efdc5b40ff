#pragma once

namespace NetworkCore {
class GatewayParamItem;
} // namespace NetworkCore

namespace PVA::Network {

class GatewayParamItemWrapper;

// Called by the layout and preset decoders on every gateway they decode. An array value that
// arrives stays as the desktop sent it: both leave the gateway unchanged.
class GatewayParamItemWrapperClearer final {
public:
    void ClearGatewayValueForExternalArrayType(const NetworkCore::GatewayParamItem&) const {}
    void ClearGatewayValueForExternalArrayType(const GatewayParamItemWrapper&) const {}
};

} // namespace PVA::Network
