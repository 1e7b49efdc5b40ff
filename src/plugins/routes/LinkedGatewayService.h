#pragma once

#include "plugins/routes/GatewaySignals.h"
#include "plugins/routes/LinkedParamData.h"

#include <memory>

namespace PVA::Network {
class GatewayParamItemWrapper;
} // namespace PVA::Network

namespace PVA::Services {

// Switches the gateway behind a recorded link when the control-enabling logic asks; only
// gateways the layout load has initialised are switched.
class LinkedGatewayService {
public:
    explicit LinkedGatewayService(const GatewaySignals& signals) : signals_(signals) {}

    std::shared_ptr<PVA::Network::GatewayParamItemWrapper> FindGatewayForLink(const LinkedParamData* link) const;
    void EnableGatewayForLink(const LinkedParamData* link, const std::string& widgetUid, const std::string& layoutUid) const;
    void DisableGatewayForLink(const LinkedParamData* link, const std::string& widgetUid, const std::string& layoutUid) const;

private:
    const GatewaySignals& signals_;
};

} // namespace PVA::Services
