/*
 * Gives menus typed access to the dropdown's theme: sizes, fonts and colours through small
 * getters, and the rows of an entity through GetMenuItemSettings. Most getters are generated from
 * macro lists that pair a name with an expression over the stored records, and many of those pass
 * the raw value through ThemeRules. Some answers depend on a row's state, some on its role, and
 * the description colour on both. The object holds references and no values of its own, so the
 * installer that owns the records also owns this accessor.
 */
#pragma once

#include "foundation/controllers/Singleton.h"
#include "toolkit/theme/LayoutEntityInfoDropdownMenuSettingsInstaller.h"
#include "toolkit/theme/ThemeRules.h"

#include <memory>
#include <optional>
#include <vector>

namespace PVA::Core::Models {
// A declaration is enough here, since the entity appears only inside a shared_ptr in a signature.
class IEntityModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// Lists the getters as data: return type, name and the expression to return. The list is expanded
// inside the class, so its expressions can use _panel, _items and the alias R. GET entries take no
// argument, while STATE entries rely on the macro passed in to supply a parameter called state;
// renaming that parameter would break them. The template getter turns an unset prefab into an
// empty optional, so a caller tests the optional and not the template. The delimiter height goes
// through Ceil where the other single lengths go through Px, so the two must not be swapped when
// an entry is copied.
#define PVA_LAYOUT_ENTITY_INFO_DROPDOWN_MENU_UI_SETTINGS_GETTERS(GET, STATE)                                           \
    GET(std::optional<ThemeTemplate>, GetMenuItemTemplate,                                                             \
        _items.MenuItemPrefab.IsSet() ? std::optional(_items.MenuItemPrefab) : std::nullopt)                           \
    GET(engine::Color, GetDropdownPanelColor, _panel.Color)                                                            \
    GET(engine::RectOffset, GetDropdownPanelMargin, R::Margin(_panel.Margin))                                          \
    GET(engine::RectOffset, GetDropdownPadding, R::Margin(_panel.Padding))                                             \
    GET(float, GetDelimiterHeight, R::Ceil(_items.DelimiterHeightPx))                                                  \
    GET(float, GetMenuItemIconWidth, R::Px(_items.IconWidth))                                                          \
    GET(float, GetMenuItemLabelLeftMargin, R::Px(_items.LabelMarginLeft))                                              \
    GET(float, GetMenuItemLabelRightMargin, R::Px(_items.LabelMarginRight))                                            \
    GET(std::int32_t, GetMenuItemFontSize, R::Font(_items.LabelFontSize))                                              \
    GET(std::int32_t, GetMenuItemSecondaryFontSize, R::Font(_items.SecondaryLabelFontSize))                            \
    GET(ThemeFont, GetMenuItemFont, _items.LabelFont)                                                                  \
    GET(ThemeFont, GetMenuItemSecondaryFont, _items.SecondaryLabelFont)                                                \
    GET(float, GetMenuItemLetterSpacing, R::Px(_items.LabelLetterSpacing))                                             \
    GET(float, GetMenuItemSecondaryLetterSpacing, R::Px(_items.SecondaryLabelLetterSpacing))                           \
    GET(float, GetMenuItemSecondaryLabelLeftMargin, R::Px(_items.SecondaryLabelMarginLeft))                            \
    GET(float, GetMenuItemSecondaryLabelRightMargin, R::Px(_items.SecondaryLabelMarginRight))                          \
    STATE(engine::Color, GetMenuItemLabelColor, R::LabelColor(_items.LabelSettings, state))                            \
    STATE(engine::Color, GetMenuItemSecondaryLabelColor, R::LabelColor(_items.SecondaryLabelSettings, state))          \
    GET(engine::Color, GetMenuItemDelimiterColor, _items.DelimiterColor)                                               \
    GET(engine::Color, GetMenuItemColor, _items.Color)                                                                 \
    GET(engine::RectOffset, GetMenuItemDescriptionMargin, R::Margin(_items.DescriptionMargin))                         \
    GET(float, GetMenuItemDescriptionLinePerHeight, R::Px(_items.DescriptionLabelHeightPerLine))

// The getters whose description style depends on the row's role: properties of a control have
// their own.
#define PVA_LAYOUT_ENTITY_INFO_DROPDOWN_MENU_UI_SETTINGS_ROLE_GETTERS(ROLE)                                             \
    ROLE(std::int32_t, GetMenuItemDescriptionFontSize,                                                                 \
         R::Font(control ? _items.DescriptionControlFontSize : _items.DescriptionFontSize))                            \
    ROLE(ThemeFont, GetMenuItemDescriptionFont, control ? _items.DescriptionControlFont : _items.DescriptionFont)      \
    ROLE(float, GetMenuItemDescriptionLetterSpacing,                                                                   \
         R::Px(control ? _items.DescriptionControlLetterSpacing : _items.DescriptionLetterSpacing))                    \
    ROLE(float, GetMenuItemDescriptionLineHeight,                                                                      \
         control ? _items.DescriptionControlLineHeight : _items.DescriptionLineHeight)

// Makes a getter that takes the row's role and reduces it to the flag control, which the listed
// expressions use to choose between two fields. With DescriptionFontSize 12 and
// DescriptionControlFontSize 14, the role ControlProperty passes 14 to R::Font and the role Author
// passes 12. The variadic tail lets an expression contain a comma outside parentheses, and
// maybe_unused allows one that doesn't look at the role.
#define PVA_LAYOUT_ENTITY_INFO_ROLE_GETTER(Type, Name, ...)                                                            \
    Type Name(LayoutEntityInfoDropdownContextType role) const                                                          \
    {                                                                                                                  \
        [[maybe_unused]] const bool control = role == LayoutEntityInfoDropdownContextType::ControlProperty;            \
        return __VA_ARGS__;                                                                                            \
    }

// The theme accessor of the information sheet of a layout entity (the app, a widget, a control).
class LayoutEntityInfoDropdownMenuUiSettings : public Core::Controllers::Singleton<LayoutEntityInfoDropdownMenuUiSettings> {
public:
    using Installer = LayoutEntityInfoDropdownMenuSettingsInstaller;
    using R = ThemeRules;

