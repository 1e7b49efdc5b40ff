#include "toolkit/theme/PluginCatalogMenuUiSettings.h"

namespace PVA::GUI {

float PluginCatalogMenuUiSettings::GetMenuItemInfoIconMarginRight(Kind type) const
{
    switch (type) {
    case Kind::Plugin: return R::Px(_itemSettings.PluginSetting.InfoIconMarginRight);
    case Kind::PluginParams: return R::Px(_itemSettings.ParameterSetting.InfoIconMarginRight);
    default: return 0.0f;
    }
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
    const bool active = modelState == InteractableComponentStateType::Active;
    switch (type) {
    case Kind::Plugin: {
        const auto& item = _itemSettings.PluginSetting;
        return active ? item.ActiveInfoIcon : item.DefaultInfoIcon;
    }
    case Kind::PluginParams: {
        const auto& item = _itemSettings.ParameterSetting;
        return active ? item.ActiveInfoIcon : item.DefaultInfoIcon;
    }
    default: return std::nullopt;
    }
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

} // namespace PVA::GUI
