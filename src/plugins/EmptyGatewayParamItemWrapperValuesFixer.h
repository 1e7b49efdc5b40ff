#pragma once

#include "engine/container/Inject.h"

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Network {

class ControlMacrotypeManager;
class GatewayParamItemWrapper;

// Fills a gateway's missing macrotype uid, plugin-side control-param uid and parent-control uid
// from its control; what it cannot fill it logs and leaves.
class EmptyGatewayParamItemWrapperValuesFixer {
public:
    using Inject = engine::Inject<ControlMacrotypeManager&>;

    explicit EmptyGatewayParamItemWrapperValuesFixer(const ControlMacrotypeManager& manager) : manager_(manager) {}

    void FixEmptyValues(const PVA::Core::Models::ControlModel* control, GatewayParamItemWrapper& gateway) const;

private:
    const ControlMacrotypeManager& manager_;
};

} // namespace PVA::Network