    // The records must outlive this object.
    LayoutEntityInfoDropdownMenuUiSettings(const Installer::DropdownPanelSetting& dropdownPanelSettings,
                                           const Installer::DropdownMenuItemSettings& dropdownMenuItemsSettings,
                                           const Installer::DropdownMenuWidgetInfoItems& dropdownWidgetItemsSettings,
                                           const Installer::DropdownMenuAppInfoItems& dropdownAppItemsSettings,
                                           const Installer::DropdownMenuControlInfoItems& dropdownControlItemsSettings)
        : _panel(dropdownPanelSettings), _items(dropdownMenuItemsSettings), _widgetItems(dropdownWidgetItemsSettings),
          _appItems(dropdownAppItemsSettings), _controlItems(dropdownControlItemsSettings)
    {
    }

    // The expansion has to come after the aliases Installer and R, since return types and
    // parameters are looked up where they are declared. A getter added to a list becomes a public
    // member here without further edits.
    PVA_LAYOUT_ENTITY_INFO_DROPDOWN_MENU_UI_SETTINGS_GETTERS(PVA_THEME_GETTER, PVA_THEME_STATE_GETTER)
    PVA_LAYOUT_ENTITY_INFO_DROPDOWN_MENU_UI_SETTINGS_ROLE_GETTERS(PVA_LAYOUT_ENTITY_INFO_ROLE_GETTER)

    float GetMenuItemHeight(UiMenuItemType type) const
    {
        // Both heights are passed along with the type, and the shared rule decides between them,
        // so this menu holds no row-height logic of its own.
        return R::RowHeight(type, _items.ItemHeightPx, _items.DelimiterHeightPx);
    }
    // Written by hand because it needs state and role together, whereas a generated getter takes
    // at most one of them.
    engine::Color GetMenuItemLabelDescriptionColor(InteractableComponentStateType state,
                                                   LayoutEntityInfoDropdownContextType role) const
    {
        // The same test as in the role getters. The two have to agree, or a row would mix the font
        // of one description style with the colour of the other.
        const bool control = role == LayoutEntityInfoDropdownContextType::ControlProperty;
        return R::LabelColor(control ? _items.DescriptionControlSettings : _items.DescriptionSettings, state);
    }

    using Row = Installer::DropdownMenuItem;
    // The sheet's rows for the entity: the authored rows of its kind; a widget's state rows linked
    // to its General attributes; a control's rows followed by one row per editable property, an
    // inner-size row and one row per shown child, each after a delimiter. None for another kind.
    std::vector<Row> GetMenuItemSettings(const std::shared_ptr<Core::Models::IEntityModel>& entity) const;

    // The authored rows of each entity kind.
    const Installer::DropdownMenuWidgetInfoItems& WidgetItems() const { return _widgetItems; }
    // Hands out the record by reference, without a copy. The links and generated rows that
    // GetMenuItemSettings adds don't appear here, since it works on its own copy.
    const Installer::DropdownMenuAppInfoItems& AppItems() const { return _appItems; }
    const Installer::DropdownMenuControlInfoItems& ControlItems() const { return _controlItems; }

private:
    // References, so a getter reads the record's present value at each call and a change to the
    // installer's member shows at once. They also make the accessor impossible to reassign;
    // another theme needs a new object.
    const Installer::DropdownPanelSetting& _panel;
    const Installer::DropdownMenuItemSettings& _items;
    const Installer::DropdownMenuWidgetInfoItems& _widgetItems;
    const Installer::DropdownMenuAppInfoItems& _appItems;
    const Installer::DropdownMenuControlInfoItems& _controlItems;
};

} // namespace PVA::GUI
