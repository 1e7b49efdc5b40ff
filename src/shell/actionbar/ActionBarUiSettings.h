#pragma once

#include "foundation/controllers/Singleton.h"
#include "engine/scene/Vector2.h"
#include "toolkit/theme/ShellThemeEnums.h"
#include "toolkit/theme/ActionBarSettingsInstaller.h"

#include <cstdint>
#include <optional>
#include <string>

namespace PVA::GUI {

// The action bar's theme accessor over its authored bar and component records.
class ActionBarUiSettings : public Core::Controllers::Singleton<ActionBarUiSettings> {
public:
    using Installer = ActionBarSettingsInstaller;

    // The records must outlive this object.
    ActionBarUiSettings(const Installer::BarSettings& bar, const Installer::BarComponentsSettings& components)
        : bar_(bar), components_(components)
    {
    }

    float GetActionBarHeight() const;
    engine::Color GetActionBarColor() const { return bar_.Color; }
    float GetActionBarComponentSpacing() const;
    // Labels first, then icons; a type without a record throws ActionBarException.
    const Installer::UiComponentSettings& GetComponentSetting(ActionBarComponentType type) const;
    const Installer::LabelSettings* FindLabel(ActionBarComponentType type) const;
    const Installer::IconSettings* FindIcon(ActionBarComponentType type) const;
    // An empty ShowIn hides the component everywhere; Default in it shows it everywhere.
    bool CanShowComponentInState(ActionBarComponentType type, ActionBarStateType state) const;
    engine::Vector2 GetActionBarComponentSize(const Installer::UiComponentSettings& record) const;
    std::int32_t GetActionBarComponentFontSize(const Installer::LabelSettings& label) const;
    float GetInputTextLeftMargin() const;
    std::optional<std::string> GetCustomTitleText(ActionBarStateType state) const;
    std::optional<std::string> GetCustomTitleSearchPlaceholder(ActionBarStateType state) const;

private:
    const Installer::StateCustomText* FindCustomText(ActionBarStateType state) const;

    const Installer::BarSettings& bar_;
    const Installer::BarComponentsSettings& components_;
};

} // namespace PVA::GUI
