#include "toolkit/theme/PluginCatalogMenuUiSettings.h"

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

} // namespace PVA::GUI
