/*
 * Resolves the colours and sizes of controls from the theme records and paints buttons with them.
 * For a button, the type first finds an entry in a record list, then the state picks the colour
 * within it. Plain elements take their state's colour whole, while switches, radio buttons and
 * checkboxes go through AlphaOnly, which may keep a hue and take just the opacity from the record.
 * A button type with no entry gets magenta for its colours, and the two Set methods push the
 * results into the widgets.
 */
#include "toolkit/theme/GlobalUiSettings.h"

#include "engine/scene/Image.h"
#include "toolkit/gui/UiButton.h"
#include "toolkit/gui/UiIcon.h"
#include "toolkit/gui/UiIconButton.h"
#include "toolkit/gui/UiLabel.h"

namespace PVA::GUI {
namespace {

using State = InteractableComponentStateType;

// The alpha of `rgb` is dropped; the result carries only the `alpha` argument.
engine::Color WithAlpha(engine::Color rgb, float alpha) { return {rgb.r, rgb.g, rgb.b, alpha}; }

} // namespace

engine::Color GlobalUiSettings::Whole(const Installer::StateColorSetting& setting, State state)
{
    switch (state) {
    case State::Enabled: return setting.EnabledColor;
    case State::Active: return setting.ActiveColor;
    case State::Disabled: return setting.DisabledColor;
    case State::Selected: return setting.SelectedColor;
    }
    // Reached when `state` is none of the four cases, since the switch has no default.
    return ThemeRules::Magenta;
}

// The alpha comes from the state's own record colour in all four cases; the flag only decides
// whose red, green and blue go with it. With EnabledColor (1, 1, 1, 0.5) and a caller's colour of
// (0.2, 0.4, 0.6, 1), a set flag gives (0.2, 0.4, 0.6, 0.5) and a clear flag gives (1, 1, 1, 0.5).
engine::Color GlobalUiSettings::AlphaOnly(const Installer::StateColorSetting& s, State state, engine::Color color, bool active)
{
    switch (state) {
    case State::Enabled: return WithAlpha(s.EnabledColorUseOnlyAlpha ? color : s.EnabledColor, s.EnabledColor.a);
    case State::Active: return WithAlpha(s.ActiveColorUseOnlyAlpha ? color : s.ActiveColor, s.ActiveColor.a);
    case State::Selected: return WithAlpha(s.SelectedColorUseOnlyAlpha ? color : s.SelectedColor, s.SelectedColor.a);
    case State::Disabled: {
        // Keeps the hue the control would show enabled, not the caller's colour.
        const engine::Color hue = active ? s.ActiveColor : s.EnabledColor;
        // `color` plays no part here: with the flag set, an active control shows ActiveColor's hue
        // at DisabledColor's alpha.
        return WithAlpha(s.DisabledColorUseOnlyAlpha ? hue : s.DisabledColor, s.DisabledColor.a);
    }
    }
    return ThemeRules::Magenta;
}

engine::Color GlobalUiSettings::GetStateColor(UiComponentType component, State stateType) const
{
    switch (component) {
    case UiComponentType::Icon: return GetIconStateColor(stateType);
    case UiComponentType::Label: return GetLabelStateColor(stateType);
    case UiComponentType::Overlay: return GetOverlayStateColor(stateType);
    case UiComponentType::Outline: return GetOutlineStateColor(stateType);
    default: return ThemeRules::Magenta;
    }
}

engine::Color GlobalUiSettings::GetSwitchStateColor(State stateType, SwitchComponentType sType, engine::Color color,
                                                    bool active) const
{
    // Any value other than Track selects the thumb's colours.
    const auto& part = sType == SwitchComponentType::Track ? _states.Switch.Track : _states.Switch.Thumb;
    return AlphaOnly(part, stateType, color, active);
}

engine::Color GlobalUiSettings::GetRadiobuttonColor(State state, engine::Color color, bool active) const
{
    return AlphaOnly(_states.Radiobutton, state, color, active);
}

engine::Color GlobalUiSettings::GetCheckboxColor(State state, engine::Color color, bool active) const
{
    return AlphaOnly(_states.Checkbox, state, color, active);
}

engine::Color GlobalUiSettings::GetButtonColor(UiButtonType type, State state) const
{
    // Background colours sit in `_states.Button`, the rest of a button's style in
    // `_components.Button`. A type can be in one list and not the other, so each lookup has its
    // own fallback.
    const auto* entry = ThemeRules::First(_states.Button, [type](const auto& item) { return item.Type == type; });
    return entry ? Whole(entry->Setting, state) : ThemeRules::Magenta;
}

engine::Color GlobalUiSettings::GetButtonLabelColor(UiButtonType type, State state) const
{
    const auto* style = GetButtonComponentSettings(type);
    return style ? ThemeRules::LabelColor(style->LabelSettings, state) : ThemeRules::Magenta;
}

engine::Color GlobalUiSettings::GetButtonIconColor(UiButtonType type, State state) const
{
    const auto* style = GetButtonComponentSettings(type);
    return style ? ThemeRules::IconColor(style->IconSettings, state) : ThemeRules::Magenta;
}

float GlobalUiSettings::GetButtonCornerRadius(UiButtonType type) const
{
    const auto* style = GetButtonComponentSettings(type);
    return style ? ThemeRules::Corner(style->RoundedCornerRadiusMultiplierInBaseFour) : 0.0f;
}

std::int32_t GlobalUiSettings::GetButtonFontSize(UiButtonType type) const
{
    // The fallback 0 also passes through ThemeRules::Font, so a missing style and a stored size of
    // 0 give the same result.
    const auto* style = GetButtonComponentSettings(type);
    return ThemeRules::Font(style ? style->FontSize : 0);
}

std::optional<ThemeFont> GlobalUiSettings::GetButtonFont(UiButtonType type) const
{
    const auto* style = GetButtonComponentSettings(type);
    return style ? std::optional<ThemeFont>(style->Font) : std::nullopt;
}

float GlobalUiSettings::GetButtonLetterSpacing(UiButtonType type) const
{
    const auto* style = GetButtonComponentSettings(type);
    return style ? style->LetterSpacing : 0.0f;
}

const GlobalUiSettingsInstaller::ButtonComponentSetting* GlobalUiSettings::GetButtonComponentSettings(UiButtonType type) const
{
    return ThemeRules::First(_components.Button, [type](const auto& item) { return item.Type == type; });
}

void GlobalUiSettings::SetButtonSettings(UiButton* uiButton) const
{
    if (!uiButton || !uiButton->MainGraphic()) {
        return;
    }
    // Type and state are read once, so the background and the label are styled for the same pair.
    const auto type = uiButton->Type();
    const auto state = uiButton->State();
    uiButton->MainGraphic()->SetColor(GetButtonColor(type, state));
    uiButton->MainGraphic()->SetPixelsPerUnitMultiplier(GetButtonCornerRadius(type));
    auto* label = uiButton->Label();
    // The label is optional. The background already has its colour and corners at this point, so a
    // button without a label still gets those.
    if (!label) {
        return;
    }
    label->SetColor(GetButtonLabelColor(type, state));
    const auto font = GetButtonFont(type);
    label->SetFont(font ? font->Key : std::string());
    label->SetFontSize(GetButtonFontSize(type));
    label->SetLetterSpacing(GetButtonLetterSpacing(type));
}

void GlobalUiSettings::SetIconButtonSettings(UiIconButton* uiButton) const
{
    // The checks run left to right, so each pointer is tested before it is followed. Unlike in
    // SetButtonSettings, one absent part leaves the whole button untouched.
    if (!uiButton || !uiButton->MainGraphic() || !uiButton->Icon() || !uiButton->Icon()->Icon()) {
        return;
    }
    const auto type = uiButton->Type();
    const auto state = uiButton->State();
    uiButton->MainGraphic()->SetColor(GetButtonColor(type, state));
    uiButton->Icon()->Icon()->SetColor(GetButtonIconColor(type, state));
    uiButton->MainGraphic()->SetPixelsPerUnitMultiplier(GetButtonCornerRadius(type));
}

} // namespace PVA::GUI
