#include "plugins/openonpc/Document_PcPluginHookStrategy.h"

#include "plugins/openonpc/PcPluginHookPatterns.h"

namespace PVA::Network {

Document_PcPluginHookStrategy::Document_PcPluginHookStrategy(NetworkPluginCatalogService& catalog, PluginLinkRequests* links,
                                                   std::shared_ptr<Core::Models::ControlModel> control)
    : PcPluginHookStrategy(PcPluginHooks::File, PcPluginHookPatterns::Path, catalog, links, std::move(control)),
      regEx2_(PcPluginHookPatterns::Extension)
{
}

bool Document_PcPluginHookStrategy::IsValidArg(const std::string& text) const { return MainPattern().IsMatch(text) && regEx2_.IsMatch(text); }

} // namespace PVA::Network
