#include "toolkit/theme/ActionBarUiSettings.h"

#include "foundation/utils/EnumUtils.h"
#include "toolkit/theme/ActionBarException.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

template <class Record>
bool Named(const Record& record, ActionBarComponentType type)
{
    return record.Name == type;
}

} // namespace

const ActionBarSettingsInstaller::LabelSettings* ActionBarUiSettings::FindLabel(ActionBarComponentType type) const
{
    return R::First(_components.Labels, [type](const auto& r) { return Named(r, type); });
}

const ActionBarSettingsInstaller::IconSettings* ActionBarUiSettings::FindIcon(ActionBarComponentType type) const
{
    return R::First(_components.Icons, [type](const auto& r) { return Named(r, type); });
}

const ActionBarSettingsInstaller::UiComponentSettings& ActionBarUiSettings::GetComponentSetting(
    ActionBarComponentType type) const
{
    if (const auto* label = FindLabel(type)) {
        return *label;
    }
    if (const auto* icon = FindIcon(type)) {
        return *icon;
    }
    throw ActionBarException("[GetComponentSetting] Couldn't find component with type " +
                             std::string(MerrowinLab::EnumUtils::GetName(type).value_or("?")));
}

bool ActionBarUiSettings::CanShowComponentInState(ActionBarComponentType type, ActionBarStateType state) const
{
    const Installer::UiComponentSettings* record = FindIcon(type);
    if (!record) {
        record = FindLabel(type);
    }
    if (!record) {
        return false;
    }
    const auto& shown = record->ShowIn;
    return std::any_of(shown.begin(), shown.end(),
                       [state](ActionBarStateType s) { return s == state || s == ActionBarStateType::Default; });
}

float ActionBarUiSettings::InputTextLeftMargin() const
{
    const auto* input = FindLabel(ActionBarComponentType::TitleInput);
    return input ? R::Px(input->InputLeftMargin) : 0.0f;
}

const ActionBarSettingsInstaller::StateCustomText* ActionBarUiSettings::CustomText(ActionBarStateType state) const
{
    return R::First(_components.StateCustomText, [state](const auto& r) { return r.State == state; });
}

std::optional<std::string> ActionBarUiSettings::GetCustomTitleText(ActionBarStateType state) const
{
    const auto* record = CustomText(state);
    return record ? std::optional(record->Text) : std::nullopt;
}

std::optional<std::string> ActionBarUiSettings::GetCustomTitleSearchPlaceholder(ActionBarStateType state) const
{
    const auto* record = CustomText(state);
    return record ? std::optional(record->SearchPlaceholderText) : std::nullopt;
}

} // namespace PVA::GUI
