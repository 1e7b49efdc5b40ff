#include "plugins/NetworkPluginCatalogService.h"

#include "model/events/LayoutEvents.h"
#include "network/events/NetworkEvents.h"
#include "foundation/view/IPVAController.h"
#include "link/info/GatewayParamItem.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperExtensions.h"

#include <algorithm>

namespace PVA::Network {

using PVA::Core::Models::ActionType;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::PropertyType;
using PVA::Services::LinkedParamData;

namespace {

using Gateway = std::shared_ptr<GatewayParamItemWrapper>;

bool SameTypes(const LinkedParamData& link, PropertyType propertyType, AttributeType attributeType, ActionType actionType)
{
    return link.PropertyType == propertyType && link.AttributeType == attributeType && link.ActionType == actionType;
}

// Appends the link unless the list has one with its types and parameter uid.
void AddLink(NetworkPluginCatalogService::LinkList& list, LinkedParamData link)
{
    const bool present = std::any_of(list.begin(), list.end(), [&](const auto& each) {
        return SameTypes(each, link.PropertyType, link.AttributeType, link.ActionType) && each.PluginParamUid == link.PluginParamUid;
    });
    if (!present) {
        list.push_back(std::move(link));
    }
}

bool RemoveLink(NetworkPluginCatalogService::LinkTable& table, const std::string& uid, const std::string& pluginParamUid,
                PropertyType propertyType, AttributeType attributeType, ActionType actionType)
{
    const auto entry = table.find(uid);
    if (entry == table.end()) {
        return false;
    }
    auto& list = entry->second;
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& each) {
        return SameTypes(each, propertyType, attributeType, actionType) && each.PluginParamUid == pluginParamUid;
    });
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

const LinkedParamData* FindLink(const NetworkPluginCatalogService::LinkTable& table, const std::string& uid, PropertyType propertyType,
                                AttributeType attributeType, ActionType actionType)
{
    const auto entry = table.find(uid);
    if (entry == table.end()) {
        return nullptr;
    }
    const auto found = std::find_if(entry->second.begin(), entry->second.end(),
                                    [&](const auto& each) { return SameTypes(each, propertyType, attributeType, actionType); });
    return found == entry->second.end() ? nullptr : &*found;
}

LinkedParamData LinkOf(const GatewayParamItemWrapper& gateway, std::string controlUid)
{
    LinkedParamData link;
    link.WidgetUid = gateway.GatewayItem().WidgetUId().value_or("");
    link.ControlUid = std::move(controlUid);
    link.PluginUid = gateway.PluginUid();
    link.PluginParamUid = gateway.PluginParamUid();
    link.PluginParamName = gateway.PluginParamName();
    link.PluginParamValueType = gateway.PluginParamValueType();
    link.PropertyType = gateway.PropertyType;
    link.AttributeType = gateway.AttributeType;
    link.ActionType = gateway.ActionType;
    return link;
}

std::shared_ptr<PVA::Core::Models::ILayout> AppActiveLayout()
{
    return PVA::Core::Controllers::IPVAController::GetActiveLayout();
}

} // namespace

NetworkPluginCatalogService::NetworkPluginCatalogService(LayoutSource activeLayout)
    : activeLayout_(activeLayout ? std::move(activeLayout) : LayoutSource(&AppActiveLayout))
{
    using namespace PVA::Core::Signals;
    subscriptions_.push_back(OnGatewayAddedToControl::SubscribeToken([this](const Gateway& gateway) {
        if (gateway) {
            AddControlLinkedParam(*gateway);
        }
    }));
    subscriptions_.push_back(OnGatewayAddedToWidget::SubscribeToken([this](const Gateway& gateway) {
        if (gateway) {
            AddWidgetLinkedParam(*gateway);
        }
    }));
    subscriptions_.push_back(OnGatewayRemovedFromControl::SubscribeToken([this](const Gateway& gateway) {
        if (gateway) {
            RemoveControlLinkedParam(*gateway);
        }
    }));
    subscriptions_.push_back(OnGatewayRemovedFromWidget::SubscribeToken([this](const Gateway& gateway) {
        if (gateway) {
            RemoveWidgetLinkedParam(*gateway);
        }
    }));
    subscriptions_.push_back(WidgetUidChangedEvent::SubscribeToken(
        [this](const WidgetUidChangedEventSignalData& data) { MoveWidgetLinks(data.OldUid, data.NewUid); }));
}

void NetworkPluginCatalogService::Dispose()
{
    subscriptions_.clear();
}

