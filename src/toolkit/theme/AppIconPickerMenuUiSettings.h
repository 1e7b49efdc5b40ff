/*
 * Supplies the icon picker's layout and colours from the installer's records, applying ThemeRules
 * on each call. Most getters come from the macro table; the column count is written by hand
 * because it depends on the orientation, which neither kind of row provides for.
 */
#pragma once

#include "foundation/app/ApplicationOrientation.h"
#include "foundation/controllers/Singleton.h"
#include "toolkit/theme/AppIconPickerMenuSettingsInstaller.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

// The selected-background row returns the selected colour for Active and Selected, and for other
// states the same colour as GetIconBackgroundColor, so callers can use it without testing the
// state first. The border row scales as float and then casts to an integer, which drops the
// fraction: a scaled 2.7 becomes 2, and anything below 1 becomes 0.
#define PVA_APP_ICON_PICKER_MENU_UI_SETTINGS_GETTERS(GET, STATE)                                                       \
    GET(engine::Vector2, GetMenuPanelItemSpacing, R::Vec(_iconsPanel.ContentSpacing))                                  \
    GET(engine::RectOffset, GetMenuPanelContentMargin, R::Margin(_iconsPanel.ContentMargin))                           \
    GET(Core::Models::GSize, GetIconSize, R::Size(_iconView.IconSize))                                                 \
    GET(engine::Color, GetIconBackgroundColor, _iconView.BackgroundColor)                                              \
    STATE(engine::Color, GetIconBackgroundSelectedColor,                                                               \
          state == InteractableComponentStateType::Active || state == InteractableComponentStateType::Selected          \
              ? _iconView.BackgroundSelectedColor                                                                      \
              : _iconView.BackgroundColor)                                                                             \
    GET(float, GetIconRoundedCornerMult, R::Corner(_iconView.RoundedCornersMultiplier))                                \
    GET(std::int32_t, GetIconSelectedBorderSize,                                                                       \
        static_cast<std::int32_t>(R::Px(static_cast<float>(_iconView.SelectedBorderRadius))))                          \
    GET(engine::Color, GetIconDefaultColor, _iconView.DefaultIconColor)

// The app icon picker's theme accessor.
class AppIconPickerMenuUiSettings : public Core::Controllers::Singleton<AppIconPickerMenuUiSettings> {
public:
    using Installer = AppIconPickerMenuSettingsInstaller;
    using R = ThemeRules;

    // The records must outlive this object.
    AppIconPickerMenuUiSettings(const Installer::IconsPanelSettings& iconsPanel, const Installer::IconViewSettings& iconView)
        : _iconsPanel(iconsPanel), _iconView(iconView)
    {
    }

    PVA_APP_ICON_PICKER_MENU_UI_SETTINGS_GETTERS(PVA_THEME_GETTER, PVA_THEME_STATE_GETTER)

    // Twice the authored columns in landscape.
    std::int32_t GetMenuPanelItemColumns(Core::States::ApplicationOrientation orientation) const
    {
        // With 4 authored columns this gives 8 for L and 4 for any other orientation. An unset
        // count of 0 stays 0, so a caller dividing by the result has to allow for that.
        return orientation == Core::States::ApplicationOrientation::L ? 2 * _iconsPanel.Columns : _iconsPanel.Columns;
    }

private:
    const Installer::IconsPanelSettings& _iconsPanel;
    const Installer::IconViewSettings& _iconView;
};

} // namespace PVA::GUI
