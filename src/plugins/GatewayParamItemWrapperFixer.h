#pragma once

#include "engine/container/Inject.h"

#include <memory>

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Network {

class GatewayParamItemWrapper;
class GatewayParamItemWrapperValueDistributor;

// The last step before a widget is saved: a temporary gateway goes out without its temporary
// uids, so the desktop gives it real ones.
class GatewayParamItemWrapperFixer {
public:
    using Inject = engine::Inject<GatewayParamItemWrapperValueDistributor&>;

    explicit GatewayParamItemWrapperFixer(const GatewayParamItemWrapperValueDistributor& distributor) : gatewayParamItemWrapperDistributor_(distributor) {}

    // g itself when it is not temporary, a context-menu gateway, or an action set away from
    // its default; else a new dirty gateway with empty gateway and control-side uids.
    std::shared_ptr<GatewayParamItemWrapper> FixTmpGatewayBeforeSave(const std::shared_ptr<GatewayParamItemWrapper>& g,
                                                                     PVA::Core::Models::IWidget& widget) const;

private:
    const GatewayParamItemWrapperValueDistributor& gatewayParamItemWrapperDistributor_;
};

} // namespace PVA::Network
