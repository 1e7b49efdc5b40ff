#pragma once

#include "foundation/controllers/Singleton.h"
#include "toolkit/theme/ThemeRules.h"
#include "toolkit/theme/WidgetPropertiesDropdownMenuSettingsInstaller.h"

#include <optional>
#include <string>
#include <vector>

namespace PVA::GUI {

#define PVA_WIDGET_PROPERTIES_DROPDOWN_MENU_UI_SETTINGS_GETTERS(GET, STATE)                                            \
    GET(std::optional<ThemeTemplate>, GetMenuItemTemplate,                                                             \
        Item().MenuItemPrefab.IsSet() ? std::optional(Item().MenuItemPrefab) : std::nullopt)                           \
    GET(engine::RectOffset, GetDropdownPanelMargin, R::Margin(_panel.Margin))                                          \
    GET(engine::RectOffset, GetDropdownPadding, R::Margin(_panel.Padding))                                             \
    GET(float, GetDropdownPanelHeight, DropdownPanelHeight())                                                          \
    GET(engine::Color, GetDropdownMenuColor, _panel.Color)                                                             \
    GET(float, GetDelimiterHeight, R::Ceil(Item().DelimiterHeightPx))                                                  \
    GET(float, GetMenuItemIconWidth, R::Px(Item().IconWidth))                                                          \
    GET(float, GetMenuItemLabelLeftMargin, R::Px(Item().LabelMarginLeft))                                              \
    GET(float, GetMenuItemLabelRightMargin, R::Px(Item().LabelMarginRight))                                            \
    GET(float, GetMenuItemLetterSpacing, R::Px(Item().LabelLetterSpacing))                                             \
    GET(std::int32_t, GetMenuItemFontSize, R::Font(Item().LabelFontSize))                                              \
    GET(ThemeFont, GetMenuItemFont, Item().LabelFont)                                                                  \
    STATE(engine::Color, GetMenuItemLabelColor, R::LabelColor(Item().LabelSettings, state))                            \
    GET(engine::Color, GetMenuItemDelimiterColor, Item().DelimiterColor)                                               \
    GET(engine::Color, GetMenuItemColor, Item().Color)                                                                 \
    GET(engine::Color, GetMenuItemOptionPanelColor, _options.OptionPanelSettings.Color)                                \
    GET(float, GetMenuItemOptionRadioWidth, R::Px(Boolean().RadioWidth))                                               \
    GET(float, GetMenuItemOptionRadioMarginLeft, R::Px(Boolean().RadioMarginLeft))                                     \
    GET(ThemeFont, GetMenuItemOptionSortingNumFont, Numeric().NumericLabelFont)                                        \
    GET(std::int32_t, GetMenuItemOptionSortingNumFontSize, R::Font(Numeric().NumericLabelFontSize))                    \
    GET(float, GetMenuItemOptionSortingNumLetterSpacing, R::Px(Numeric().NumericLabelLetterSpacing))                   \
    STATE(engine::Color, GetMenuItemOptionSortingNumFontColor, R::LabelColor(Numeric().NumericLabelSettings, state))   \
    GET(float, GetMenuItemOptionOrderPanelWidth, R::Px(Numeric().OrderButtonsPanelWidthPx))                            \
    GET(float, GetMenuItemOptionOrderPanelMarginRight, R::Px(Numeric().OrderButtonsPanelMarginRightPx))                \
    GET(float, GetMenuItemOptionOrderButtonWidth, R::Px(Numeric().ButtonsPanelWidth))                                  \
    GET(float, GetMenuItemOptionOrderButtonIconWidth, R::Px(Numeric().ButtonsIconWidth))                               \
    GET(float, GetMenuItemOptionOrderLeftButtonRightMargin, R::Px(Numeric().LeftButtonMarginRight))                    \
    GET(float, GetMenuItemOptionOrderRightButtonRightMargin, R::Px(Numeric().RightButtonMarginRight))                  \
    GET(float, GetMenuItemOptionOrderLeftButtonIconMargin, R::Px(Numeric().LeftButtonIconMarginRight))                 \
    GET(float, GetMenuItemOptionOrderRightButtonIconMargin, R::Px(Numeric().RightButtonIconMarginRight))               \
    GET(ThemeSprite, GetMenuItemOptionOrderLeftButtonIcon, Numeric().LeftButtonIcon)                                   \
    GET(ThemeSprite, GetMenuItemOptionOrderRightButtonIcon, Numeric().RightButtonIcon)                                 \
    GET(float, GetMenuItemOptionOrderNumLabelWidth, R::Px(Numeric().NumericLabelWidth))                                \
    GET(float, GetMenuItemOptionOrderNumLabelMarginRight, R::Px(Numeric().NumericLabelMarginRight))

// The theme accessor of the widget properties menu and its option panels.
class WidgetPropertiesDropdownMenuUiSettings : public Core::Controllers::Singleton<WidgetPropertiesDropdownMenuUiSettings> {
public:
    using Installer = WidgetPropertiesDropdownMenuSettingsInstaller;
    using R = ThemeRules;
    using OptionType = PropertyAttributeOptionType;
    using SetOption = WidgetPropertyAttributeSetOption;

    // The records must outlive this object.
    WidgetPropertiesDropdownMenuUiSettings(const Installer::DropdownMenuItems& itemsSettings,
                                           const Installer::DropdownPanelSetting& panelSettings,
                                           const Installer::PropertyAttributeOptionSettings& optionSettings)
        : _items(itemsSettings), _panel(panelSettings), _options(optionSettings)
    {
    }

    PVA_WIDGET_PROPERTIES_DROPDOWN_MENU_UI_SETTINGS_GETTERS(PVA_THEME_GETTER, PVA_THEME_STATE_GETTER)

    const std::vector<Installer::DropdownMenuItem>& GetMenuItemSettings() const { return _items.Items; }
    float GetMenuItemHeight(UiMenuItemType type) const
    {
        return R::RowHeight(type, Item().ItemHeightPx, Item().DelimiterHeightPx);
    }

    // The option getters by option type; 0 (or the global colour) for a type they do not know.
    float GetMenuItemOptionPanelHeight(OptionType type) const;
    float GetMenuItemOptionHeight(OptionType type) const;
    // Boolean options stack in authored order.
    float GetMenuItemOptionPositionY(SetOption option, OptionType type) const;
    float GetMenuItemOptionLabelMarginLeft(OptionType type) const;
    float GetMenuItemOptionLabelMarginRight(OptionType type) const;
    ThemeFont GetMenuItemOptionFont(OptionType type) const;
    std::int32_t GetMenuItemOptionFontSize(OptionType type) const;
    float GetMenuItemOptionLetterSpacing(OptionType type) const;
    engine::Color GetMenuItemOptionFontColor(InteractableComponentStateType state, OptionType type) const;
    // The option's text, marked when it is the attribute's default value.
    std::string GetMenuItemOptionText(SetOption option, bool isDefault) const;

private:
    float DropdownPanelHeight() const;
    const Installer::DropdownMenuItemSettings& Item() const { return _items.OverallSettings; }
    const Installer::PropertyAttributeOptionBooleanItemSettings& Boolean() const { return _options.OptionBooleanItemSettings; }
    const Installer::PropertyAttributeOptionNumericItemSettings& Numeric() const { return _options.OptionNumericItemSettings; }

    const Installer::DropdownMenuItems& _items;
    const Installer::DropdownPanelSetting& _panel;
    const Installer::PropertyAttributeOptionSettings& _options;
};

} // namespace PVA::GUI
