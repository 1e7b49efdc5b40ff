/*
 * Describes the navigation drawer as nested records read from a theme file: the panel, the menu
 * with its shared row style, rows and icon colours, and the sprites for connection types. The
 * installer owns the records and loads them in its constructor. InstallBindings then binds the
 * view and editor records and builds the accessor, which looks up rows, colours and sprites in
 * them.
 */
#pragma once

#include "engine/container/IInstaller.h"
#include "link/connection/NetworkConnectionType.h"
#include "network/ActionCommandParser.h"
#include "toolkit/theme/ThemeAssets.h"
#include "toolkit/theme/ThemeEnums.h"
#include "toolkit/theme/ThemeSharedRecords.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace PVA::GUI {

class NavigationDrawerUiSettings;

// Identifies what a row stands for. Icon colours are looked up by this value, so rows with the
// same context type and state get the same colour.
enum class NavMenuItemContextType : std::int32_t {
    None, ConnectionWifi, ConnectionBluetooth, ConnectionInternet, Notifications, Info, Version, ExitApp, SignIn,
    Disconnect, DeveloperMenu, Settings
};

// The navigation drawer's look and menu; binds its records and builds NavigationDrawerUiSettings.
class NavigationDrawerSettingsInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "NavigationDrawerSettingsInstaller.json";

    // The margins and paddings are separate numbers here; the accessor joins the four paddings
    // into one RectOffset and returns the two margins singly.
    struct NavMenuPanel {
        engine::Color Color;
        float WidthPx = 0;
        float MarginTop = 0;
        float MarginBottom = 0;
        float PaddingLeft = 0;
        float PaddingRight = 0;
        float PaddingTop = 0;
        float PaddingBottom = 0;
        PVA_THEME_FIELDS(Color, WidthPx, MarginTop, MarginBottom, PaddingLeft, PaddingRight, PaddingTop, PaddingBottom)
    };
    struct NavMenuItemSettings {
        float ItemHeightPx = 0;
        float IconWidth = 0;
        std::int32_t LabelFontSize = 0;
        float LabelLetterSpacing = 0;
        ThemeFont LabelFont;
        float LabelMarginLeft = 0;
        float LabelMarginRight = 0;
        ColorStateList LabelSettings;
        // A delimiter row takes the sum of this height and the two margins below, while the line
        // itself takes this height alone.
        float DelimiterHeightPx = 0;
        float DelimiterMarginTop = 0;
        float DelimiterMarginBottom = 0;
        engine::Color DelimiterColor;
        // May be left unset, which the accessor reports as an empty optional.
        ThemeTemplate MenuItemPrefab;
        PVA_THEME_FIELDS(ItemHeightPx, IconWidth, LabelFontSize, LabelLetterSpacing, LabelFont, LabelMarginLeft,
                         LabelMarginRight, LabelSettings, DelimiterHeightPx, DelimiterMarginTop, DelimiterMarginBottom,
                         DelimiterColor, MenuItemPrefab)
    };
    // One authored row. Size, font and label colours are not stored here but come from the
    // OverallSettings shared by the menu.
    struct NavMenuItem {
        UiMenuItemType Type = UiMenuItemType::ItemDefault;
        NavMenuItemContextType ContextType = NavMenuItemContextType::None;
        InteractableComponentStateType DefaultState = InteractableComponentStateType::Enabled;
        ThemeSprite Icon;
        std::string Text;
        Network::ActionCommandParser::ActionCommand Action;
        PVA_THEME_FIELDS(Type, ContextType, DefaultState, Icon, Text, Action)
    };
    // An exception to the global icon colour for one pair of context type and state. Both have to
    // match: an entry for SignIn in the state Enabled has no effect on SignIn in another state.
    struct MenuItemIconColorSetting {
        NavMenuItemContextType ContextType = NavMenuItemContextType::None;
        InteractableComponentStateType State = InteractableComponentStateType::Enabled;
        engine::Color Color;
        PVA_THEME_FIELDS(ContextType, State, Color)
    };
    // Keeps the colour exceptions beside the rows and not inside them, so a row's icon can have a
    // different colour in each state.
    struct NavMenuItems {
        NavMenuItemSettings OverallSettings;
        std::vector<NavMenuItem> Items;
        std::vector<MenuItemIconColorSetting> ColorSettings;
        PVA_THEME_FIELDS(OverallSettings, Items, ColorSettings)
    };
    // Maps a connection type to its icon. A type without an entry is allowed and gives no icon.
    struct ConnectionSpriteSetting {
        NetworkCore::NetworkConnectionType Type = NetworkCore::NetworkConnectionType::Default;
        ThemeSprite Sprite;
        PVA_THEME_FIELDS(Type, Sprite)
    };
    struct ViewSettings {
        NavMenuPanel Panel;
        NavMenuItems MenuItems;
        std::vector<ConnectionSpriteSetting> ConnectionSettings;
        PVA_THEME_FIELDS(Panel, MenuItems, ConnectionSettings)
    };
    struct EditorSettings {
        PVA_THEME_FIELDS()
    };

    explicit NavigationDrawerSettingsInstaller(const std::filesystem::path& settingsFolder);
    ~NavigationDrawerSettingsInstaller() override;
    void InstallBindings(engine::Container& container) override;

    // Must stay in place while the accessor lives, since it keeps a reference to this record and
    // not a copy.
    ViewSettings View;
    EditorSettings Editor;
    PVA_THEME_FIELDS(View, Editor)

private:
    // Declared after the records, so it is destroyed before them. It stays null until
    // InstallBindings runs.
    std::unique_ptr<NavigationDrawerUiSettings> uiSettings_;
};

} // namespace PVA::GUI

// Repeats the enumerators by name, so an addition to the enum has to be made here too.
PVA_THEME_ENUM_NAMES(PVA::GUI::NavMenuItemContextType, None, ConnectionWifi, ConnectionBluetooth, ConnectionInternet,
                     Notifications, Info, Version, ExitApp, SignIn, Disconnect, DeveloperMenu, Settings)
