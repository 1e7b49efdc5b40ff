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
#include "plugins/PluginLinkRequests.h"
#include "foundation/logging/AppLogger.h"
#include "engine/loop/Awaitables.h"
#include "engine/loop/Scheduler.h"
#include "network/NetworkDependencyManager.h"
#include "network/PluginCatalogRequests.h"
#include "plugins/StringExtensions.h"
#include "plugins/catalog/NetworkPluginCatalogModel.h"
#include "plugins/catalog/NetworkPluginModel.h"
#include "plugins/catalog/NetworkServiceModel.h"
#include "plugins/catalog/PluginCatalogJsonReader.h"

#include <algorithm>

namespace PVA::Network {

using PVA::Core::Models::ActionType;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::PropertyType;
using PVA::Services::LinkedParamData;
using PVA::Installers::PluginSettingsInstallerSettings;
using Dependency = NetworkDependencyType;
using MerrowinLab::Utils::AppLogger;

namespace {

// A built-in plugin: its dependency and where the settings keep its uids. The rows follow
// NetworkPluginCatalogService::BuiltIn.
struct BuiltInRow {
    Dependency dependency;
    std::string PluginSettingsInstallerSettings::*pluginUid;
    std::string PluginSettingsInstallerSettings::*paramUid;
};
using S = PluginSettingsInstallerSettings;
constexpr std::array<BuiltInRow, NetworkPluginCatalogService::BuiltInCount> BuiltIns{{
    {Dependency::HotkeyPluginData, &S::HotkeyPluginUid, &S::HotkeyPluginParamUid},
    {Dependency::KeystrokePluginData, &S::KeystrokePluginUid, &S::KeystrokePluginParamUid},
    {Dependency::ApplicationOpenPluginData, &S::ApplicationOpenPluginUid, &S::ApplicationOpenPluginParamUid},
    {Dependency::DocumentOpenPluginData, &S::DocumentOpenPluginUid, &S::DocumentOpenPluginParamUid},
    {Dependency::ContextMenuButton, &S::ContextButtonPluginUid, &S::ContextButtonPluginParamUid},
    {Dependency::FolderOpenPluginData, &S::FolderOpenPluginUid, &S::FolderOpenPluginParamUid},
    {Dependency::UrlOpenPluginData, &S::UrlOpenPluginUid, &S::UrlOpenPluginParamUid},
    {Dependency::SelectWidgetPlugin, &S::SelectWidgetPluginUid, &S::SelectWidgetPluginParamUid},
    {Dependency::MinimizeWidget, &S::MinimizeWidgetPluginUid, &S::MinimizeWidgetPluginParamUid},
}};

NetworkPluginCatalogService::Param FindParam(const std::vector<NetworkPluginCatalogService::Param>& params, const std::string& uid)
{
    const auto found = std::find_if(params.begin(), params.end(), [&](const auto& param) { return param && param->PluginParamUID == uid; });
    return found == params.end() ? nullptr : *found;
}

using Gateway = std::shared_ptr<GatewayParamItemWrapper>;

// An action is matched by its action type alone; an attribute that is no action by its attribute type.
bool SameTypes(const LinkedParamData& link, PropertyType propertyType, AttributeType attributeType, ActionType actionType)
{
    return link.PropertyType == propertyType &&
           (actionType == ActionType::None ? link.AttributeType == attributeType : link.ActionType == actionType);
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

NetworkPluginCatalogService::NetworkPluginCatalogService(const PluginSettingsInstallerSettings* settings, PluginCatalogRequests* requests,
                                                         LayoutSource activeLayout)
    : settings_(settings ? *settings : PluginSettingsInstallerSettings{}),
      requests_(requests),
      activeLayout_(activeLayout ? std::move(activeLayout) : LayoutSource(&AppActiveLayout))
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

NetworkPluginCatalogService::~NetworkPluginCatalogService() = default;

void NetworkPluginCatalogService::Dispose()
{
    subscriptions_.clear();
    waits_.clear();
}

bool NetworkPluginCatalogService::Initialize(const std::string& json)
{
    std::string problem;
    std::string cut;
    auto catalog = PluginCatalogJsonReader::ReadCatalog(json, problem, &cut);
    if (!catalog) {
        AppLogger::PrintError("The plugin catalog does not read (" + problem + "); the previous catalog stays");
        return false;
    }
    if (!catalog->Initialize()) {
        AppLogger::PrintError("The plugin catalog has no Plugin or no Category list; the previous catalog stays");
        return false;
    }
    if (!cut.empty()) {
        AppLogger::PrintWarning("The plugin catalog is longer than the app keeps: " + cut);
    }
    catalog_ = std::move(catalog);
    state_->refreshPending = false;
    state_->catalogValid = true;
    return true;
}

bool NetworkPluginCatalogService::SetPluginParamInfo(const std::string& json)
{
    std::string problem;
    std::string cut;
    const auto document = PluginCatalogJsonReader::ReadParams(json, problem, &cut);
    if (!document) {
        AppLogger::PrintError("A plugin parameter answer does not read: " + problem);
        return false;
    }
    if (!cut.empty()) {
        AppLogger::PrintWarning("A plugin parameter answer is longer than the app keeps: " + cut);
    }
    for (std::size_t kind = 0; kind < BuiltIns.size(); ++kind) {
        const auto& wanted = settings_.*BuiltIns[kind].paramUid;
        if (wanted.empty()) {
            continue;
        }
        if (auto param = FindParam(document->PluginParam, wanted)) {
            builtIns_[kind] = std::move(param);
            NetworkDependencyManager::AddCompletedDependency(BuiltIns[kind].dependency);
        }
    }
    if (catalog_ && catalog_->UpdatePlugin(*document)) {
        PluginParamsUpdated.Execute(*document);
    }
    return true;
}

void NetworkPluginCatalogService::RequestPluginParameter(NetworkDependencyType type, std::function<void()> callback)
{
    if (type == Dependency::PluginData) {
        RefreshCatalog();
    } else if (const auto row = std::find_if(BuiltIns.begin(), BuiltIns.end(), [&](const auto& each) { return each.dependency == type; });
               row != BuiltIns.end()) {
        if (!builtIns_[static_cast<std::size_t>(row - BuiltIns.begin())]) {
            RequestPluginParameter(settings_.*row->pluginUid);
        }
    }
    if (callback) {
        NetworkDependencyManager::ScheduleDependency(type, std::move(callback));
    }
}

void NetworkPluginCatalogService::RequestPluginParameter(const NetworkPluginModel& plugin) { RequestPluginParameter(plugin.PluginUID); }

void NetworkPluginCatalogService::RequestPluginParameter(const std::string& pluginUid)
{
    if (!pluginUid.empty()) {
        SendParameterRequest(pluginUid);
    }
}

void NetworkPluginCatalogService::SendParameterRequest(const std::string& pluginUid)
{
    if (requests_) {
        requests_->RequestPluginParameter(pluginUid);
    } else {
        AppLogger::PrintWarning("No plugin requests composed: the parameters of " + pluginUid + " are not asked for");
    }
}

engine::Task<void> NetworkPluginCatalogService::RefreshCatalog()
{
    const auto state = state_;
    if (state->refreshPending) {
        co_return;
    }
    state->refreshPending = true;
    // Without the right or a link nothing will answer: the refresh ends instead of spinning.
    if (!requests_ || !requests_->RequestPluginCatalog({}, Dependency::PluginData)) {
        state->refreshPending = false;
        co_return;
    }
    auto* scheduler = engine::Scheduler::Current();
    if (!scheduler) {
        co_return;
    }
    auto expired = std::make_shared<bool>(false);
    const engine::Subscription timeout =
        scheduler->After(NetworkDependencyManager::WaitTimeout(), [expired] { *expired = true; }, engine::TimeKind::Unscaled);
    while (state->refreshPending && !*expired) {
        co_await engine::NextFrame();
    }
    if (state->refreshPending) {
        AppLogger::PrintWarning("The desktop did not answer the plugin catalog request in time");
        state->refreshPending = false;
    }
}

engine::Task<void> NetworkPluginCatalogService::UpdatePlugins(PluginVector plugins)
{
    // The service may go while the routine waits for a frame.
    const std::weak_ptr<RefreshState> alive = state_;
    for (const auto& plugin : plugins) {
        if (!alive.lock()) {
            co_return;
        }
        if (plugin && !plugin->PluginUID.empty()) {
            RequestPluginParameter(plugin->PluginUID);
        }
        co_await engine::NextFrame();
    }
}

NetworkPluginCatalogService::PluginVector NetworkPluginCatalogService::GetPlugins() const
{
    return catalog_ ? catalog_->KeptPlugins() : PluginVector{};
}

NetworkPluginCatalogService::PluginVector NetworkPluginCatalogService::GetPluginsByNameFilter(const std::string& filter) const
{
    PluginVector result;
    const auto wanted = StringExtensions::ToLowerAscii(filter);
    for (const auto& plugin : GetPlugins()) {
        const auto name = plugin->GetName();
        if (!name.empty() && StringExtensions::ToLowerAscii(name).find(wanted) != std::string::npos) {
            result.push_back(plugin);
        }
    }
    return result;
}

std::shared_ptr<NetworkPluginModel> NetworkPluginCatalogService::GetPluginById(const std::string& uid) const
{
    return catalog_ ? catalog_->FindPlugin(uid) : nullptr;
}

std::optional<std::vector<std::shared_ptr<INetworkPluginEntity>>> NetworkPluginCatalogService::GetCategories() const
{
    if (!catalog_) {
        return std::nullopt;
    }
    return catalog_->GetCategories();
}

std::vector<std::shared_ptr<NetworkPluginEventModel>> NetworkPluginCatalogService::GetEvents() const
{
    return catalog_ ? catalog_->Event : std::vector<std::shared_ptr<NetworkPluginEventModel>>{};
}

void NetworkPluginCatalogService::GetPluginParamById(const std::string& pluginUid, const std::string& linkPluginParamUid,
                                                     std::function<void(Param)> waitCallback)
{
    if (catalog_) {
        if (auto known = FindParam(catalog_->PluginParams, linkPluginParamUid)) {
            waitCallback(std::move(known));
            return;
        }
    }
    const auto id = nextWait_++;
    auto& wait = waits_[id];
    wait.pluginParamUid = linkPluginParamUid;
    wait.callback = std::move(waitCallback);
    wait.updates = PluginParamsUpdated.Subscribe([this, id](const NetworkPluginParamsModelWrapper& document) {
        const auto entry = waits_.find(id);
        if (entry == waits_.end() || !entry->second.callback) {
            return;
        }
        if (auto param = FindParam(document.PluginParam, entry->second.pluginParamUid)) {
            FinishWait(id, std::move(param));
        }
    });
    if (auto* scheduler = engine::Scheduler::Current()) {
        wait.timeout = scheduler->After(
            NetworkDependencyManager::WaitTimeout(),
            [this, id, pluginUid] {
                AppLogger::PrintWarning("The desktop did not send the awaited parameter of plugin " + pluginUid + " in time");
                FinishWait(id, nullptr);
            },
            engine::TimeKind::Unscaled);
    }
    RequestPluginParameter(pluginUid);
}

void NetworkPluginCatalogService::FinishWait(std::size_t id, Param param)
{
    const auto entry = waits_.find(id);
    if (entry == waits_.end() || !entry->second.callback) {
        return;
    }
    auto callback = std::move(entry->second.callback);
    entry->second.callback = nullptr;
    // The subscriptions may be the ones running now: they are dropped on the next frame.
    if (auto* scheduler = engine::Scheduler::Current()) {
        scheduler->Post([this, id, alive = std::weak_ptr<RefreshState>(state_)] {
            if (alive.lock()) {
                waits_.erase(id);
            }
        });
    }
    callback(std::move(param));
}

std::optional<std::string> NetworkPluginCatalogService::GetServiceCode(const std::string& pluginUid) const
{
    const auto plugin = GetPluginById(pluginUid);
    if (!plugin || !plugin->Service) {
        return std::nullopt;
    }
    return plugin->Service->ServiceCode;
}

std::string NetworkPluginCatalogService::GetOsParam(const NetworkPluginModel* plugin)
{
    return plugin ? plugin->PluginNameInternal : std::string();
}

Core::Models::AttributeEditType NetworkPluginCatalogService::TryGetActionGatewayEditType(const GatewayParamItemWrapper& gateway) const
{
    using Core::Models::AttributeEditType;
    const auto pluginUid = gateway.PluginUid();
    const auto paramUid = gateway.PluginParamUid();
    // An unset uid names no plugin.
    const auto is = [](const std::string& value, const std::string& setting) { return !setting.empty() && value == setting; };
    const std::array<std::pair<bool, AttributeEditType>, 8> rows{{
        {is(pluginUid, settings_.HotkeyPluginUid), AttributeEditType::FromHotkey},
        {is(pluginUid, settings_.KeystrokePluginUid), AttributeEditType::FromKeystroke},
        {is(pluginUid, settings_.ApplicationOpenPluginUid), AttributeEditType::OpenApplication},
        {is(pluginUid, settings_.UrlOpenPluginUid), AttributeEditType::OpenUrl},
        {is(pluginUid, settings_.DocumentOpenPluginUid), AttributeEditType::OpenFile},
        {is(pluginUid, settings_.FolderOpenPluginUid), AttributeEditType::OpenFolder},
        {is(paramUid, settings_.SelectWidgetPluginParamUid), AttributeEditType::SelectWidget},
        {is(paramUid, settings_.MinimizeWidgetPluginParamUid), AttributeEditType::MinimizeWidget},
    }};
    for (const auto& [matches, type] : rows) {
        if (matches) {
            return type;
        }
    }
    return AttributeEditType::NotDefined;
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

void NetworkPluginCatalogService::RemoveAllClonedLinksFrom(const std::vector<std::shared_ptr<PVA::Core::Models::ControlModel>>& pasted)
{
    try {
        for (const auto& control : pasted) {
            if (!control) {
                continue;
            }
            // A snapshot: each unlink shortens the live list.
            for (const auto& link : GetExistingControlLinks(control->Uid())) {
                GetPluginParamById(link.PluginUid, link.PluginParamUid, [control, link](const Param&) {
                    // The link requests may be gone by the time a late parameter arrives.
                    auto* requests = PluginLinkRequests::Instance();
                    const auto widget = control->GetParentWidget();
                    if (!requests || !widget) {
                        return;
                    }
                    const auto property = control->GetProperty(link.PropertyType);
                    // An action is found by its action type, as links match it.
                    const auto attribute = !property                           ? nullptr
                                           : link.ActionType != ActionType::None ? property->GetAction(link.ActionType)
                                                                                 : property->GetAttribute(link.AttributeType);
                    if (attribute) {
                        requests->TryToUnlinkPluginParamFromPropertyAttribute(*widget, control, *property, *attribute);
                    }
                });
            }
        }
    } catch (const std::exception& error) {
        AppLogger::PrintWarning(std::string("Unlinking the controls of an undone paste stopped: ") + error.what());
    }
}

engine::Subscription NetworkPluginCatalogService::BeginMarkingBatch()
{
    ++markingBatches_;
    return engine::Subscription([this] {
        if (--markingBatches_ == 0) {
            markingIndex_.reset();
        }
    });
}

void NetworkPluginCatalogService::MarkFromPlugin(const std::string& widgetUid, const std::string& controlUid, PropertyType propertyType,
                                                 AttributeType attributeType, ActionType actionType)
{
    const auto layout = activeLayout_ ? activeLayout_() : nullptr;
    if (!layout) {
        return;
    }
    std::shared_ptr<PVA::Core::Models::IWidget> widget;
    std::shared_ptr<PVA::Core::Models::ControlModel> control;
    if (markingBatches_ > 0) {
        if (!markingIndex_ || markingIndex_->Layout() != layout) {
            markingIndex_.emplace(layout);
        }
        widget = markingIndex_->Widget(widgetUid);
        control = widget && !controlUid.empty() ? markingIndex_->Control(*widget, controlUid) : nullptr;
    } else {
        // One link: a walk costs less than an index.
        const auto& widgets = layout->Children();
        const auto found = std::find_if(widgets.begin(), widgets.end(), [&](const auto& each) { return each && each->Uid() == widgetUid; });
        widget = found == widgets.end() ? nullptr : *found;
        control = widget && !controlUid.empty() ? std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(widget->FindChildByUID(controlUid))
                                                : nullptr;
    }
    if (!widget) {
        return;
    }
    std::vector<std::shared_ptr<PVA::Core::Models::IProperty>> properties;
    if (controlUid.empty()) {
        properties = widget->Properties();
    } else if (control) {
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
