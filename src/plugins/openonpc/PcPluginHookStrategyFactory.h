#pragma once

#include "engine/container/Inject.h"
#include "plugins/openonpc/PcPluginHookStrategy.h"

#include <memory>

namespace PVA::Network {

// Makes the open-on-PC strategy of a kind for the control being edited.
class PcPluginHookStrategyFactory {
public:
    using Inject = engine::Inject<NetworkPluginCatalogService&, PluginLinkRequests*>;

    PcPluginHookStrategyFactory(NetworkPluginCatalogService& catalog, PluginLinkRequests* links) : catalog_(catalog), links_(links) {}

    // Throws std::invalid_argument for a value outside the four kinds.
    std::unique_ptr<PcPluginHookStrategy> Create(PcPluginHooks kind, std::shared_ptr<Core::Models::ControlModel> control) const;

private:
    NetworkPluginCatalogService& catalog_;
    PluginLinkRequests* links_;
};

} // namespace PVA::Network
