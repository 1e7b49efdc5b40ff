#pragma once

#include "foundation/controllers/Singleton.h"
#include "toolkit/theme/ThemeRules.h"
#include "toolkit/theme/WidgetEditorDropdownMenuSettingsInstaller.h"

#include <optional>
#include <vector>

namespace PVA::GUI {

#define PVA_WIDGET_EDITOR_DROPDOWN_MENU_UI_SETTINGS_GETTERS(GET, STATE)                                                \
    GET(std::optional<ThemeTemplate>, GetMenuItemTemplate,                                                             \
        Item().MenuItemPrefab.IsSet() ? std::optional(Item().MenuItemPrefab) : std::nullopt)                           \
    GET(engine::RectOffset, GetMenuPanelPadding, R::Margin(_panel.Padding))                                            \
    GET(engine::RectOffset, GetMenuPaneAbsolutePosition, R::Margin(_panel.AbsolutePosition))                           \
    GET(engine::Color, GetMenuPanelColor, _panel.Color)                                                                \
    GET(float, GetMenuPanelRoundedCornerMultiplier, R::Px(_panel.RoundedCornerRadiusMultiplierInBaseFour))            \
    GET(float, GetDelimiterHeight, R::Ceil(Item().DelimiterHeightPx))                                                  \
    GET(float, GetMenuItemIconWidth, R::Px(Item().IconWidth))                                                          \
    GET(float, GetMenuItemLabelLeftMargin, R::Px(Item().LabelMarginLeft))                                              \
    GET(float, GetMenuItemLabelRightMargin, R::Px(Item().LabelMarginRight))                                            \
    GET(float, GetMenuItemLetterSpacing, R::Px(Item().LabelLetterSpacing))                                             \
    GET(std::int32_t, GetMenuItemFontSize, R::Font(Item().LabelFontSize))                                              \
    GET(ThemeFont, GetMenuItemFont, Item().LabelFont)                                                                  \
    STATE(engine::Color, GetMenuItemLabelColor, R::LabelColor(Item().LabelSettings, state))                            \
    GET(engine::Color, GetMenuItemDelimiterColor, Item().DelimiterColor)

// The theme accessor of the widget menu in editor mode. `presetEditor` tells whether the preset
// editor is on: its rows replace the widget editor's.
class WidgetEditorDropdownMenuUiSettings : public Core::Controllers::Singleton<WidgetEditorDropdownMenuUiSettings> {
public:
    using Installer = WidgetEditorDropdownMenuSettingsInstaller;
    using R = ThemeRules;

    // The records must outlive this object.
    WidgetEditorDropdownMenuUiSettings(const Installer::DropdownPanelSetting& dropdownPanelSettings,
                                       const Installer::DropdownMenuItems& dropdownItemsSettings)
        : _panel(dropdownPanelSettings), _items(dropdownItemsSettings)
    {
    }

    PVA_WIDGET_EDITOR_DROPDOWN_MENU_UI_SETTINGS_GETTERS(PVA_THEME_GETTER, PVA_THEME_STATE_GETTER)

    const std::vector<Installer::DropdownMenuItem>& GetMenuItemSettings(bool presetEditor) const
    {
        return presetEditor ? _items.PresetItems : _items.EditorItems;
    }
    float GetMenuItemHeight(UiMenuItemType type) const
    {
        return R::RowHeight(type, Item().ItemHeightPx, Item().DelimiterHeightPx);
    }
    // The panel's width, and its rows (delimiters rounded up before scaling) plus its paddings.
    Core::Models::GSize GetMenuPanelSize(bool presetEditor) const;

private:
    const Installer::DropdownMenuItemSettings& Item() const { return _items.OverallSettings; }

    const Installer::DropdownPanelSetting& _panel;
    const Installer::DropdownMenuItems& _items;
};

} // namespace PVA::GUI