void NetworkPluginCatalogService::AddControlLinkedParam(const std::string& widgetUid, const std::string& controlUid,
                                                        const std::string& pluginUid, const std::string& pluginParamUid,
                                                        const std::string& pluginParamName, const std::string& pluginParamValueType,
                                                        PropertyType propertyType, AttributeType attributeType, ActionType actionType)
{
    AddLink(controlLinkedParams_[controlUid],
            {controlUid, widgetUid, pluginUid, pluginParamUid, pluginParamName, pluginParamValueType, propertyType, attributeType, actionType});
    MarkFromPlugin(widgetUid, controlUid, propertyType, attributeType, actionType);
}

void NetworkPluginCatalogService::AddControlLinkedParam(const GatewayParamItemWrapper& item)
{
    auto link = LinkOf(item, item.GatewayItem().ControlUId().value_or(""));
    AddControlLinkedParam(link.WidgetUid, link.ControlUid, link.PluginUid, link.PluginParamUid, link.PluginParamName, link.PluginParamValueType,
                          link.PropertyType, link.AttributeType, link.ActionType);
}

void NetworkPluginCatalogService::AddWidgetLinkedParam(const std::string& widgetUid, const std::string& pluginUid,
                                                       const std::string& pluginParamUid, const std::string& pluginParamName,
                                                       const std::string& pluginParamValueType, PropertyType propertyType,
                                                       AttributeType attributeType, ActionType actionType)
{
    AddLink(widgetLinkedParams_[widgetUid],
            {std::string(), widgetUid, pluginUid, pluginParamUid, pluginParamName, pluginParamValueType, propertyType, attributeType, actionType});
    MarkFromPlugin(widgetUid, std::string(), propertyType, attributeType, actionType);
}

void NetworkPluginCatalogService::AddWidgetLinkedParam(const GatewayParamItemWrapper& item)
{
    auto link = LinkOf(item, std::string());
    AddWidgetLinkedParam(link.WidgetUid, link.PluginUid, link.PluginParamUid, link.PluginParamName, link.PluginParamValueType, link.PropertyType,
                         link.AttributeType, link.ActionType);
}

bool NetworkPluginCatalogService::RemoveControlLinkedParam(const std::string& controlUid, const std::string& pluginParamUid,
                                                           PropertyType propertyType, AttributeType attributeType, ActionType actionType)
{
    return RemoveLink(controlLinkedParams_, controlUid, pluginParamUid, propertyType, attributeType, actionType);
}

bool NetworkPluginCatalogService::RemoveControlLinkedParam(const GatewayParamItemWrapper& gateway)
{
    return RemoveControlLinkedParam(gateway.GatewayItem().ControlUId().value_or(""), gateway.PluginParamUid(), gateway.PropertyType,
                                    gateway.AttributeType, gateway.ActionType);
}

bool NetworkPluginCatalogService::RemoveWidgetLinkedParam(const std::string& widgetUid, const std::string& pluginParamUid,
                                                          PropertyType propertyType, AttributeType attributeType, ActionType actionType)
{
    return RemoveLink(widgetLinkedParams_, widgetUid, pluginParamUid, propertyType, attributeType, actionType);
}

bool NetworkPluginCatalogService::RemoveWidgetLinkedParam(const GatewayParamItemWrapper& gateway)
{
    return RemoveWidgetLinkedParam(gateway.GatewayItem().WidgetUId().value_or(""), gateway.PluginParamUid(), gateway.PropertyType,
                                   gateway.AttributeType, gateway.ActionType);
}

const LinkedParamData* NetworkPluginCatalogService::GetExistingControlLink(const std::string& controlUid, PropertyType propertyType,
                                                                           AttributeType attributeType, ActionType actionType) const
{
    return FindLink(controlLinkedParams_, controlUid, propertyType, attributeType, actionType);
}

const LinkedParamData* NetworkPluginCatalogService::GetExistingWidgetLink(const std::string& widgetUid, PropertyType propertyType,
                                                                          AttributeType attributeType, ActionType actionType) const
{
    return FindLink(widgetLinkedParams_, widgetUid, propertyType, attributeType, actionType);
}

const LinkedParamData* NetworkPluginCatalogService::GetExistingControlLink(const GatewayParamItemWrapper& gateway) const
{
    return GetExistingControlLink(gateway.GatewayItem().ControlUId().value_or(""), gateway.PropertyType, gateway.AttributeType, gateway.ActionType);
}

