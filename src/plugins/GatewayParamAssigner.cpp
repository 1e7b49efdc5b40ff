#include "plugins/GatewayParamAssigner.h"

#include "link/info/GatewayParamItem.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/services/AttributeHelper.h"
#include "model/values/AttributeValue.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamItemExtensions.h"

#include <algorithm>

namespace PVA::Network {

namespace {

// The record's control-param uid: its input side's, else its output side's.
std::string ControlSideUid(const NetworkCore::GatewayParamItem& record)
{
    const auto input = record.IControlParamUId().value_or("");
    return input.empty() ? record.OControlParamUId().value_or("") : input;
}

} // namespace

void GatewayParamAssigner::AssignControlGatewayUidAndDefaultValueToAttribute(const PVA::Core::Models::ControlModel& control,
                                                                             const PVA::Core::Models::IProperty&,
                                                                             PVA::Core::Models::IAttribute& attributeModel,
                                                                             const std::vector<NetworkCore::GatewayParamItem>& widgetGateways) const
{
    const auto* record = Find(attributeModel, widgetGateways, [&](const auto& each) { return each.ControlUId().value_or("") == control.Uid(); });
    // Dynamic-data gateways give no default.
    if (record && !PVA::Core::Services::AttributeHelper::IsArrayType(GatewayParamItemExtensions::GetGatewayValueType(*record))) {
        Assign(attributeModel, *record);
    }
}

void GatewayParamAssigner::AssignWidgetGatewayUidAndDefaultValueToAttribute(const PVA::Core::Models::IWidget& widget,
                                                                            const PVA::Core::Models::IProperty&,
                                                                            PVA::Core::Models::IAttribute& attributeModel,
                                                                            const std::vector<NetworkCore::GatewayParamItem>& widgetGateways) const
{
    const auto* record = Find(attributeModel, widgetGateways, [&](const auto& each) {
        return each.ControlUId().value_or("").empty() && each.WidgetUId().value_or("") == widget.Uid();
    });
    if (record) {
        Assign(attributeModel, *record);
    }
}

const NetworkCore::GatewayParamItem* GatewayParamAssigner::Find(const PVA::Core::Models::IAttribute& attribute,
                                                                const std::vector<NetworkCore::GatewayParamItem>& widgetGateways,
                                                                const std::function<bool(const NetworkCore::GatewayParamItem&)>& owned) const
{
    const auto entry = manager_.GetPropertyData(attribute);
    if (!entry) {
        return nullptr;
    }
    const auto record = std::find_if(widgetGateways.begin(), widgetGateways.end(),
                                     [&](const auto& each) { return owned(each) && ControlSideUid(each) == entry->ControlParamUID; });
    return record == widgetGateways.end() ? nullptr : &*record;
}

void GatewayParamAssigner::Assign(PVA::Core::Models::IAttribute& attribute, const NetworkCore::GatewayParamItem& record) const
{
    attribute.SetGatewayUid(record.GatewayUId().value_or(""));
    attribute.SetDefaultValue(std::make_shared<PVA::Core::Models::AttributeValue>(PVA::Core::Services::AttributeHelper::ConvertNetworkAttributeValueToClient(
        attribute.GetAttributeType(), GatewayParamItemExtensions::GetGatewayDefaultValue(record))));
}

} // namespace PVA::Network
