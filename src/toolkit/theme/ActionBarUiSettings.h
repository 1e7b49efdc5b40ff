#pragma once

#include "engine/loop/CancellationToken.h"
#include "foundation/controllers/Singleton.h"
#include "network/LocalStorageService.h"
#include "toolkit/theme/ActionBarSettingsInstaller.h"
#include "toolkit/theme/ThemeRules.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PVA::GUI {

#define PVA_ACTION_BAR_UI_SETTINGS_GETTERS(GET, STATE)                                                                 \
    GET(float, GetActionBarHeight, R::Px(_bar.HeightPx))                                                               \
    GET(engine::Color, GetActionBarColor, _bar.Color)                                                                  \
    GET(float, GetActionBarComponentSpacing, R::Px(_bar.ComponentSpacing))                                             \
    GET(float, GetInputTextLeftMargin, InputTextLeftMargin())

// The action bar's theme accessor.
class ActionBarUiSettings : public Core::Controllers::Singleton<ActionBarUiSettings> {
public:
    using Installer = ActionBarSettingsInstaller;
    using R = ThemeRules;

    // The records must outlive this object.
    ActionBarUiSettings(const Installer::BarSettings& actionBarSettings,
                        const Installer::BarComponentsSettings& actionBarComponentsSettings)
        : _bar(actionBarSettings), _components(actionBarComponentsSettings)
    {
    }

    PVA_ACTION_BAR_UI_SETTINGS_GETTERS(PVA_THEME_GETTER, PVA_THEME_STATE_GETTER)

    // The first record of that type, or none.
    const Installer::LabelSettings* FindLabel(ActionBarComponentType type) const;
    const Installer::IconSettings* FindIcon(ActionBarComponentType type) const;
    // The first label, then icon, of that type; throws ActionBarException when there is none.
    const Installer::UiComponentSettings& GetComponentSetting(ActionBarComponentType type) const;
    // True when the first icon, then label, of that type shows in the state or in Default.
    bool CanShowComponentInState(ActionBarComponentType type, ActionBarStateType state) const;

    Core::Models::GSize GetActionBarComponentSize(const Installer::UiComponentSettings& record) const
    {
        return R::Size(static_cast<float>(record.WidthPx), static_cast<float>(record.HeightPx));
    }
    engine::Color GetActionBarComponentColor(const Installer::UiComponentSettings& record) const { return record.Color; }
    ThemeFont GetActionBarComponentFont(const Installer::LabelSettings& label) const { return label.Font; }
    std::int32_t GetActionBarComponentFontSize(const Installer::LabelSettings& label) const { return R::Font(label.FontSizePx); }
    float GetActionBarComponentLetterSpacing(const Installer::LabelSettings& label) const { return label.LetterSpacing; }
    ThemeSprite GetActionBarWidgetIcon(const Installer::IconSettings& icon) const { return icon.Sprite; }

    std::optional<std::string> GetCustomTitleText(ActionBarStateType state) const;
    std::optional<std::string> GetCustomTitleSearchPlaceholder(ActionBarStateType state) const;

    using AppIconDone = std::function<void(std::shared_ptr<engine::Sprite>)>;
    // The stored image under the layout's passport hash, asked of the desktop when missing. The
    // texture of the last load goes back first; an empty hash or a cancelled load never calls back.
    void GetActionBarAppIcon(const std::string& passportHash, engine::CancellationToken token, AppIconDone done) const;

    // Refilled from the app icon's pixels each time the bar enters its widget-editor state.
    std::vector<engine::Color> WidgetEditorAppIconColors;

private:
    float InputTextLeftMargin() const;
    const Installer::StateCustomText* CustomText(ActionBarStateType state) const;

    const Installer::BarSettings& _bar;
    const Installer::BarComponentsSettings& _components;
    // The last app icon load's result; shared with a load in flight.
    std::shared_ptr<std::optional<Network::LocalStorageService::CachedSpriteResult>> _appIcon =
        std::make_shared<std::optional<Network::LocalStorageService::CachedSpriteResult>>();
};

} // namespace PVA::GUI
