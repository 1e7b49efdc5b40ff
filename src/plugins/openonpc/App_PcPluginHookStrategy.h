#pragma once

#include "plugins/openonpc/PcPluginHookStrategy.h"

namespace PVA::Network {

// An application: a path or a bare file name of letters, spaces, parentheses, hyphens and dots,
// then ".exe" or ".bat", then optional parameters.
class App_PcPluginHookStrategy final : public PcPluginHookStrategy {
public:
    App_PcPluginHookStrategy(NetworkPluginCatalogService& catalog, PluginLinkRequests* links, std::shared_ptr<Core::Models::ControlModel> control);
    bool IsValidArg(const std::string& text) const override { return combinedRules_.IsMatch(text); }

private:
    PcrePattern combinedRules_;
};

} // namespace PVA::Network
