/*
 * Gives the drawer's views typed access to its theme: panel measures, the shared row style, the
 * authored rows and the icons. Simple getters are generated from a macro list, and the lookups
 * that need logic are ordinary methods. All of them read the records through stored references, so
 * the accessor holds no theme values itself and depends on the owner of the records staying alive.
 */
#pragma once

#include "foundation/controllers/Singleton.h"
#include "toolkit/theme/NavigationDrawerSettingsInstaller.h"
#include "toolkit/theme/ThemeRules.h"

#include <optional>

namespace PVA::GUI {

// Pairs a return type and name with the expression to return. The expressions call Panel() and
// Item(), which are private, so the list works only when expanded inside the class. STATE entries
// need the macro passed in to name its parameter state. The rows are returned as a reference to
// the record's own vector, so callers must not keep it beyond the record's life. The delimiter
// height given here is the line alone; the height of the whole row comes from
// GetNavMenuViewItemHeight.
#define PVA_NAVIGATION_DRAWER_UI_SETTINGS_GETTERS(GET, STATE)                                                          \
    GET(float, GetNavMenuPanelViewWidth, ThemeRules::Px(Panel().WidthPx))                                              \
    GET(engine::Color, GetNavMenuPanelViewColor, Panel().Color)                                                        \
    GET(float, GetNavMenuPanelMarginTop, ThemeRules::Px(Panel().MarginTop))                                            \
    GET(float, GetNavMenuPanelMarginBottom, ThemeRules::Px(Panel().MarginBottom))                                      \
    GET(engine::RectOffset, GetNavMenuPanelPadding,                                                                    \
        ThemeRules::Margin(Panel().PaddingLeft, Panel().PaddingRight, Panel().PaddingTop, Panel().PaddingBottom))      \
    GET(float, GetNavMenuViewItemDelimiterHeight, ThemeRules::Ceil(Item().DelimiterHeightPx))                          \
    GET(engine::Color, GetNavMenuViewItemDelimiterColor, Item().DelimiterColor)                                        \
    GET(float, GetNavMenuViewItemIconWidth, ThemeRules::Px(Item().IconWidth))                                          \
    GET(float, GetNavMenuViewItemLabelMarginLeft, ThemeRules::Px(Item().LabelMarginLeft))                              \
    GET(float, GetNavMenuViewItemLabelMarginRight, ThemeRules::Px(Item().LabelMarginRight))                            \
    GET(std::int32_t, GetNavMenuViewItemFontSize, ThemeRules::Font(Item().LabelFontSize))                              \
    GET(ThemeFont, GetNavMenuViewItemFont, Item().LabelFont)                                                           \
    GET(float, GetNavMenuViewItemLetterSpacing, ThemeRules::Px(Item().LabelLetterSpacing))                             \
    STATE(engine::Color, GetNavMenuViewItemFontColor, ThemeRules::LabelColor(Item().LabelSettings, state))             \
    GET(std::optional<ThemeTemplate>, GetNavMenuViewItemPrefab,                                                        \
        Item().MenuItemPrefab.IsSet() ? std::optional(Item().MenuItemPrefab) : std::nullopt)                          \
    GET(const std::vector<Installer::NavMenuItem>&, GetNavMenuViewItemsSetting, _view.MenuItems.Items)

// The navigation drawer's theme accessor: panel, menu rows and connection-type icons.
class NavigationDrawerUiSettings : public Core::Controllers::Singleton<NavigationDrawerUiSettings> {
public:
    using Installer = NavigationDrawerSettingsInstaller;

    // The records must outlive this object.
    NavigationDrawerUiSettings(const Installer::ViewSettings& view, const Installer::EditorSettings& editor)
        : _view(view), _editor(editor)
    {
    }

    // Panel() and Item() are declared further down, which is fine because member function bodies
    // are compiled as if the class were complete.
    PVA_NAVIGATION_DRAWER_UI_SETTINGS_GETTERS(PVA_THEME_GETTER, PVA_THEME_STATE_GETTER)

    // A delimiter row is its line and both margins, rounded up together.
    float GetNavMenuViewItemHeight(UiMenuItemType modelMenuItemType) const;
    // An entry for the exact pair of context type and state wins over the global icon colour.
    engine::Color GetNavMenuViewItemIconColor(NavMenuItemContextType modelContextType,
                                              InteractableComponentStateType state) const;
    // Empty when the theme lists no sprite for the type, so the caller has to test the result
    // before using it.
    std::optional<ThemeSprite> GetConnectionTypeIcon(NetworkCore::NetworkConnectionType type) const;

private:
    // Shorten the paths into the view record. They return references, so a getter copies just the
    // field it needs.
    const Installer::NavMenuPanel& Panel() const { return _view.Panel; }
    const Installer::NavMenuItemSettings& Item() const { return _view.MenuItems.OverallSettings; }

    // Refers to the installer's record; a change made there shows at the next call.
    const Installer::ViewSettings& _view;
    const Installer::EditorSettings& _editor;
};

} // namespace PVA::GUI
