/*
 * Links a freshly read plugin catalog into a tree and then merges parameter answers into it.
 * Initialize filters the plugins, indexes them by uid and connects categories, filters, services
 * and events; UpdatePlugin refuses to work before that, since it relies on those indexes and
 * events. The menu queries read the parents and member lists that linking set up. The index maps
 * hold positions in the parameter lists, so those lists may only grow or have slots replaced,
 * never be reordered or shortened on their own.
 */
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

// Puts the parameter in place of the list's one with its key, else at the end.
void ReplaceOrAppend(std::unordered_map<std::string, std::size_t>& index, const std::string& key, NetworkPluginCatalogModel::ParamVector& list,
                     const std::shared_ptr<NetworkPluginParamsModel>& param)
{
    // One try_emplace both looks up and reserves. With two entries in the list, a new key is given
    // position 2 and push_back fills that slot; if the key comes again, position 2 is overwritten
    // and the order stays.
    const auto [at, added] = index.try_emplace(key, list.size());
    if (added) {
        list.push_back(param);
    } else {
        list[at->second] = param;
    }
}

template <class Map, class List, class Key>
void IndexFirst(Map& index, const List& list, Key key)
{
    for (const auto& each : list) {
        // emplace does nothing for a key already present, so the first object with a uid wins and
        // later duplicates are not indexed.
        index.emplace(key(*each), each);
    }
}

} // namespace

bool NetworkPluginCatalogModel::Initialize()
{
    // Returns before anything is cleared, so a failed call changes no state.
    if (!Plugin || !Category) {
        return false;
    }
    // The parameter list and its index must be emptied together, or old positions would point into
    // the new list. The categories' own lists are not cleared but appended to below, so this
    // expects categories that have not been linked before.
    PluginParams.clear();
    paramIndex_.clear();
    pluginParamIndex_.clear();
    keptPlugins_.clear();
    pluginsByUid_.clear();
    // A plugin without a direction is dropped here and is then unknown to lookups, categories,
    // filters and the menu.
    std::copy_if(Plugin->begin(), Plugin->end(), std::back_inserter(keptPlugins_),
                 [](const auto& plugin) { return plugin && plugin->PluginDirection() != PluginParamDirection::None; });
    IndexFirst(pluginsByUid_, keptPlugins_, [](const auto& plugin) { return plugin.PluginUID; });
    // Where each uid's kept plugins sit, so a category's plugins are found from its members.
    std::unordered_map<std::string, std::vector<std::size_t>> positions;
    for (std::size_t at = 0; at < keptPlugins_.size(); ++at) {
        positions[keptPlugins_[at]->PluginUID].push_back(at);
    }

    std::unordered_map<std::string, std::shared_ptr<NetworkPluginCategoryModel>> categories;
    IndexFirst(categories, *Category, [](const auto& category) { return category.PluginCategoryUID; });
    // Parents are set before any menu query because a category's entity type depends on having
    // one. A parent uid that matches nothing leaves the category at the top level.
    for (const auto& category : *Category) {
        if (category->PluginCategoryParentUID.empty()) {
            continue;
        }
        if (const auto parent = categories.find(category->PluginCategoryParentUID); parent != categories.end()) {
            category->SetParent(parent->second);
            parent->second->SubCategories.push_back(category);
        }
    }

    // The map has no stable order, so the uids are also kept in order of first appearance. That
    // order decides a plugin's parent when several categories list it: the last one processed
    // wins, though the plugin stays in the lists of all of them.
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
        // In catalog order, each kept plugin once.
        std::vector<std::size_t> at;
        for (const auto& named : members[uid]) {
            if (const auto found = positions.find(named); found != positions.end()) {
                at.insert(at.end(), found->second.begin(), found->second.end());
            }
        }
        // The member set is unordered, so sorting restores catalog order: positions {1} for one
        // uid and {0, 3} for another become 0, 1, 3. The set also drops repeated memberships, so
        // no position occurs twice.
        std::sort(at.begin(), at.end());
        for (const auto each : at) {
            category->second->Plugins.push_back(keptPlugins_[each]);
        }
        for (const auto& plugin : category->second->Plugins) {
            plugin->SetParent(category->second);
        }
    }

    for (const auto& filter : PluginParamFilter) {
        if (const auto plugin = pluginsByUid_.find(filter->PluginUID); !filter->PluginUID.empty() && plugin != pluginsByUid_.end()) {
            plugin->second->AddParamTypeFilter(filter->PluginParamValueType, filter->Direction());
        }
    }

    std::unordered_map<std::string, std::shared_ptr<NetworkServiceModel>> services;
    IndexFirst(services, Service, [](const auto& service) { return service.ServiceUID; });
    for (const auto& plugin : keptPlugins_) {
        const auto service = services.find(plugin->ServiceUID);
        plugin->Service = service == services.end() ? nullptr : service->second;
    }
    inputEvent_ = FindEvent("UI");
    outputEvent_ = FindEvent("OVC");
    isInitialized_ = true;
    return true;
}

