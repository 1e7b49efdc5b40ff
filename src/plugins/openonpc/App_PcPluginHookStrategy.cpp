#include "plugins/openonpc/App_PcPluginHookStrategy.h"

#include "plugins/openonpc/PcPluginHookPatterns.h"

namespace PVA::Network {

App_PcPluginHookStrategy::App_PcPluginHookStrategy(NetworkPluginCatalogService& catalog, PluginLinkRequests* links,
                                                   std::shared_ptr<Core::Models::ControlModel> control)
    : PcPluginHookStrategy(PcPluginHooks::App, PcPluginHookPatterns::Path, catalog, links, std::move(control)),
      combinedRules_(PcPluginHookPatterns::Application)
{
}

} // namespace PVA::Network
