#pragma once

#include "engine/loop/Task.h"
#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"
#include "model/enums/PluginParamDirection.h"
#include "toolkit/theme/PluginCatalogMenuSettingsInstaller.h"
#include "toolkit/theme/ThemeRules.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PVA::Network {
class INetworkPluginEntity;
class NetworkPluginModel;
} // namespace PVA::Network

namespace PVA::GUI {

#define PVA_PLUGIN_CATALOG_MENU_UI_SETTINGS_GETTERS(GET, STATE)                                                        \
    GET(engine::Color, GetMainPanelColor, _panelSettings.Color)                                                        \
    GET(engine::RectOffset, GetMainPanelMargin, R::Margin(_panelSettings.MenuMargin))                                  \
    GET(engine::RectOffset, GetMainPanelScrollMargin, R::Margin(_panelSettings.ScrollMargin))                          \
    GET(engine::RectOffset, GetMainPanelContentMargin, R::Margin(_panelSettings.ContentMargin))                        \
    GET(std::optional<ThemeTemplate>, GetMenuItemPrefab,                                                               \
        _itemSettings.Prefab.IsSet() ? std::optional(_itemSettings.Prefab) : std::nullopt)                            \
    GET(float, GetMenuItemDescriptionLineHeight, R::Px(Description().LineHeight))                                      \
    GET(float, GetMenuItemDescriptionMarginTop, R::Px(Description().LabelMarginTop))                                   \
    GET(float, GetMenuItemDescriptionPaddingBottom, R::Px(Description().LabelPaddingBottom))                           \
    STATE(engine::Color, GetMenuItemLabelDescriptionColor, R::LabelColor(Description().LabelSettings, state))

// The getters that read the kind record that `type` selects.
#define PVA_PLUGIN_CATALOG_MENU_UI_SETTINGS_KIND_GETTERS(KIND, KIND_STATE)                                             \
    KIND(float, GetMenuItemHeight, R::Px(item.HeightPx))                                                               \
    KIND(float, GetMenuItemDelimiterHeight, R::Ceil(item.DelimiterHeightPx))                                           \
    KIND(float, GetMenuItemIconWidth, R::Px(item.IconWidthPx))                                                         \
    KIND(float, GetMenuItemLabelLeftMargin, R::Px(item.LabelMarginLeft))                                               \
    KIND(float, GetMenuItemLabelRightMargin, R::Px(item.LabelMarginRight))                                             \
    KIND(std::int32_t, GetMenuItemFontSize, R::Font(item.LabelFontSize))                                               \
    KIND(ThemeFont, GetMenuItemFont, item.LabelFont)                                                                   \
    KIND(float, GetMenuItemLetterSpacing, R::Px(item.LabelLetterSpacing))                                              \
    KIND(engine::Color, GetMenuItemColor, item.Color)                                                                  \
    KIND_STATE(engine::Color, GetMenuItemLabelColor, R::LabelColor(item.LabelSettings, state))

#define PVA_PLUGIN_CATALOG_KIND_GETTER(Type, Name, ...)                                                                \
    Type Name(NetworkPluginEntityType type) const                                                                      \
    {                                                                                                                  \
        return WithKind(type, [&](const auto& item) -> Type { return __VA_ARGS__; });                                  \
    }
#define PVA_PLUGIN_CATALOG_KIND_STATE_GETTER(Type, Name, ...)                                                          \
    Type Name(NetworkPluginEntityType type, InteractableComponentStateType state) const                                \
    {                                                                                                                  \
        return WithKind(type, [&](const auto& item) -> Type { return __VA_ARGS__; });                                  \
    }

// The plugin catalog menu's theme accessor: its rows look different per entity kind.
class PluginCatalogMenuUiSettings : public Core::Controllers::Singleton<PluginCatalogMenuUiSettings> {
public:
    using Installer = PluginCatalogMenuSettingsInstaller;
    using R = ThemeRules;
    using Kind = NetworkPluginEntityType;