bool NetworkPluginCatalogModel::UpdatePlugin(const NetworkPluginParamsModelWrapper& pluginInfo)
{
    if (!isInitialized_ || pluginInfo.PluginParam.empty()) {
        return false;
    }
    // The first parameter alone decides which plugin the whole answer belongs to.
    const auto plugin = FindPlugin(pluginInfo.PluginParam.front()->PluginUID);
    // Params stays without a value until a first answer for the plugin arrives, and must have one
    // before it is dereferenced below.
    if (plugin && !plugin->Params) {
        plugin->Params.emplace();
    }
    for (const auto& param : pluginInfo.PluginParam) {
        // The uids are joined with a character no uid holds.
        const auto key = param->PluginUID + '\n' + param->PluginParamUID;
        // The catalog-wide list is filled even when the plugin is unknown; the parameter then has
        // no parent, and the call still returns true.
        ReplaceOrAppend(paramIndex_, key, PluginParams, param);
        if (plugin) {
            ReplaceOrAppend(pluginParamIndex_, plugin->PluginUID + '\n' + key, *plugin->Params, param);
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
            // Sub-categories are skipped here and count only through their parent. The search goes
            // one level down, so a plugin nested deeper does not bring its top-level category in.
            if (category->GetNetworkPluginEntityType() != NetworkPluginEntityType::PluginCategory) {
                continue;
            }
            if (anyFits(category->Plugins)
                || std::any_of(category->SubCategories.begin(), category->SubCategories.end(), [&](const auto& sub) { return anyFits(sub->Plugins); })) {
                result.push_back(category);
            }
        }
    }
    // The predicate is not applied to plugins without a parent, so they are listed whatever types
    // were asked for.
    for (const auto& plugin : keptPlugins_) {
        if (!plugin->Parent()) {
            result.push_back(plugin);
        }
    }
    return result;
}

NetworkPluginCatalogModel::Entities NetworkPluginCatalogModel::GetCategories() const
{
    // Even with a predicate that accepts everything, a category with no plugins in it or its
    // direct sub-categories is left out, since any_of is false for an empty list.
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
    const auto found = pluginsByUid_.find(pluginUid);
    return found == pluginsByUid_.end() ? nullptr : found->second;
}

std::shared_ptr<NetworkPluginEventModel> NetworkPluginCatalogModel::EventFor(const NetworkPluginParamsModel& param) const
{
    // Every direction other than Input, including Both and None, gets the output event.
    return param.GetPluginParamDirection() == PluginParamDirection::Input ? inputEvent_ : outputEvent_;
}

std::shared_ptr<NetworkPluginEventModel> NetworkPluginCatalogModel::FindEvent(const char* code) const
{
    // The first event with the code is taken; without one the result is null, and parameters of
    // that direction get no event.
    const auto found = std::find_if(Event.begin(), Event.end(), [&](const auto& event) { return event->GatewayEventCode == code; });
    return found == Event.end() ? nullptr : *found;
}

} // namespace PVA::Network
