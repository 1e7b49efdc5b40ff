#include "toolkit/theme/PluginCatalogMenuUiSettings.h"

#include "network/NetworkDependencyManager.h"
#include "network/PluginCatalogRequests.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "plugins/catalog/NetworkPluginCategoryModel.h"
#include "plugins/catalog/NetworkPluginModel.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"

#include <stdexcept>

namespace PVA::GUI {

const PluginCatalogMenuSettingsInstaller::PluginMenuItemSettings* PluginCatalogMenuUiSettings::WithInfo(Kind type) const
{
    switch (type) {
    case Kind::Plugin: return &_itemSettings.PluginSetting;
    case Kind::PluginParams: return &_itemSettings.ParameterSetting;
    default: return nullptr;
    }
}

float PluginCatalogMenuUiSettings::GetMenuItemInfoIconMarginRight(Kind type) const
{
    const auto* item = WithInfo(type);
    return item ? R::Px(item->InfoIconMarginRight) : 0.0f;
}

float PluginCatalogMenuUiSettings::GetMenuItemForwardIconMarginRight(Kind type) const
{
    switch (type) {
    case Kind::Plugin: return R::Px(_itemSettings.PluginSetting.ForwardIconMarginRight);
    case Kind::PluginCategory:
    case Kind::PluginSubCategory: return R::Px(_itemSettings.CategorySetting.ForwardIconMarginRight);
    default: return 0.0f;
    }
}

float PluginCatalogMenuUiSettings::GetMenuItemLabelHeight(Kind type) const
{
    switch (type) {
    case Kind::Plugin:
    case Kind::PluginParams: return R::Px(_itemSettings.PluginSetting.LabelHeightPx);
    case Kind::PluginCategory:
    case Kind::PluginSubCategory: return R::Px(_itemSettings.CategorySetting.LabelHeightPx);
    default: return 0.0f;
    }
}

std::optional<ThemeSprite> PluginCatalogMenuUiSettings::GetMenuItemInfoIcon(Kind type,
                                                                            InteractableComponentStateType modelState) const
{
    const auto* item = WithInfo(type);
    if (!item) {
        return std::nullopt;
    }
    return modelState == InteractableComponentStateType::Active ? item->ActiveInfoIcon : item->DefaultInfoIcon;
}

float PluginCatalogMenuUiSettings::GetMenuItemsCombinedHeight(const std::vector<Kind>& kinds) const
{
    float height = 0.0f;
    for (const Kind kind : kinds) {
        height += GetMenuItemHeight(kind) + GetMenuItemDelimiterHeight(kind);
    }
    return height;
}

std::optional<ThemeSprite> PluginCatalogMenuUiSettings::GetMenuItemIcon(
    Kind type, std::optional<Network::PluginParamDirection> direction) const
{
    switch (type) {
    case Kind::PluginCategory:
    case Kind::PluginSubCategory: return _itemSettings.CategorySetting.CategoryIcon;
    case Kind::PluginParams: {
        if (!direction) {
            return std::nullopt;
        }
        const auto& item = _itemSettings.ParameterSetting;
        return *direction == Network::PluginParamDirection::Input ? item.DirectionInputIcon : item.DirectionOutputIcon;
    }
    default: return std::nullopt;
    }
}

void PluginCatalogMenuUiSettings::GetMenuItemSettings(std::shared_ptr<Network::INetworkPluginEntity> entity,
                                                      EntitiesCallback callback)
{
    using Network::NetworkDependencyType;
    const auto* catalog = Network::NetworkPluginCatalogService::Instance();
    if (catalog && catalog->IsCatalogUpToDate() &&
        Network::NetworkDependencyManager::IsDependencyLoaded(NetworkDependencyType::PluginData)) {
        GetMenuItemSettingsSync(entity, std::move(callback));
        return;
    }
    // The queue may outlive this accessor: the level is built by whichever one is current then.
    Network::NetworkDependencyManager::ScheduleDependency(
        NetworkDependencyType::PluginData, [entity = std::move(entity), callback = std::move(callback)]() mutable {
            if (auto* current = Instance()) {
                current->GetMenuItemSettingsSync(entity, std::move(callback));
            }
        });
    if (auto* requests = Network::PluginCatalogRequests::Instance()) {
        requests->RequestPluginCatalog(nullptr, NetworkDependencyType::PluginData);
    }
}

void PluginCatalogMenuUiSettings::GetMenuItemSettingsSync(const std::shared_ptr<Network::INetworkPluginEntity>& entity,
                                                          EntitiesCallback callback)
{
    using Type = Network::NetworkPluginEntityType;
    auto* catalog = Network::NetworkPluginCatalogService::Instance();
    const Type type = entity ? entity->GetNetworkPluginEntityType() : Type::None;
    if (type == Type::Plugin) {
        const auto* plugin = entity->GetConcrete<Network::NetworkPluginModel>();
        if (!plugin) {
            throw std::invalid_argument("GetMenuItemSettingsSync -> selectedEntity?.GetConcrete<NetworkPluginModel>() is null!");
        }
        if (!catalog) {
            callback(std::nullopt);
            return;
        }
        const std::uint64_t id = _nextWait++;
        _parameterWaits[id] = catalog->PluginParamsUpdated.Subscribe(
            [this, id, uid = plugin->PluginUID, callback = std::move(callback)](const Network::NetworkPluginParamsModelWrapper& update) {
                if (update.PluginParam.empty() || !update.PluginParam.front() || update.PluginParam.front()->PluginUID != uid) {
                    return;
                }
                Entities parameters(update.PluginParam.begin(), update.PluginParam.end());
                // Ended before delivering: the callback may ask for the next level at once.
                const auto done = std::move(callback);
                _parameterWaits.erase(id);
                done(std::move(parameters));
            });
        catalog->RequestPluginParameter(*plugin);
        return;
    }
    if (type == Type::PluginCategory || type == Type::PluginSubCategory) {
        Entities children;
        if (const auto* category = entity->GetConcrete<Network::NetworkPluginCategoryModel>()) {
            for (const auto& sub : category->GetSubCategories()) {
                children.push_back(sub);
            }
            for (const auto& plugin : category->GetPlugins()) {
                children.push_back(plugin);
            }
        }
        callback(std::move(children));
        return;
    }
    callback(catalog ? catalog->GetCategories() : std::nullopt);
}

std::vector<std::shared_ptr<Network::NetworkPluginModel>> PluginCatalogMenuUiSettings::GetPluginsFromSearch(
    const std::string& filter) const
{
    const auto* catalog = Network::NetworkPluginCatalogService::Instance();
    return catalog ? catalog->GetPluginsByNameFilter(filter) : std::vector<std::shared_ptr<Network::NetworkPluginModel>>{};
}

engine::Task<bool> PluginCatalogMenuUiSettings::WaitForDependencies()
{
    return Network::NetworkDependencyManager::WaitForDependency(Network::NetworkDependencyType::PluginData);
}

} // namespace PVA::GUI
