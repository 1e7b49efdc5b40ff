#include "plugins/openonpc/PcPluginHookStrategy.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/GatewayParamItemWrapperValueDistributor.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "plugins/PluginLinkRequests.h"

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
    const auto property = attribute.GetProperty();
    if (!targetControl_ || !property) {
        return;
    }
    if (!pluginCatalogService_.IsControlLinkedParamExist(targetControl_->Uid(), property->GetPropertyType(), attribute.GetAttributeType(),
                                                         attribute.GetActionType(), paramUid)) {
        const auto widget = targetControl_->GetParentWidget();
        if (links_ && widget) {
            links_->TryToLinkPluginParamToPropertyAttribute(*widget, targetControl_, *property, attribute,
                                                            pluginCatalogService_.BuiltInModel(kind).get(), true);
        }
        return;
    }
    if (const auto gateway = GatewayParamItemWrapperDistributor::GetGatewayParam(&attribute)) {
        gateway->UpdateGatewayItemsValue(gateway->Direction(),
                                         GatewayParamItemWrapperValueDistributor::AttributeValueText(attribute).value_or(std::string()));
    }
}

} // namespace PVA::Network
