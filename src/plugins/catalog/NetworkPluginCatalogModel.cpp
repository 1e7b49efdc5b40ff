#include "plugins/catalog/NetworkPluginCatalogModel.h"

#include "plugins/catalog/NetworkPluginCategoryModel.h"
#include "plugins/catalog/NetworkPluginEventModel.h"
#include "plugins/catalog/NetworkPluginModel.h"
#include "plugins/catalog/NetworkPluginParamFilterModel.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"
#include "plugins/catalog/NetworkServiceModel.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace PVA::Network {

namespace {

// Puts the parameter in place of the list's one with its uid, else at the end.
void ReplaceOrAppend(NetworkPluginCatalogModel::ParamVector& list, const std::shared_ptr<NetworkPluginParamsModel>& param)
{
    const auto same = std::find_if(list.begin(), list.end(), [&](const auto& each) {
        return each->PluginUID == param->PluginUID && each->PluginParamUID == param->PluginParamUID;
    });
    if (same == list.end()) {
        list.push_back(param);
    } else {
        *same = param;
    }
}

template <class Map, class List, class Key>
void IndexFirst(Map& index, const List& list, Key key)
{
    for (const auto& each : list) {
        index.emplace(key(*each), each);
    }
}

} // namespace

bool NetworkPluginCatalogModel::Initialize()
{
    if (!Plugin || !Category) {
        return false;
    }
    PluginParams.clear();
    paramIndex_.clear();
    keptPlugins_.clear();
    std::copy_if(Plugin->begin(), Plugin->end(), std::back_inserter(keptPlugins_),
                 [](const auto& plugin) { return plugin && plugin->PluginDirection() != PluginParamDirection::None; });

    std::unordered_map<std::string, std::shared_ptr<NetworkPluginCategoryModel>> categories;
    IndexFirst(categories, *Category, [](const auto& category) { return category.PluginCategoryUID; });
    for (const auto& category : *Category) {
        if (category->PluginCategoryParentUID.empty()) {
            continue;
        }
        if (const auto parent = categories.find(category->PluginCategoryParentUID); parent != categories.end()) {
            category->SetParent(parent->second);
            parent->second->SubCategories.push_back(category);
        }
    }

    std::vector<std::string> order;
    std::unordered_map<std::string, std::unordered_set<std::string>> members;
    for (const auto& membership : PluginCategory) {
        auto [entry, added] = members.try_emplace(membership.PluginCategoryUID);
        if (added) {
            order.push_back(membership.PluginCategoryUID);
        }
        entry->second.insert(membership.PluginUID);
    }
    for (const auto& uid : order) {
        const auto category = categories.find(uid);
        if (uid.empty() || category == categories.end()) {
            continue;
        }
        const auto& named = members[uid];
        for (const auto& plugin : keptPlugins_) {
            if (named.count(plugin->PluginUID) != 0) {
                category->second->Plugins.push_back(plugin);
            }
        }
        for (const auto& plugin : category->second->Plugins) {
            plugin->SetParent(category->second);
        }
    }

    std::unordered_map<std::string, std::shared_ptr<NetworkPluginModel>> plugins;
    IndexFirst(plugins, keptPlugins_, [](const auto& plugin) { return plugin.PluginUID; });
    for (const auto& filter : PluginParamFilter) {
        if (const auto plugin = plugins.find(filter->PluginUID); !filter->PluginUID.empty() && plugin != plugins.end()) {
            plugin->second->AddParamTypeFilter(filter->PluginParamValueType, filter->Direction());
        }
    }

    std::unordered_map<std::string, std::shared_ptr<NetworkServiceModel>> services;
    IndexFirst(services, Service, [](const auto& service) { return service.ServiceUID; });
    for (const auto& plugin : keptPlugins_) {
        const auto service = services.find(plugin->ServiceUID);
        plugin->Service = service == services.end() ? nullptr : service->second;
    }
    isInitialized_ = true;
    return true;
}

bool NetworkPluginCatalogModel::UpdatePlugin(const NetworkPluginParamsModelWrapper& pluginInfo)
{
    if (!isInitialized_ || pluginInfo.PluginParam.empty()) {
        return false;
    }
    const auto plugin = FindPlugin(pluginInfo.PluginParam.front()->PluginUID);
    if (plugin && !plugin->Params) {
        plugin->Params.emplace();
    }
    for (const auto& param : pluginInfo.PluginParam) {
        // The uids are joined with a character no uid holds.
        const auto [at, added] = paramIndex_.try_emplace(param->PluginUID + '\n' + param->PluginParamUID, PluginParams.size());
        if (added) {
            PluginParams.push_back(param);
        } else {
            PluginParams[at->second] = param;
        }
        if (plugin) {
            ReplaceOrAppend(*plugin->Params, param);
        }
        param->SetParent(plugin);
        param->Event = EventFor(*param);
    }
    return true;
}

NetworkPluginCatalogModel::Entities NetworkPluginCatalogModel::TopLevel(const std::function<bool(const NetworkPluginModel&)>& fits) const
{
    Entities result;
    const auto anyFits = [&](const auto& plugins) {
        return std::any_of(plugins.begin(), plugins.end(), [&](const auto& plugin) { return fits(*plugin); });
    };
    if (Category) {
        for (const auto& category : *Category) {
            if (category->GetNetworkPluginEntityType() != NetworkPluginEntityType::PluginCategory) {
                continue;
            }
            if (anyFits(category->Plugins)
                || std::any_of(category->SubCategories.begin(), category->SubCategories.end(), [&](const auto& sub) { return anyFits(sub->Plugins); })) {
                result.push_back(category);
            }
        }
    }
    for (const auto& plugin : keptPlugins_) {
        if (!plugin->Parent()) {
            result.push_back(plugin);
        }
    }
    return result;
}

NetworkPluginCatalogModel::Entities NetworkPluginCatalogModel::GetCategories() const
{
    return TopLevel([](const NetworkPluginModel&) { return true; });
}

NetworkPluginCatalogModel::Entities NetworkPluginCatalogModel::GetCategories(const std::vector<std::string>& types, bool isArray,
                                                                             PluginParamDirection direction) const
{
    return TopLevel([&](const NetworkPluginModel& plugin) { return plugin.IsValid(types, isArray, direction); });
}

bool NetworkPluginCatalogModel::IsPluginExist(const std::string& pluginUid) const { return FindPlugin(pluginUid) != nullptr; }

std::shared_ptr<NetworkPluginModel> NetworkPluginCatalogModel::FindPlugin(const std::string& pluginUid) const
{
    const auto found = std::find_if(keptPlugins_.begin(), keptPlugins_.end(), [&](const auto& plugin) { return plugin->PluginUID == pluginUid; });
    return found == keptPlugins_.end() ? nullptr : *found;
}

std::shared_ptr<NetworkPluginEventModel> NetworkPluginCatalogModel::EventFor(const NetworkPluginParamsModel& param) const
{
    const char* code = param.GetPluginParamDirection() == PluginParamDirection::Input ? "UI" : "OVC";
    const auto found = std::find_if(Event.begin(), Event.end(), [&](const auto& event) { return event->GatewayEventCode == code; });
    return found == Event.end() ? nullptr : *found;
}

} // namespace PVA::Network
