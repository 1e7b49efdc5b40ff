/*
 * Answers the drawer's questions that need a choice or a search: row height by type, icon colour
 * by context and state, and icon by connection type.
 */
#include "toolkit/theme/NavigationDrawerUiSettings.h"

namespace PVA::GUI {

float NavigationDrawerUiSettings::GetNavMenuViewItemHeight(UiMenuItemType modelMenuItemType) const
{
    if (modelMenuItemType == UiMenuItemType::Delimiter) {
        // Added before rounding: 0.4, 4.4 and 4.4 reach Ceil as 9.2, whereas rounding the parts
        // first would give 1 + 5 + 5 = 11.
        return ThemeRules::Ceil(Item().DelimiterHeightPx + Item().DelimiterMarginTop + Item().DelimiterMarginBottom);
    }
    return ThemeRules::Px(Item().ItemHeightPx);
}

engine::Color NavigationDrawerUiSettings::GetNavMenuViewItemIconColor(NavMenuItemContextType modelContextType,
                                                                      InteractableComponentStateType state) const
{
    const auto* entry = ThemeRules::First(_view.MenuItems.ColorSettings, [&](const auto& item) {
        return item.ContextType == modelContextType && item.State == state;
    });
    // With no entry for this exact pair, the global icon colour for the state applies.
    return entry ? entry->Color : ThemeRules::GlobalIconColor(state);
}

std::optional<ThemeSprite> NavigationDrawerUiSettings::GetConnectionTypeIcon(NetworkCore::NetworkConnectionType type) const
{
    const auto* entry = ThemeRules::First(_view.ConnectionSettings, [type](const auto& item) { return item.Type == type; });
    // An empty optional means that the theme has no entry for the type; a found sprite is copied
    // out.
    return entry ? std::optional(entry->Sprite) : std::nullopt;
}

} // namespace PVA::GUI
