#include "plugins/PluginLinkEditing.h"

#include "foundation/logging/AppLogger.h"
#include "link/info/GatewayParamItem.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/events/ControlEvents.h"
#include "plugins/GatewayException.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/GatewayParamItemWrapperFactory.h"
#include "plugins/GatewayParamValidator.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "plugins/PluginLinkRequests.h"
#include "plugins/PluginManagerPopupData.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"
#include "plugins/routes/PluginsGatewayService.h"

namespace PVA::Network {

using Core::Models::PropertyType;
using MerrowinLab::Utils::AppLogger;

namespace {

PropertyType PropertyOf(const Core::Models::IAttribute& attribute)
{
    const auto property = attribute.GetProperty();
    return property ? property->GetPropertyType() : PropertyType::None;
}

} // namespace

PluginLinkEditing::PluginLinkEditing(NetworkPluginCatalogService& catalog, const GatewayParamItemWrapperFactory& factory, PluginLinkRequests& links,
                                     const PVA::Services::PluginsGatewayService& routes)
    : catalog_(catalog), factory_(factory), links_(links), routes_(routes)
{
}

void PluginLinkEditing::CreateOrUpdatePluginParamLink(const PluginManagerPopupData& context)
{
    if (context.ExistingGateway) {
        ReLinkPluginGateway(context);
        return;
    }
    const auto widget = context.Widget();
    if (!context.Attribute || !widget) {
        return;
    }
    const auto property = context.Attribute->GetProperty();
    context.Attribute->SetAttributeEditType(Core::Models::AttributeEditTypeLegacy::FromPlugin);
    if (context.Control) {
        if (property) {
            links_.TryToLinkPluginParamToPropertyAttribute(*widget, context.Control, *property, *context.Attribute, context.PluginParam.get(), true);
        }
        Core::Signals::DynamicControlHighlightEvent::Invoke(Core::Signals::DynamicControlHighlightEventSignalData{
            context.Control, property && property->GetPropertyType() == PropertyType::Action && context.Control->IsCloneable(), false});
    } else {
        links_.TryToLinkPluginParamToWidget(*widget, *context.Attribute, context.PluginParam.get(), true);
    }
}

engine::Task<void> PluginLinkEditing::ReLinkPluginGateway(PluginManagerPopupData context)
{
    const auto gateway = context.ExistingGateway;
    const auto widget = context.Widget();
    if (!gateway || !context.PluginParam) {
        co_return;
    }
    const auto layout = widget ? widget->GetLayout() : nullptr;
    routes_.DisableGatewayForLink(catalog_.GetExistingLink(*gateway), widget ? widget->Uid() : std::string(), layout ? layout->Uid() : std::string());
    RemoveExistingLink(context, false);
    if (gateway->IsBeingTracked() && context.RevertGatewayChanges) {
        gateway->RevertChanges();
    }
    gateway->TrackChanges();
    if (auto record = factory_.GenerateNewGatewayFrom(context)) {
        gateway->SetGatewayParam(std::move(record));
    }
    if (context.Control) {
        co_await links_.TryToLinkPluginParamToPropertyAttribute(gateway, *context.PluginParam, false);
        context.Control->SetDirty(true);
    } else {
        co_await links_.TryToLinkPluginParamToWidget(gateway, *context.PluginParam);
        if (widget) {
            widget->SetDirty(true);
        }
    }
}

void PluginLinkEditing::RemoveExistingLink(const PluginManagerPopupData& context, bool removeGateway)
{
    if (!context.Attribute) {
        return;
    }
    const auto& attribute = *context.Attribute;
    const auto propertyType = PropertyOf(attribute);
    std::shared_ptr<GatewayParamItemWrapper> gateway;
    if (context.Control) {
        const auto* link = catalog_.GetExistingControlLink(context.Control->Uid(), propertyType, attribute.GetAttributeType(), attribute.GetActionType());
        if (!link) {
            return;
        }
        gateway = GatewayParamItemWrapperDistributor::GetGatewayParam(link->WidgetUid, link->ControlUid, propertyType, attribute.GetAttributeType(),
                                                                      attribute.GetActionType());
        const auto paramUid = link->PluginParamUid;
        catalog_.RemoveControlLinkedParam(context.Control->Uid(), paramUid, propertyType, attribute.GetAttributeType(), attribute.GetActionType());
    } else {
        const auto widget = context.Widget();
        const auto widgetUid = widget ? widget->Uid() : std::string();
        const auto* link = catalog_.GetExistingWidgetLink(widgetUid, propertyType, attribute.GetAttributeType(), attribute.GetActionType());
        if (!link) {
            return;
        }
        gateway = GatewayParamItemWrapperDistributor::GetWidgetGatewayParam(widgetUid, propertyType, attribute.GetAttributeType());
        const auto paramUid = link->PluginParamUid;
        catalog_.RemoveWidgetLinkedParam(widgetUid, paramUid, propertyType, attribute.GetAttributeType(), attribute.GetActionType());
    }
    if (!gateway || !gateway->GatewayItemPtr()) {
        return;
    }
    const auto uid = gateway->GatewayItem().GatewayUId().value_or("");
    routes_.SendDisableGateway(uid);
    routes_.SendDeleteGatewayRoute(uid);
    if (removeGateway) {
        GatewayParamItemWrapperCollection::RemoveGatewayParam(gateway);
    }
}

engine::Task<void> PluginLinkEditing::UndoChangesToPluginParamLink(PluginManagerPopupData context)
{
    try {
        RemoveExistingLink(context, !context.ExistingGateway);
    } catch (const std::exception& error) {
        AppLogger::PrintWarning(std::string("Removing the link to undo failed: ") + error.what());
    }
    const auto gateway = context.ExistingGateway;
    if (!gateway || !context.PluginParam) {
        co_return;
    }
    gateway->RevertChanges();
    if (context.Control) {
        co_await links_.TryToLinkPluginParamToPropertyAttribute(gateway, *context.PluginParam, true);
    } else {
        co_await links_.TryToLinkPluginParamToWidget(gateway, *context.PluginParam);
    }
}

void PluginLinkEditing::CopyPluginsFromPresetToControl(const std::shared_ptr<Core::Models::ControlModel>& control, const std::string& presetWidgetUid)
{
    const auto& store = GatewayParamItemWrapperCollection::GatewayParams();
    if (!control || store.find(presetWidgetUid) == store.end()) {
        return;
    }
    std::vector<std::shared_ptr<Core::Models::ControlModel>> controls;
    for (auto each : control->GetChildrenAndSelfRecursive()) {
        controls.push_back(std::move(each));
    }
    const auto gateways = store.at(presetWidgetUid);
    for (const auto& gateway : gateways) {
        if (!gateway || !GatewayParamValidator::IsRouteBearing(*gateway)) {
            continue;
        }
        const auto controlUid = gateway->GatewayItem().ControlUId().value_or("");
        const auto target = std::find_if(controls.begin(), controls.end(), [&](const auto& each) { return each && each->PresetUid == controlUid; });
        if (target == controls.end()) {
            continue;
        }
        const auto widget = (*target)->GetParentWidget();
        auto copy = widget ? links_.TryToLinkPluginParamToPropertyAttribute(*widget, *target, *gateway) : nullptr;
        if (!copy) {
            throw PVA::Services::GatewayException("No gateway was created!");
        }
        copy->IsPresetGateway = true;
        copy->OriginalPresetGateway = gateway;
    }
}

} // namespace PVA::Network
