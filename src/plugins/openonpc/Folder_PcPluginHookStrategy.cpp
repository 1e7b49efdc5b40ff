#include "plugins/openonpc/Folder_PcPluginHookStrategy.h"

#include "plugins/openonpc/PcPluginHookPatterns.h"

namespace PVA::Network {

Folder_PcPluginHookStrategy::Folder_PcPluginHookStrategy(NetworkPluginCatalogService& catalog, PluginLinkRequests* links,
                                                   std::shared_ptr<Core::Models::ControlModel> control)
    : PcPluginHookStrategy(PcPluginHooks::Folder, PcPluginHookPatterns::Path, catalog, links, std::move(control)),
      regEx2_(PcPluginHookPatterns::Extension)
{
}

bool Folder_PcPluginHookStrategy::IsValidArg(const std::string& text) const { return text.rfind("%", 0) == 0 || (MainPattern().IsMatch(text) && !regEx2_.IsMatch(text)); }

} // namespace PVA::Network
