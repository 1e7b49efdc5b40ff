#include "plugins/GatewayParamItemWrapperFactory.h"

#include "link/info/GatewayParamItem.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/services/LegacyNetworkHelper.h"
#include "plugins/EmptyGatewayParamItemWrapperValuesFixer.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "network/ActionCommandParser.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayException.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/GatewayPluginFields.h"
#include "plugins/PluginManagerPopupData.h"
#include "plugins/GatewayParamItemWrapperValueDistributor.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "plugins/catalog/NetworkPluginModel.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"
#include "plugins/catalog/NetworkServiceModel.h"


namespace PVA::Network {

namespace {

using Values = NetworkCore::GatewayParamItem::Values;

// The control side's parameter uids renewed: the side whose service code is "PVA".
Values WithNewControlSideUids(Values values)
{
    using PVA::Core::Services::LegacyNetworkHelper;
    if (values.GatewayServiceInCode == "PVA") {
        values.IParamUId = LegacyNetworkHelper::GetTmpUId();
    }
    if (values.GatewayServiceOutCode == "PVA") {
        values.OParamUId = LegacyNetworkHelper::GetTmpUId();
    }
    return values;
}

using Distributor = GatewayParamItemWrapperValueDistributor;

std::string FirstOf(const std::string& first, const std::string& second) { return first.empty() ? second : first; }

// The fields every new link takes from its parameter: the five values, the IO flags of both
// sides (the control's side is "ICL" or "OM") and the event.
void FillLinkFields(Values& v, const NetworkPluginParamsModel& p, const GatewayPluginFields& side)
{
    side.FillValues(v);
    const bool out = side.IsOutput();
    v.IParamIOFlag = out ? NetworkPluginEntity::GetDirectionCode(PluginParamDirection::Input) : p.PluginParamIODirection;
    v.OParamIOFlag = out ? p.PluginParamIODirection : NetworkPluginEntity::GetDirectionCode(PluginParamDirection::Output);
    v.GatewayEventCode = side.Event();
}

std::string NewUid(bool tmp)
{
    using PVA::Core::Services::LegacyNetworkHelper;
    return tmp ? LegacyNetworkHelper::GetTmpUId() : LegacyNetworkHelper::GetUId();
}

} // namespace

std::string GatewayParamItemWrapperFactory::ServiceCode(const NetworkPluginParamsModel& pluginParam) const
{
    return catalog_ ? catalog_->GetServiceCode(pluginParam.PluginUID).value_or(std::string()) : std::string();
}

std::shared_ptr<GatewayParamItemWrapper> GatewayParamItemWrapperFactory::GenerateNewParam(const PVA::Core::Models::IWidget& widget,
                                                                                          const std::shared_ptr<PVA::Core::Models::ControlModel>& control,
                                                                                          const PVA::Core::Models::IAttribute& attribute,
                                                                                          const NetworkPluginParamsModel& p, bool tmp,
                                                                                          bool deleteOld) const
{
    using PVA::Core::Services::LegacyNetworkHelper;
    const auto entry = macrotypes_ && control ? macrotypes_->GetPropertyData(attribute) : std::nullopt;
    if (!entry) {
        throw PVA::Services::GatewayException("No macrotype entry for the attribute to link");
    }
    auto attributeValue = Distributor::AttributeValueText(attribute).value_or(std::string());
    if (ActionCommandParser::IsThisACommand(attributeValue)) {
        attributeValue = macrotypes_->GetDefaultValueFromCmd(attribute, attributeValue);
    }
    if (deleteOld) {
        if (const auto old = GatewayParamItemWrapperDistributor::GetGatewayParam(widget.Uid(), control->Uid(), entry->ControlParamUID)) {
            GatewayParamItemWrapperCollection::RemoveGatewayParam(old);
        }
    }
    const auto compound = PVA::Core::Models::ControlModelExtensions::GetCompoundBaseControl(control);
    const auto base = compound ? compound : control;
    const GatewayPluginFields side(p);
    const bool out = side.IsOutput();
    const auto svc = ServiceCode(p);
    const auto value = Distributor::GetGatewayParamValue(FirstOf(p.PluginParamValue, p.PluginParamValueDefault), p.GetPluginParamDirection(),
                                                         *control, attribute.GetActionType(), attributeValue);
    const auto plain = FirstOf(p.PluginParamValue, p.PluginParamValueDefault);

    Values v;
    FillLinkFields(v, p, side);
    v.GatewayUId = NewUid(tmp);
    v.GatewayServiceInCode = out ? "PVA" : svc;
    v.GatewayServiceOutCode = out ? svc : "PVA";
    v.WidgetUId = widget.Uid();
    v.ControlUId = control->Uid();
    v.IParamUId = out ? LegacyNetworkHelper::GetTmpUId() : p.PluginParamUID;
    v.IControlParamUId = out ? entry->ControlParamUID : std::string();
    v.IParamValue = out ? value : plain;
    v.IParamName = Distributor::GetInputPluginParamName(p, attribute);
    v.OParamName = Distributor::GetOutputPluginParamName(p, attribute);
    v.IPluginUId = out ? std::string() : p.PluginUID;
    v.OParamUId = out ? p.PluginParamUID : LegacyNetworkHelper::GetTmpUId();
    v.OControlParamUId = out ? std::string() : entry->ControlParamUID;
    v.OParamValue = out ? plain : value;
    v.OPluginUId = out ? p.PluginUID : std::string();
    v.OOsInterface = svc == "PVW" ? std::string() : side.OsParam();
    v.ParentControlUId = base == control ? control->Uid() : std::string();
    v.MacrotypeUId = macrotypes_->GetControlMacrotypeUid(*control);
    v.UIVersionPVA = std::to_string(macrotypes_->GetControlHighestVersion(base->GetControlType()));
    return Create(NetworkCore::GatewayParamItem(std::move(v)));
}

std::shared_ptr<GatewayParamItemWrapper> GatewayParamItemWrapperFactory::GenerateNewParamForWidget(const PVA::Core::Models::IWidget& widget,
                                                                                                   const PVA::Core::Models::IAttribute& attribute,
                                                                                                   const NetworkPluginParamsModel& p,
                                                                                                   bool isTmp) const
{
    using PVA::Core::Services::LegacyNetworkHelper;
    const GatewayPluginFields side(p);
    const bool out = side.IsOutput();
    const auto parent = p.Parent();
    const auto* plugin = parent ? parent->GetConcrete<NetworkPluginModel>() : nullptr;
    const std::string svcW = plugin && plugin->Service ? plugin->Service->ServiceCode : std::string();
    const auto value = FirstOf(p.PluginParamValue, p.PluginParamValueDefault);

    Values v;
    FillLinkFields(v, p, side);
    v.GatewayUId = NewUid(isTmp);
    v.GatewayServiceInCode = out ? "PVA" : svcW;
    v.GatewayServiceOutCode = out ? svcW : "PVA";
    v.WidgetUId = widget.Uid();
    v.ControlUId = std::string();
    v.IParamUId = out ? LegacyNetworkHelper::GetTmpUId() : p.PluginParamUID;
    v.IControlParamUId = out ? GatewayParamItemWrapperDistributor::GetWidgetControlUid(&attribute).value_or(std::string()) : std::string();
    v.IParamValue = v.OParamValue = value;
    v.IParamOrdinalPosition = v.OParamOrdinalPosition = 1;
    v.IParamName = Distributor::GetInputPluginParamName(p, attribute);
    v.OParamName = Distributor::GetOutputPluginParamName(p, attribute);
    v.IPluginUId = out || svcW == "AHK" ? std::string() : p.PluginUID;
    v.OPluginUId = out && svcW == "AHK" ? p.PluginUID : std::string();
    v.OParamUId = out ? p.PluginParamUID : LegacyNetworkHelper::GetTmpUId();
    v.OControlParamUId = std::string();
    v.OOsInterface = ServiceCode(p) == "PVW" ? std::string() : side.OsParam();
    v.ParentControlUId = v.MacrotypeUId = v.UIVersionPVA = std::string();
    return Create(NetworkCore::GatewayParamItem(std::move(v)));
}

std::shared_ptr<NetworkCore::GatewayParamItem> GatewayParamItemWrapperFactory::GenerateNewGatewayFrom(const PluginManagerPopupData& context) const
{
    if (!context.PluginParam || !context.ExistingGateway || !context.ExistingGateway->GatewayItemPtr()) {
        return nullptr;
    }
    const auto& p = *context.PluginParam;
    const auto& old = context.ExistingGateway->GatewayItem().AllValues();
    const GatewayPluginFields side(p);
    const bool out = side.IsOutput();
    const auto svc = ServiceCode(p);
    const auto pluginUid = context.Plugin ? context.Plugin->PluginUID : p.PluginUID;
    const auto attributeText = context.Attribute ? Distributor::AttributeValueText(*context.Attribute).value_or(std::string()) : std::string();
    const auto nonEmpty = [](const std::optional<std::string>& kept, const std::string& otherwise) {
        return kept && !kept->empty() ? *kept : otherwise;
    };

    Values v = old;
    FillLinkFields(v, p, side);
    v.GatewayServiceInCode = out ? "PVA" : svc;
    v.GatewayServiceOutCode = out ? svc : "PVA";
    v.IParamUId = out ? old.IParamUId : p.PluginParamUID;
    v.IParamValue = nonEmpty(old.IParamValue, p.PluginParamValue);
    v.IParamName = context.Attribute ? Distributor::GetInputPluginParamName(p, *context.Attribute) : std::string();
    v.OParamName = context.Attribute ? Distributor::GetOutputPluginParamName(p, *context.Attribute) : std::string();
    v.IPluginUId = pluginUid;
    v.OParamUId = out ? p.PluginParamUID : old.OParamUId;
    v.OControlParamUId = out ? std::string() : old.OControlParamUId;
    v.OParamValue = nonEmpty(old.OParamValue, out ? p.PluginParamValue : attributeText);
    v.OPluginUId = svc == "PVW" && !out ? std::string() : pluginUid;
    v.OOsInterface = svc == "PVW" ? std::string() : side.OsParam();
    return std::make_shared<NetworkCore::GatewayParamItem>(std::move(v));
}

std::shared_ptr<GatewayParamItemWrapper> GatewayParamItemWrapperFactory::Create(const NetworkCore::GatewayParamItem& gatewayItem)
{
    return std::make_shared<GatewayParamItemWrapper>(gatewayItem);
}

std::shared_ptr<GatewayParamItemWrapper> GatewayParamItemWrapperFactory::GenerateNewParam(const std::string& widgetUid, const std::string& controlUid,
                                                                                          const GatewayParamItemWrapper& gway)
{
    auto values = WithNewControlSideUids(gway.GatewayItem().AllValues());
    values.GatewayUId = PVA::Core::Services::LegacyNetworkHelper::GetTmpUId();
    values.WidgetUId = widgetUid;
    values.ControlUId = controlUid;
    return Create(NetworkCore::GatewayParamItem(std::move(values)));
}

std::shared_ptr<GatewayParamItemWrapper> GatewayParamItemWrapperFactory::GenerateNewParam(const std::string& controlParamUid,
                                                                                          const GatewayParamItemWrapper& gway)
{
    auto values = WithNewControlSideUids(gway.GatewayItem().AllValues());
    values.IControlParamUId = controlParamUid;
    values.OControlParamUId = controlParamUid;
    return Create(NetworkCore::GatewayParamItem(std::move(values)));
}

std::shared_ptr<GatewayParamItemWrapper> GatewayParamItemWrapperFactory::GenerateNewParam(const PVA::Core::Models::IWidget& widget,
                                                                                          const PVA::Core::Models::ControlModel& control,
                                                                                          const GatewayParamItemWrapper& gway) const
{
    const auto& store = GatewayParamItemWrapperCollection::GatewayParams();
    if (const auto entry = store.find(widget.Uid()); entry != store.end()) {
        const auto list = entry->second;
        for (const auto& stored : list) {
            if (stored->GatewayItem().ControlUId().value_or("") == control.Uid() && stored->ControlParamUid() == gway.ControlParamUid()) {
                GatewayParamItemWrapperCollection::RemoveGatewayParam(stored);
                break;
            }
        }
    }
    auto copy = GenerateNewParam(widget.Uid(), control.Uid(), gway);
    valuesFixer_.FixEmptyValues(&control, *copy);
    return copy;
}

} // namespace PVA::Network