const LinkedParamData* NetworkPluginCatalogService::GetExistingWidgetLink(const GatewayParamItemWrapper& gateway) const
{
    return GetExistingWidgetLink(gateway.GatewayItem().WidgetUId().value_or(""), gateway.PropertyType, gateway.AttributeType, gateway.ActionType);
}

const LinkedParamData* NetworkPluginCatalogService::GetExistingLink(const GatewayParamItemWrapper& gateway) const
{
    return GatewayParamItemWrapperExtensions::IsGatewayForWidgetProperties(gateway) ? GetExistingWidgetLink(gateway)
                                                                                   : GetExistingControlLink(gateway);
}

bool NetworkPluginCatalogService::IsControlLinkedParamExist(const std::string& controlUid, PropertyType propertyType, AttributeType attributeType,
                                                            ActionType actionType, const std::optional<std::string>& pluginParamUid) const
{
    const auto links = GetExistingControlLinks(controlUid);
    return std::any_of(links.begin(), links.end(), [&](const auto& each) {
        return SameTypes(each, propertyType, attributeType, actionType) && (!pluginParamUid || each.PluginParamUid == *pluginParamUid);
    });
}

bool NetworkPluginCatalogService::IsWidgetLinkedParamExist(const std::string& widgetUid, PropertyType propertyType, AttributeType attributeType,
                                                           ActionType actionType, const std::optional<std::string>& pluginParamUid) const
{
    const auto links = GetExistingWidgetLinks(widgetUid);
    return std::any_of(links.begin(), links.end(), [&](const auto& each) {
        return SameTypes(each, propertyType, attributeType, actionType) && (!pluginParamUid || each.PluginParamUid == *pluginParamUid);
    });
}

NetworkPluginCatalogService::LinkList NetworkPluginCatalogService::GetExistingControlLinks(const std::string& controlUid) const
{
    const auto entry = controlLinkedParams_.find(controlUid);
    return entry == controlLinkedParams_.end() ? LinkList{} : entry->second;
}

NetworkPluginCatalogService::LinkList NetworkPluginCatalogService::GetExistingWidgetLinks(const std::string& widgetUid) const
{
    const auto entry = widgetLinkedParams_.find(widgetUid);
    return entry == widgetLinkedParams_.end() ? LinkList{} : entry->second;
}

void NetworkPluginCatalogService::MarkFromPlugin(const std::string& widgetUid, const std::string& controlUid, PropertyType propertyType,
                                                 AttributeType attributeType, ActionType actionType) const
{
    const auto layout = activeLayout_ ? activeLayout_() : nullptr;
    if (!layout) {
        return;
    }
    const auto& widgets = layout->Children();
    const auto widget = std::find_if(widgets.begin(), widgets.end(), [&](const auto& each) { return each && each->Uid() == widgetUid; });
    if (widget == widgets.end()) {
        return;
    }
    std::vector<std::shared_ptr<PVA::Core::Models::IProperty>> properties;
    if (controlUid.empty()) {
        properties = (*widget)->Properties();
    } else if (const auto control = std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>((*widget)->FindChildByUID(controlUid))) {
        properties = control->Properties();
    }
    const auto property = std::find_if(properties.begin(), properties.end(),
                                       [&](const auto& each) { return each && each->GetPropertyType() == propertyType; });
    if (property == properties.end()) {
        return;
    }
    for (const auto& attribute : (*property)->GetAttributes()) {
        if (attribute && attribute->GetAttributeType() == attributeType && attribute->GetActionType() == actionType) {
            attribute->SetAttributeEditType(PVA::Core::Models::AttributeEditTypeLegacy::FromPlugin);
            return;
        }
    }
}

void NetworkPluginCatalogService::MoveWidgetLinks(const std::string& oldUid, const std::string& newUid)
{
    if (oldUid == newUid) {
        return;
    }
    if (const auto entry = widgetLinkedParams_.find(oldUid); entry != widgetLinkedParams_.end()) {
        auto moved = std::move(entry->second);
        widgetLinkedParams_.erase(entry);
        auto& target = widgetLinkedParams_[newUid];
        for (auto& link : moved) {
            link.WidgetUid = newUid;
            AddLink(target, std::move(link));
        }
    }
    for (auto& [control, links] : controlLinkedParams_) {
        for (auto& link : links) {
            if (link.WidgetUid == oldUid) {
                link.WidgetUid = newUid;
            }
        }
    }
}

} // namespace PVA::Network