    // The records must outlive this object.
    PluginCatalogMenuUiSettings(const Installer::MenuPanelSettings& panelSettings,
                                const Installer::MenuItemsSettings& itemSettings)
        : _panelSettings(panelSettings), _itemSettings(itemSettings)
    {
    }

private:
    // Calls `read` with the record of the kind: plugin, parameter, or category for every other.
    template <class Read>
    auto WithKind(Kind type, Read read) const
    {
        switch (type) {
        case Kind::Plugin: return read(_itemSettings.PluginSetting);
        case Kind::PluginParams: return read(_itemSettings.ParameterSetting);
        default: return read(_itemSettings.CategorySetting);
        }
    }

public:
    PVA_PLUGIN_CATALOG_MENU_UI_SETTINGS_GETTERS(PVA_THEME_GETTER, PVA_THEME_STATE_GETTER)
    PVA_PLUGIN_CATALOG_MENU_UI_SETTINGS_KIND_GETTERS(PVA_PLUGIN_CATALOG_KIND_GETTER, PVA_PLUGIN_CATALOG_KIND_STATE_GETTER)

    // Plugin and parameter rows only; 0 for every other kind.
    float GetMenuItemInfoIconMarginRight(Kind type) const;
    // Plugin, category and sub-category rows only.
    float GetMenuItemForwardIconMarginRight(Kind type) const;
    // The plugin record's label height serves parameter rows too.
    float GetMenuItemLabelHeight(Kind type) const;
    std::optional<ThemeSprite> GetMenuItemInfoIcon(Kind type, InteractableComponentStateType modelState) const;
    engine::Color GetMenuItemInfoIconColor(Kind, InteractableComponentStateType state) const { return R::GlobalIconColor(state); }
    engine::Color GetMenuItemForwardIconColor(Kind, InteractableComponentStateType state) const { return R::GlobalIconColor(state); }
    std::int32_t GetMenuItemDescriptionFontSize(Kind) const { return R::Font(Description().LabelFontSize); }
    ThemeFont GetMenuItemDescriptionFont(Kind) const { return Description().LabelFont; }
    // The category icon for categories; for parameters the input or the output icon by the
    // parameter's direction, none when the entity is no parameter (no direction).
    std::optional<ThemeSprite> GetMenuItemIcon(Kind type, std::optional<Network::PluginParamDirection> direction) const;
    // The sum of each row's height and delimiter, for rows of these kinds in list order.
    float GetMenuItemsCombinedHeight(const std::vector<Kind>& kinds) const;

    using Entities = std::vector<std::shared_ptr<Network::INetworkPluginEntity>>;
    using EntitiesCallback = std::function<void(std::optional<Entities>)>;

    // The catalog level below `entity` (the top categories without one), waiting for the
    // desktop's catalog when it is not there or out of date.
    void GetMenuItemSettings(std::shared_ptr<Network::INetworkPluginEntity> entity, EntitiesCallback callback);
    // As above with the catalog at hand; a plugin's parameters still come from the desktop.
    // Throws std::invalid_argument for an entity of the plugin kind that is no plugin.
    void GetMenuItemSettingsSync(const std::shared_ptr<Network::INetworkPluginEntity>& entity, EntitiesCallback callback);
    std::vector<std::shared_ptr<Network::NetworkPluginModel>> GetPluginsFromSearch(const std::string& filter) const;
    // Ends once the catalog is loaded, or after the wait time-out.
    static engine::Task<bool> WaitForDependencies();

private:
    // The plugin or parameter record, the kinds whose rows carry an info button; null otherwise.
    const Installer::PluginMenuItemSettings* WithInfo(Kind type) const;
    const Installer::DescriptionLabelSettings& Description() const { return _itemSettings.DescriptionSettings; }

    const Installer::MenuPanelSettings& _panelSettings;
    const Installer::MenuItemsSettings& _itemSettings;
    // The parameter answers awaited, one per plugin asked for; each ends with its answer.
    std::map<std::uint64_t, engine::Subscription> _parameterWaits;
    std::uint64_t _nextWait = 0;
};

} // namespace PVA::GUI
