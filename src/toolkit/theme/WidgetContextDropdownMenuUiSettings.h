#pragma once

#include "foundation/controllers/Singleton.h"
#include "toolkit/theme/GlobalUiSettings.h"
#include "toolkit/theme/MenuThemeEnums.h"
#include "toolkit/theme/ThemeRules.h"
#include "toolkit/theme/WidgetContextDropdownMenuSettingsInstaller.h"

#include <optional>
#include <string>
#include <vector>

namespace PVA::GUI {

#define PVA_WIDGET_CONTEXT_DROPDOWN_MENU_UI_SETTINGS_GETTERS(GET, STATE)                                               \
    GET(std::optional<ThemeTemplate>, GetDropdownItemTemplate,                                                         \
        Item().MenuItemPrefab.IsSet() ? std::optional(Item().MenuItemPrefab) : std::nullopt)                           \
    GET(std::int32_t, GetDropdownItemFontSize, R::Font(Item().LabelFontSize))                                          \
    GET(float, GetDropdownItemFontLetterSpacing, Item().LabelLetterSpacing)                                            \
    GET(ThemeFont, GetDropdownItemFont, Item().LabelFont)                                                              \
    GET(engine::Vector2, GetDropdownItemIconPosition, engine::Vector2(R::Px(Item().ComponentSpacing), 0))              \
    GET(float, GetDropdownItemIconWidth, R::Px(Item().IconWidth))                                                      \
    GET(float, GetDropdownItemLabelLeftMargin, R::Px(Item().IconWidth) + 2 * R::Px(Item().ComponentSpacing))           \
    GET(float, GetDropdownItemLabelRightMargin, R::Px(Item().ComponentSpacing))                                        \
    STATE(engine::Color, GetDropdownItemIconColor, R::GlobalColor(UiComponentType::Icon, state))                       \
    STATE(engine::Color, GetDropdownItemLabelColor, R::LabelColor(Item().LabelSettings, state))                        \
    STATE(engine::Color, GetDropdownItemOverlayColor, R::GlobalColor(UiComponentType::Overlay, state))                 \
    GET(engine::Color, GetDropdownDelimiterOverlayColor, Item().DelimiterColor)                                        \
    GET(engine::RectOffset, GetDropdownPadding, R::Margin(0, 0, _dropdown.PaddingTop, _dropdown.PaddingBottom))        \
    GET(engine::Color, GetDropdownColor, _dropdown.Color)                                                              \
    GET(float, GetRoundedCornerMultiplier, R::Px(_dropdown.RoundedCornerRadiusMultiplierInBaseFour))                  \
    GET(engine::Color, GetShadowColor, GlobalUiSettings::Instance()->GetShadowColor())                                 \
    GET(ShadowOverlapSetting, GetShadowOverlap, GlobalUiSettings::Instance()->GetShadowOverlap())                      \
    GET(engine::Color, GetScrollHandleColor, GlobalUiSettings::Instance()->GetScrollHandleColor())

// The theme accessor of a control's context menu, in the editor and in view mode.
class WidgetContextDropdownMenuUiSettings : public Core::Controllers::Singleton<WidgetContextDropdownMenuUiSettings> {
public:
    using Installer = WidgetContextDropdownMenuSettingsInstaller;
    using R = ThemeRules;
    using Mode = WidgetContextDropdownMode;

    // The records must outlive this object.
    WidgetContextDropdownMenuUiSettings(const Installer::DropdownMenuSetting& dropdownSettings,
                                        const Installer::DropdownMenuItems& dropdownItemsSettings)
        : _dropdown(dropdownSettings), _items(dropdownItemsSettings)
    {
    }

    PVA_WIDGET_CONTEXT_DROPDOWN_MENU_UI_SETTINGS_GETTERS(PVA_THEME_GETTER, PVA_THEME_STATE_GETTER)

    // The panel's width and the row's height: 0 for a row type it does not know.
    Core::Models::GSize GetDropdownItemSize(DropdownMenuItemType type) const;
    std::optional<std::string> GetDropdownItemText(EditorControlContextOptionType contextType, Mode mode) const;
    std::optional<ThemeSprite> GetDropdownItemIcon(EditorControlContextOptionType contextType, Mode mode) const;
    // The mode's authored rows; empty for a mode it does not know.
    std::vector<Installer::DropdownMenuItem> GetDropdownItemSettings(Mode mode) const;
    // The panel for n rows and k delimiters.
    Core::Models::GSize GetDropdownSize(int itemCount, int delimiterCount) const;
    // The panel for the mode's authored rows.
    Core::Models::GSize GetDropdownSize(Mode mode) const;

private:
    const Installer::DropdownMenuItemSettings& Item() const { return _items.OverallSettings; }
    const std::vector<Installer::DropdownMenuItem>* Rows(Mode mode) const;
    const Installer::DropdownMenuItem* Row(EditorControlContextOptionType contextType, Mode mode) const;
    // Authored rows sum in dp, their delimiters rounded up before scaling.
    Core::Models::GSize PanelSize(float rowsDp) const;

    const Installer::DropdownMenuSetting& _dropdown;
    const Installer::DropdownMenuItems& _items;
};

} // namespace PVA::GUI
