#pragma once

#include "editor/commands/GatewayRouteRequests.h"
#include "engine/container/Inject.h"

namespace PVA::Services {
class PluginsGatewayService;
} // namespace PVA::Services

namespace PVA::Core::Commands {

// The editor's route switches, sent by the plugin links' route service.
class PluginsGatewayRouteRequests final : public GatewayRouteRequests {
public:
    using Inject = engine::Inject<PVA::Services::PluginsGatewayService&>;

    explicit PluginsGatewayRouteRequests(const PVA::Services::PluginsGatewayService& service) : service_(service) {}

    void SendDisableGateway(const std::string& gatewayUid) override;
    void SendEnableGateway(const std::string& gatewayUid) override;

private:
    const PVA::Services::PluginsGatewayService& service_;
};

} // namespace PVA::Core::Commands
