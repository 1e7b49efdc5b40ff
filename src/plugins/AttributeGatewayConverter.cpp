#include "plugins/AttributeGatewayConverter.h"

#include "foundation/logging/AppLogger.h"
#include "link/info/GatewayParamItem.h"
#include "link/info/WidgetInfo.h"
#include "model/attributes/behaviour/AttributeExtensions.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "foundation/utils/EnumText.h"
#include "model/services/AttributeHelper.h"
#include "model/services/LegacyNetworkHelper.h"
#include "plugins/ControlMacrotypeExtensions.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayException.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/GatewayParamItemWrapperExtensions.h"
#include "plugins/GatewayParamItemWrapperValueDistributor.h"
#include "plugins/GatewayParamValidator.h"

#include <algorithm>

namespace PVA::Network {

using PVA::Core::Models::AttributeType;
using PVA::Core::Models::ControlType;
using PVA::Core::Services::AttributeHelper;

namespace {

// The attribute's value in the desktop's form as text; none without a value.
std::optional<std::string> NetworkValue(const PVA::Core::Models::IAttribute& attribute)
{
    if (!attribute.GetValue()) {
        return std::nullopt;
    }
    const auto converted = AttributeHelper::ConvertClientAttributeValueToNetwork(attribute.GetValue(), attribute.GetAttributeType());
    return converted ? std::optional<std::string>(converted->Value.ToString()) : std::nullopt;
}

std::string MissingMacrotype(const PVA::Core::Models::IAttribute& attribute)
{
    using PVA::Core::Models::EnumText;
    const auto control = attribute.Control();
    const auto property = attribute.GetProperty();
    return "[AttributeGatewayConverter -> Convert] Can not find macrotype: ControlType - " +
           EnumText(control ? control->GetControlType() : ControlType::None) + ", PropertyType - " +
           EnumText(property ? property->GetPropertyType() : PVA::Core::Models::PropertyType::None) + ", AttributeType - " +
           EnumText(attribute.GetAttributeType()) + ", ActionType - " + EnumText(attribute.GetActionType()) + "!";
}

} // namespace

std::shared_ptr<GatewayParamItemWrapper> AttributeGatewayConverter::UpdateStored(const std::shared_ptr<GatewayParamItemWrapper>& gateway,
                                                                                 const std::string& value, AttributeType attributeType)
{
    if (GatewayParamValidator::IsRouteBearing(*gateway) || AttributeHelper::IsAttributeValuesEqual(gateway->Value(), value, attributeType)) {
        return nullptr;
    }
    gateway->UpdateGatewayItemsValue(gateway->Direction(), value);
    return gateway;
}

std::shared_ptr<GatewayParamItemWrapper> AttributeGatewayConverter::CreteOrUpdateLocalGateway(const PVA::Core::Models::IAttribute& attribute) const
{
    const auto control = attribute.Control();
    const auto widget = control ? control->GetParentWidget() : attribute.ParentWidget();
    const auto widgetUid = widget ? widget->Uid() : std::string();
    if (control) {
        const auto entry = manager_.GetPropertyData(attribute);
        if (!entry) {
            MerrowinLab::Utils::AppLogger::PrintError(MissingMacrotype(attribute));
            return nullptr;
        }
        const auto stored = GatewayParamItemWrapperDistributor::GetGatewayParam(widgetUid, control->Uid(), entry->ControlParamUID);
        if (!stored) {
            return GenerateLocalGateway(widgetUid, control, &*entry, attribute);
        }
        return UpdateStored(stored, AttributeHelper::ValidateAttributeValue(NetworkValue(attribute).value_or(""), *stored), entry->AttributeType);
    }
    if (!widget) {
        return nullptr;
    }
    if (attribute.GetAttributeType() == AttributeType::SortingOrder) {
        return nullptr;
    }
    const auto stored = GatewayParamItemWrapperDistributor::GetGatewayParam(widgetUid, attribute);
    if (!stored) {
        const auto entry = manager_.GetPropertyData(attribute);
        return GenerateLocalGateway(widgetUid, nullptr, entry ? &*entry : nullptr, attribute);
    }
    return UpdateStored(stored, NetworkValue(attribute).value_or(""), attribute.GetAttributeType());
}

std::shared_ptr<GatewayParamItemWrapper> AttributeGatewayConverter::CreteOrUpdateLocalPresetGateway(const PVA::Core::Models::IAttribute& attribute) const
{
    const auto control = attribute.Control();
    if (control && control->PresetLegacyWidgetData) {
        const auto entry = manager_.GetPropertyData(attribute);
        if (!entry) {
            throw PVA::Services::GatewayException(MissingMacrotype(attribute));
        }
        const auto& records = control->PresetLegacyWidgetData->GatewayParams();
        const auto record = std::find_if(records.begin(), records.end(),
                                         [&](const auto& each) { return each.GatewayUId().value_or("") == attribute.GatewayUid(); });
        if (record != records.end()) {
            return UpdateStored(std::make_shared<GatewayParamItemWrapper>(*record), NetworkValue(attribute).value_or(""), entry->AttributeType);
        }
    }
    return CreteOrUpdateLocalGateway(attribute);
}

std::shared_ptr<GatewayParamItemWrapper> AttributeGatewayConverter::GenerateLocalGateway(const std::string& widgetUid,
                                                                                         const std::shared_ptr<PVA::Core::Models::ControlModel>& control,
                                                                                         const PVA::Core::Services::ControlPropertyMacrotypeData* entry,
                                                                                         const PVA::Core::Models::IAttribute& attribute) const
{
    NetworkCore::GatewayParamItem::Values values;
    values.GatewayUId = PVA::Core::Services::LegacyNetworkHelper::GetTmpUId();
    values.GatewayServiceInCode = "PVA";
    values.GatewayServiceOutCode = LocalServiceOutCode;
    values.GatewayEventCode = "INI";
    values.WidgetUId = widgetUid;
    values.ControlUId = control ? control->Uid() : std::string();
    values.IParamUId = LocalAttributeParamUid;
    values.IControlParamUId = entry ? entry->ControlParamUID : std::string("tmp");
    values.IParamValue = NetworkValue(attribute);
    values.IParamType = entry && !entry->ControlParamType.empty() ? entry->ControlParamType : std::string("None");
    values.IParamValueRange = values.IParamValueDefault = values.IParamValueFormatting = std::string();
    values.IParamValueIsNullable = values.OParamValueIsNullable = true;
    values.IParamName = entry ? GatewayParamItemWrapperValueDistributor::GetAttributeParamName(*entry)
                              : PVA::Core::Models::AttributeExtensions::GetAttributeParamName(attribute);
    values.IParamOrdinalPosition = values.OParamOrdinalPosition = 0;
    if (control) {
        const auto base = control->IsCompoundChild() ? PVA::Core::Models::ControlModelExtensions::GetCompoundBaseControl(control) : nullptr;
        const auto parent = base ? base : control->ParentControl();
        values.ParentControlUId = parent ? parent->Uid() : std::string();
        values.MacrotypeUId = manager_.GetControlMacrotypeUid(*control);
        if (values.MacrotypeUId->empty()) {
            MerrowinLab::Utils::AppLogger::PrintError("Empty macrotype found control " + control->Uid());
        }
        values.UIVersionPVA = std::to_string(manager_.GetControlHighestVersion((base ? base : control)->GetControlType()));
    } else {
        const auto widgetMacrotype = manager_.GetWidgetMacrotype();
        values.ParentControlUId = std::string();
        values.MacrotypeUId = widgetMacrotype ? widgetMacrotype->Uid : std::string();
        values.UIVersionPVA = std::to_string(manager_.GetControlHighestVersion(ControlType::Widget));
    }
    return std::make_shared<GatewayParamItemWrapper>(NetworkCore::GatewayParamItem(std::move(values)));
}

std::optional<std::string> AttributeGatewayConverter::FindControlMacrotypeUidInCompoundChildren(
    const ControlMacrotypeManager& manager, const std::shared_ptr<PVA::Core::Models::ControlModel>& control)
{
    const auto base = control ? PVA::Core::Models::ControlModelExtensions::GetCompoundBaseControl(control) : nullptr;
    if (!base) {
        return std::string();
    }
    const auto macrotype = manager.FindMacrotype(base->GetControlType(), base->PresetUiVersion());
    if (!macrotype) {
        MerrowinLab::Utils::AppLogger::PrintError("Base compound macrotype is null");
        return std::string();
    }
    if (macrotype->children.empty()) {
        MerrowinLab::Utils::AppLogger::PrintError("Base compound macrotype children is null");
        return std::string();
    }
    if (!control->ParentControl()) {
        return std::nullopt;
    }
    const auto* slot = ControlMacrotypeExtensions::SelectChildrenMacrotype(manager, *macrotype, *control);
    return slot ? std::optional<std::string>(slot->Uid) : std::nullopt;
}

} // namespace PVA::Network
