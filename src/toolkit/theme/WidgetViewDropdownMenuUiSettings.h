#pragma once

#include "foundation/controllers/Singleton.h"
#include "toolkit/theme/GlobalUiSettings.h"
#include "toolkit/theme/ThemeRules.h"
#include "toolkit/theme/WidgetViewDropdownMenuSettingInstaller.h"

#include <optional>
#include <vector>

namespace PVA::GUI {

#define PVA_WIDGET_VIEW_DROPDOWN_MENU_UI_SETTINGS_GETTERS(GET, STATE)                                                  \
    GET(std::optional<ThemeTemplate>, GetMenuItemTemplate,                                                             \
        _items.OverallSettings.MenuItemPrefab.IsSet() ? std::optional(_items.OverallSettings.MenuItemPrefab)           \
                                                      : std::nullopt)                                                  \
    GET(float, GetDropdownMenuPaddingTop, R::Px(_panel.PaddingTop))                                                    \
    GET(float, GetDropdownMenuPaddingBottom, R::Px(_panel.PaddingBottom))                                              \
    GET(engine::RectOffset, GetDropdownMenuPosition, R::Margin(_panel.AbsolutePosition))                               \
    GET(Core::Models::GSize, GetDropdownMenuGridCellSize, R::Size(_panel.WidthPx, Item().HeightPx))                    \
    GET(engine::Color, GetDropdownMenuColor, _panel.Color)                                                             \
    GET(float, GetDropdownMenuRoundedCornerMultiplier, R::Px(_panel.RoundedCornerRadiusMultiplierInBaseFour))         \
    GET(engine::Color, GetShadowColor, Global().GetShadowColor())                                                      \
    GET(ShadowOverlapSetting, GetDropdownShadowOverlap, Global().GetShadowOverlap())                                   \
    GET(float, GetMenuItemIconLeftMargin, R::Px(Item().ContentSpacing))                                                \
    GET(float, GetMenuItemIconWidth, R::Px(Item().IconWidthPx))                                                        \
    GET(ThemeFont, GetMenuItemFont, Item().LabelFont)                                                                  \
    GET(std::int32_t, GetMenuItemFontSize, R::Font(Item().FontSize))                                                   \
    GET(float, GetMenuItemLetterSpacing, R::Px(Item().LabelLetterSpacing))                                             \
    GET(float, GetMenuItemLabelMargin, R::Px(2 * Item().ContentSpacing + Item().IconWidthPx))                          \
    STATE(engine::Color, GetMenuItemFontColor, FontColor(state))                                                       \
    STATE(engine::Color, GetMenuItemOverlayColor, R::GlobalColor(UiComponentType::Overlay, state))

// The theme accessor of the widget menu in view mode.
class WidgetViewDropdownMenuUiSettings : public Core::Controllers::Singleton<WidgetViewDropdownMenuUiSettings> {
public:
    using Installer = WidgetViewDropdownMenuSettingInstaller;
    using R = ThemeRules;

    // The records must outlive this object.
    WidgetViewDropdownMenuUiSettings(const Installer::DropdownPanelSetting& panelSettings,
                                     const Installer::DropdownMenuItems& menuItemsSettings)
        : _panel(panelSettings), _items(menuItemsSettings)
    {
    }

    PVA_WIDGET_VIEW_DROPDOWN_MENU_UI_SETTINGS_GETTERS(PVA_THEME_GETTER, PVA_THEME_STATE_GETTER)

    const std::vector<Installer::DropdownMenuItem>& GetMenuItemSettings() const { return _items.Items; }
    // A delimiter row is its line rounded up; every other row the authored height.
    float GetMenuItemHeight(UiMenuItemType type) const
    {
        return R::RowHeight(type, Item().HeightPx, Item().DelimiterHeightPx);
    }
    // The panel's width, and its paddings plus the rows of these kinds.
    Core::Models::GSize GetDropdownMenuSize(const std::vector<UiMenuItemType>& rows) const;

private:
    // A row's text keeps the authored Enabled colour unless the row is disabled.
    engine::Color FontColor(InteractableComponentStateType state) const;
    const Installer::DropdownMenuItemSettings& Item() const { return _items.OverallSettings; }
    static const GlobalUiSettings& Global() { return *GlobalUiSettings::Instance(); }

    const Installer::DropdownPanelSetting& _panel;
    const Installer::DropdownMenuItems& _items;
};

} // namespace PVA::GUI
