#include "plugins/ContextMenuGatewayParamWrapperFactory.h"

#include "foundation/utils/EnumText.h"
#include "model/controls/ControlModel.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "model/contracts/IWidget.h"
#include "model/services/AttributeHelper.h"
#include "model/services/LegacyNetworkHelper.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayException.h"
#include "plugins/GatewayParamConstValues.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperFactory.h"
#include "plugins/GatewayParamItemWrapperValueDistributor.h"
#include "plugins/GatewayPluginFields.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"

namespace PVA::Network {

using PVA::Core::Services::LegacyNetworkHelper;
using Values = NetworkCore::GatewayParamItem::Values;

ContextMenuGatewayParamWrapperFactory::ControlPtr ContextMenuGatewayParamWrapperFactory::BaseControl(const ControlPtr& control)
{
    auto base = control ? Core::Models::ControlModelExtensions::GetCompoundBaseControl(control) : nullptr;
    if (!base && control) {
        base = control->ParentControl();
    }
    if (!base) {
        throw PVA::Services::GatewayException("A context-menu gateway needs a compound or parent control");
    }
    return base;
}

ContextMenuGatewayParamWrapperFactory::Gateway ContextMenuGatewayParamWrapperFactory::GenerateGatewayForRemoteActionContextMenu(
    const std::string& contextMenuUid, const Core::Models::IWidget& widget, const ControlPtr& control, const Core::Models::IAttribute& attribute,
    const NetworkPluginParamsModel& p) const
{
    const auto base = BaseControl(control);
    const auto entry = macrotypes_ ? macrotypes_->GetPropertyData(attribute) : std::nullopt;
    if (!entry) {
        throw PVA::Services::GatewayException("No macrotype entry for the context-menu action");
    }
    const GatewayPluginFields side(p);
    const auto svc = catalog_ ? catalog_->GetServiceCode(p.PluginUID).value_or(std::string()) : std::string();
    const std::string controlParamUid = contextMenuUid + std::string(GatewayParamConstValues::ACTION_POSTFIX);
    const std::string value = control->IsCloneable() ? std::string(GatewayParamConstValues::CloneableActionSelectorValue) : "2";

    Values v;
    side.FillValues(v);
    v.GatewayUId = LegacyNetworkHelper::GetTmpUId();
    v.GatewayServiceInCode = svc;
    v.GatewayServiceOutCode = "PVA";
    v.GatewayEventCode = side.Event();
    v.WidgetUId = widget.Uid();
    v.ControlUId = control->Uid();
    v.IParamUId = p.PluginParamUID;
    v.IControlParamUId = v.OControlParamUId = controlParamUid;
    v.IParamValue = v.OParamValue = value;
    v.IParamName = p.PluginParamVariableName;
    v.IParamIOFlag = p.PluginParamIODirection;
    v.IPluginUId = v.OPluginUId = p.PluginUID;
    v.OParamUId = LegacyNetworkHelper::GetTmpUId();
    v.OParamName = GatewayParamItemWrapperValueDistributor::GetAttributeParamName(*entry);
    v.OParamIOFlag = "OM";
    v.OOsInterface = side.OsParam();
    v.ParentControlUId = base->Uid();
    v.MacrotypeUId = macrotypes_->GetControlMacrotypeUid(*control);
    v.UIVersionPVA = std::to_string(macrotypes_->GetControlHighestVersion(base->GetControlType()));
    return GatewayParamItemWrapperFactory::Create(NetworkCore::GatewayParamItem(std::move(v)));
}

ContextMenuGatewayParamWrapperFactory::Gateway ContextMenuGatewayParamWrapperFactory::GenerateGatewayForRemoteCaptionContextMenu(
    const std::string& contextMenuUid, const std::string& caption, const Core::Models::IWidget& widget, const ControlPtr& control,
    const Core::Models::IAttribute&, const NetworkPluginParamsModel* p) const
{
    return LocalItemGateway(std::string(GatewayParamConstValues::CAPTION_POSTFIX), caption, caption, Core::Services::AttributeHelper::GetTextType(),
                            control ? GenerateIParamNameForContextMenu(*control) : std::string(), p ? p->PluginParamVariableName : std::string(),
                            contextMenuUid, widget, control, p);
}

ContextMenuGatewayParamWrapperFactory::Gateway ContextMenuGatewayParamWrapperFactory::GenerateGatewayForRemoteIconContextMenu(
    const std::string& contextMenuUid, const std::string& iconName, const Core::Models::IWidget& widget, const ControlPtr& control,
    const Core::Models::IAttribute& attribute, const NetworkPluginParamsModel* p) const
{
    return LocalItemGateway(std::string(GatewayParamConstValues::ICON_POSTFIX), iconName,
                            GatewayParamItemWrapperValueDistributor::AttributeValueText(attribute).value_or(std::string()),
                            Core::Services::AttributeHelper::GetImageType(), "ContextMenu.Icon", p ? p->PluginParamVariableName : contextMenuUid,
                            contextMenuUid, widget, control, p);
}

ContextMenuGatewayParamWrapperFactory::Gateway ContextMenuGatewayParamWrapperFactory::LocalItemGateway(
    const std::string& postfix, const std::string& iParamValue, const std::string& oParamValue, const std::string& iParamType,
    const std::string& iParamName, const std::string& oParamName, const std::string& contextMenuUid, const Core::Models::IWidget& widget,
    const ControlPtr& control, const NetworkPluginParamsModel* p) const
{
    const auto base = BaseControl(control);
    Values v;
    v.GatewayUId = LegacyNetworkHelper::GetTmpUId();
    v.GatewayServiceInCode = "PVA";
    v.GatewayServiceOutCode = "DMY";
    if (p) {
        const GatewayPluginFields side(*p);
        v.GatewayEventCode = side.Event();
        v.OOsInterface = side.OsParam();
        v.IPluginUId = p->PluginUID;
    }
    v.WidgetUId = widget.Uid();
    v.ControlUId = control->Uid();
    v.IParamUId = v.OParamUId = std::string();
    v.IControlParamUId = v.OControlParamUId = contextMenuUid + postfix;
    v.IParamValue = iParamValue;
    v.OParamValue = oParamValue;
    v.IParamType = iParamType;
    v.OParamType = std::string();
    v.IParamName = iParamName;
    v.OParamName = oParamName;
    v.IParamIOFlag = "ICL";
    v.OParamIOFlag = "OM";
    v.IParamDescription = v.OParamDescription = std::string();
    v.IParamValueRange = v.OParamValueRange = v.IParamValueDefault = v.OParamValueDefault = std::string();
    v.IParamValueFormatting = v.OParamValueFormatting = v.IPluginHash = v.IOsInterface = v.OPluginUId = v.OPluginHash = std::string();
    v.ParentControlUId = base != control ? base->Uid() : std::string();
    v.MacrotypeUId = macrotypes_ ? macrotypes_->GetControlMacrotypeUid(*control) : std::string();
    v.UIVersionPVA = macrotypes_ ? std::to_string(macrotypes_->GetControlHighestVersion(base->GetControlType())) : std::string();
    return GatewayParamItemWrapperFactory::Create(NetworkCore::GatewayParamItem(std::move(v)));
}

ContextMenuGatewayParamWrapperFactory::Gateway ContextMenuGatewayParamWrapperFactory::GenerateGatewayForRemoteContextMenu(
    const std::string& contextMenuUid, const GatewayParamItemWrapper& oldGateway)
{
    return GatewayParamItemWrapperFactory::GenerateNewParam(contextMenuUid, oldGateway);
}

std::string ContextMenuGatewayParamWrapperFactory::GenerateIParamNameForContextMenu(const Core::Models::ControlModel& control)
{
    return "ContextMenu." + Core::Models::EnumText(control.GetControlType());
}

} // namespace PVA::Network
