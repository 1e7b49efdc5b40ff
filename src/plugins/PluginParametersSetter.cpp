#include "plugins/PluginParametersSetter.h"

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

void PluginParametersSetter::SetPluginParams(const Core::Models::IAttribute& attribute, const std::shared_ptr<Core::Models::ControlModel>& control,
                                             const NetworkPluginParamsModel* pluginParam, const std::string& pluginParamUid,
                                             const NetworkPluginCatalogService& catalog, PluginLinkRequests* links)
{
    const auto property = attribute.GetProperty();
    if (!control || !property) {
        return;
    }
    if (!catalog.IsControlLinkedParamExist(control->Uid(), property->GetPropertyType(), attribute.GetAttributeType(), attribute.GetActionType(),
                                           pluginParamUid)) {
        const auto widget = control->GetParentWidget();
        if (links && widget) {
            links->TryToLinkPluginParamToPropertyAttribute(*widget, control, *property, attribute, pluginParam, true);
        }
        return;
    }
    if (const auto gateway = GatewayParamItemWrapperDistributor::GetGatewayParam(&attribute)) {
        gateway->UpdateGatewayItemsValue(gateway->Direction(),
                                         GatewayParamItemWrapperValueDistributor::AttributeValueText(attribute).value_or(std::string()));
    }
}

} // namespace PVA::Network
