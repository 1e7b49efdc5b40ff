#pragma once

#include "engine/container/Inject.h"
#include "plugins/openonpc/PcPluginHookStrategy.h"
#include "plugins/openonpc/PcPluginHookStrategyFactory.h"
#include "plugins/openonpc/PcPluginHooks.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace NetworkCore {
class GatewayParamItem;
} // namespace NetworkCore

namespace PVA::Network {

class NetworkPluginCatalogService;

// The open-on-PC checks of typed values, applied to the values that arrive with a layout: a
// gateway linked to a built-in open plugin carries a path or address that must pass its kind's
// check before the app binds it or sends it on. Main thread.
class OpenOnPcValueCheck {
public:
    using Inject = engine::Inject<NetworkPluginCatalogService&>;

    explicit OpenOnPcValueCheck(NetworkPluginCatalogService& catalog) : catalog_(catalog), factory_(catalog, nullptr) {}

    // The kind whose built-in parameter the gateway's plugin end is, or none.
    std::optional<PcPluginHooks> KindOf(const NetworkCore::GatewayParamItem& gateway) const;
    // False, with a warning line, when the gateway carries an open-on-PC value its kind refuses
    // (checked lower-cased, as typed values are). Any other gateway, and an empty value, passes.
    bool Accepts(const NetworkCore::GatewayParamItem& gateway) const;

private:
    const PcPluginHookStrategy& Strategy(PcPluginHooks kind) const;

    NetworkPluginCatalogService& catalog_;
    PcPluginHookStrategyFactory factory_;
    // One per kind, made on first use: their patterns compile once.
    mutable std::array<std::unique_ptr<PcPluginHookStrategy>, 4> strategies_;
};

} // namespace PVA::Network
