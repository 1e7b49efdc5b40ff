/*
 * Answers theme questions about the action bar from the authored records: components are looked up
 * by type in the label and icon lists, custom texts by state. The lookups hand out pointers into
 * those records, with null for no match, and the methods built on them turn that null into false,
 * zero, an empty optional or an exception. Pixel sizes are converted through ThemeRules on each
 * call, so this class keeps no scaled copies.
 */
#include "shell/actionbar/ActionBarUiSettings.h"

#include "foundation/utils/EnumText.h"
#include "toolkit/theme/ActionBarException.h"
#include "toolkit/theme/ThemeRules.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

// The first match wins, so a later record with the same type is never reached. The pointer refers
// to the vector's own element and dangles if that vector reallocates.
template <class TRecord>
const TRecord* FindByName(const std::vector<TRecord>& records, ActionBarComponentType type)
{
    const auto found = std::find_if(records.begin(), records.end(), [type](const auto& r) { return r.Name == type; });
    return found == records.end() ? nullptr : &*found;
}

} // namespace

float ActionBarUiSettings::GetActionBarHeight() const { return ThemeRules::Px(bar_.HeightPx); }

float ActionBarUiSettings::GetActionBarComponentSpacing() const { return ThemeRules::Px(bar_.ComponentSpacing); }

const ActionBarUiSettings::Installer::LabelSettings* ActionBarUiSettings::FindLabel(ActionBarComponentType type) const
{
    return FindByName(components_.Labels, type);
}

const ActionBarUiSettings::Installer::IconSettings* ActionBarUiSettings::FindIcon(ActionBarComponentType type) const
{
    return FindByName(components_.Icons, type);
}

const ActionBarUiSettings::Installer::UiComponentSettings& ActionBarUiSettings::GetComponentSetting(ActionBarComponentType type) const
{
    if (const auto* label = FindLabel(type)) {
        return *label;
    }
    if (const auto* icon = FindIcon(type)) {
        return *icon;
    }
    throw ActionBarException("[GetComponentSetting] Couldn't find component with type " + Core::Models::EnumText(type));
}

bool ActionBarUiSettings::CanShowComponentInState(ActionBarComponentType type, ActionBarStateType state) const
{
    const Installer::UiComponentSettings* record = FindIcon(type);
    if (!record) {
        record = FindLabel(type);
    }
    if (!record) {
        // Unlike GetComponentSetting, a type without any record is no error here: it just stays
        // hidden.
        return false;
    }
    const auto& in = record->ShowIn;
    return std::any_of(in.begin(), in.end(), [state](auto s) { return s == state || s == ActionBarStateType::Default; });
}

engine::Vector2 ActionBarUiSettings::GetActionBarComponentSize(const Installer::UiComponentSettings& record) const
{
    return {ThemeRules::Px(static_cast<float>(record.WidthPx)), ThemeRules::Px(static_cast<float>(record.HeightPx))};
}

std::int32_t ActionBarUiSettings::GetActionBarComponentFontSize(const Installer::LabelSettings& label) const
{
    // The product stays in float and the cast drops the fraction: density 1.5, size 15 and text
    // scale 1 give 22.5, hence 22.
    return static_cast<std::int32_t>(ThemeRules::Density() * static_cast<float>(label.FontSizePx) * ThemeRules::TextScale());
}

float ActionBarUiSettings::GetInputTextLeftMargin() const
{
    const auto* input = FindLabel(ActionBarComponentType::TitleInput);
    return input ? ThemeRules::Px(input->InputLeftMargin) : 0.0f;
}

const ActionBarUiSettings::Installer::StateCustomText* ActionBarUiSettings::FindCustomText(ActionBarStateType state) const
{
    const auto& texts = components_.StateCustomText;
    const auto found = std::find_if(texts.begin(), texts.end(), [state](const auto& t) { return t.State == state; });
    return found == texts.end() ? nullptr : &*found;
}

std::optional<std::string> ActionBarUiSettings::GetCustomTitleText(ActionBarStateType state) const
{
    const auto* text = FindCustomText(state);
    // A record whose text is empty still yields an engaged optional, so callers can tell it from a
    // state without a record.
    return text ? std::optional(text->Text) : std::nullopt;
}

std::optional<std::string> ActionBarUiSettings::GetCustomTitleSearchPlaceholder(ActionBarStateType state) const
{
    const auto* text = FindCustomText(state);
    return text ? std::optional(text->SearchPlaceholderText) : std::nullopt;
}

} // namespace PVA::GUI
