#include "plugins/GatewayParamAssigner.h"

#include "link/info/GatewayParamItem.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/services/AttributeHelper.h"
#include "model/values/AttributeValue.h"
#include "plugins/GatewayParamIndex.h"
#include "plugins/GatewayParamItemExtensions.h"

namespace PVA::Network {

void GatewayParamAssigner::AssignControlGatewayUidAndDefaultValueToAttribute(const PVA::Core::Models::ControlModel& control,
                                                                             PVA::Core::Models::IAttribute& attributeModel, const Entry& entry,
                                                                             const GatewayParamIndex& widgetGateways) const
{
    const auto* record = entry ? widgetGateways.ForControl(control.Uid(), entry->ControlParamUID) : nullptr;
    // Dynamic-data gateways give no default.
    if (record && !PVA::Core::Services::AttributeHelper::IsArrayType(GatewayParamItemExtensions::GetGatewayValueType(*record))) {
        Assign(attributeModel, *record);
    }
}

void GatewayParamAssigner::AssignWidgetGatewayUidAndDefaultValueToAttribute(const PVA::Core::Models::IWidget& widget,
                                                                            PVA::Core::Models::IAttribute& attributeModel, const Entry& entry,
                                                                            const GatewayParamIndex& widgetGateways) const
{
    if (const auto* record = entry ? widgetGateways.ForWidget(widget.Uid(), entry->ControlParamUID) : nullptr) {
        Assign(attributeModel, *record);
    }
}

void GatewayParamAssigner::Assign(PVA::Core::Models::IAttribute& attribute, const NetworkCore::GatewayParamItem& record) const
{
    attribute.SetGatewayUid(record.GatewayUId().value_or(""));
    attribute.SetDefaultValue(std::make_shared<PVA::Core::Models::AttributeValue>(PVA::Core::Services::AttributeHelper::ConvertNetworkAttributeValueToClient(
        attribute.GetAttributeType(), GatewayParamItemExtensions::GetGatewayDefaultValue(record))));
}

} // namespace PVA::Network
