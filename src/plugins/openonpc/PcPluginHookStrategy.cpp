#include "plugins/openonpc/PcPluginHookStrategy.h"

#include "plugins/NetworkPluginCatalogService.h"
#include "plugins/PluginParametersSetter.h"

namespace PVA::Network {

PcPluginHookStrategy::PcPluginHookStrategy(PcPluginHooks hookType, const char* pattern, NetworkPluginCatalogService& catalog,
                                           PluginLinkRequests* links, std::shared_ptr<Core::Models::ControlModel> targetControl)
    : regEx_(pattern), hookType_(hookType), pluginCatalogService_(catalog), links_(links), targetControl_(std::move(targetControl))
{
}

void PcPluginHookStrategy::Execute(const Core::Models::IAttribute& attribute)
{
    using Kind = NetworkPluginCatalogService::BuiltIn;
    const auto& settings = pluginCatalogService_.PluginSettings();
    const auto [paramUid, kind] = [&]() -> std::pair<const std::string&, Kind> {
        switch (hookType_) {
        case PcPluginHooks::File: return {settings.DocumentOpenPluginParamUid, Kind::DocumentOpen};
        case PcPluginHooks::Folder: return {settings.FolderOpenPluginParamUid, Kind::FolderOpen};
        case PcPluginHooks::Url: return {settings.UrlOpenPluginParamUid, Kind::UrlOpen};
        default: return {settings.ApplicationOpenPluginParamUid, Kind::ApplicationOpen};
        }
    }();
    const auto& model = pluginCatalogService_.BuiltInModel(kind);
    PluginParametersSetter::SetPluginParams(attribute, targetControl_, model.get(), paramUid, pluginCatalogService_, links_);
}

} // namespace PVA::Network
