/*
 * Answers theme questions for the common controls out of four settings records that it refers to
 * but does not own. Simple values come from a list of getters, each an expression over a record,
 * usually passed through ThemeRules to turn the stored number into the one a widget uses. Values
 * that depend on a button type, or on whether a control is on, have hand-written methods instead.
 * The records are filled by GlobalUiSettingsInstaller, which then builds this object, so they have
 * to be loaded before widgets ask for values.
 */
#pragma once

#include "foundation/controllers/Singleton.h"
#include "toolkit/theme/GlobalUiSettingsInstaller.h"
#include "toolkit/theme/ThemeRules.h"

#include <optional>

namespace PVA::GUI {

// Forward declarations are enough here because the methods only take pointers; the source file
// that calls into the widgets includes their full definitions.
class UiButton;
class UiIconButton;

// A GET row holds a return type, a name and an expression; a STATE row's expression may also use
// `state`. Commas are fine inside parentheses, but a bare one, as in a template type with two
// arguments, would split the row into too many macro arguments. Each row but the last needs its
// trailing backslash, and a // comment between rows would swallow the rows after it. The caret
// width is cut, not rounded: density 1.5 times a stored width of 3 is 4.5, which becomes 4.
#define PVA_GLOBAL_UI_SETTINGS_GETTERS(GET, STATE)                                                                     \
    STATE(engine::Color, GetIconStateColor, Whole(_states.Icon, state))                                                \
    STATE(engine::Color, GetLabelStateColor, Whole(_states.Label, state))                                              \
    STATE(engine::Color, GetOverlayStateColor, Whole(_states.Overlay, state))                                          \
    STATE(engine::Color, GetOutlineStateColor, Whole(_states.Outline, state))                                          \
    STATE(engine::Color, GetInputStateColor, Whole(_states.Input, state))                                              \
    STATE(engine::Color, GetRippleVfxStateColor, Whole(_states.RippleVfx, state))                                      \
    STATE(engine::Color, GetDelimiterColor, Whole(_states.Delimiter, state))                                           \
    GET(Core::Models::GSize, GetSwitchSize, ThemeRules::Size(_components.Switch.WidthPx, _components.Switch.HeightPx)) \
    GET(ShadowOverlapSetting, GetSwitchShadowOverlap, ThemeRules::Shadow(_components.Switch.ShadowOverlapping))       \
    GET(Core::Models::GSize, GetRadiobuttonSize,                                                                       \
        ThemeRules::Size(_components.Radiobutton.WidthPx, _components.Radiobutton.HeightPx))                           \
    GET(Core::Models::GSize, GetRadiobuttonOuterCircleSize,                                                            \
        ThemeRules::Square(_components.Radiobutton.OuterCircleDiameterPx))                                             \
    GET(Core::Models::GSize, GetRadiobuttonInnerCircleSize,                                                            \
        ThemeRules::Square(_components.Radiobutton.InnerCircleDiameterPx))                                             \
    GET(std::int32_t, GetInputCaretWidth,                                                                              \
        static_cast<std::int32_t>(ThemeRules::Density() * static_cast<float>(_components.Input.CaretWidth)))           \
    GET(engine::Color, GetInputPlaceholderColor, _components.Input.PlaceholderColor)                                   \
    GET(float, GetDropdownInputHeight, ThemeRules::Px(Dropdown().InputHeightPx))                                       \
    GET(engine::Color, GetDropdownInputColor, Dropdown().Color)                                                        \
    GET(float, GetDropdownInputCornerRadius, ThemeRules::Corner(Dropdown().RoundedCornerRadiusMultiplierInBaseFour))   \
    GET(float, GetDropdownInputScrollbarCornerRadius, ThemeRules::ScrollbarCorner(Dropdown().ScrollbarRoundedCornerRadius)) \
    GET(float, GetDropdownInputMarginLeft, ThemeRules::Px(Dropdown().InputMarginLeft))                                 \
    GET(float, GetDropdownInputMarginRight, ThemeRules::Px(Dropdown().InputMarginRight))                               \
    GET(std::int32_t, GetDropdownInputFontSize, ThemeRules::Font(Dropdown().InputFontSize))                            \
    GET(float, GetDropdownInputLetterSpacing, ThemeRules::Px(Dropdown().InputLetterSpacing))                           \
    GET(ThemeFont, GetDropdownInputFont, Dropdown().InputFont)                                                         \
    STATE(engine::Color, GetDropdownInputFontColor, ThemeRules::LabelColor(Dropdown().InputLabelSettings, state))      \
    STATE(engine::Color, GetDropdownInputPlaceholderFontColor,                                                         \
          ThemeRules::LabelColor(Dropdown().InputLabelPlaceholderSettings, state))                                     \
    GET(float, GetDropdownInputExpandIconSize, ThemeRules::Px(Dropdown().ExpandIconSizePx))                            \
    GET(float, GetDropdownInputExpandSpeed, Dropdown().ExpandSpeed)                                                    \
    GET(float, GetDropdownInputMaxHeight, ThemeRules::Px(Dropdown().MaxHeightPx))                                      \
    GET(float, GetDropdownInputListMarginTop, ThemeRules::Px(Dropdown().DropdownMarginTop))                            \
    GET(engine::RectOffset, GetDropdownInputContentMargin, ThemeRules::Margin(Dropdown().DropdownContentMargin))       \
    GET(engine::RectOffset, GetDropdownInputContentPadding, ThemeRules::Padding(Dropdown().DropdownContentPadding))    \
    GET(float, GetDropdownInputContentSpacing, ThemeRules::Ceil(Dropdown().DropdownContentVerticalSpacing))            \
    GET(float, GetDropdownInputItemHeight, ThemeRules::Px(Dropdown().DropdownItemHeightPx))                            \
    GET(float, GetDropdownInputItemDelimiterHeight, ThemeRules::Ceil(Dropdown().DropdownDelimiterHeightPx))            \
    GET(engine::Color, GetDropdownInputItemDelimiterColor, Dropdown().DropdownDelimiterColor)                          \
    GET(float, GetDropdownInputItemLabelMarginLeft, ThemeRules::Px(Dropdown().DropdownItemLabelMarginLeft))            \
    GET(float, GetDropdownInputItemLabelMarginRight, ThemeRules::Px(Dropdown().DropdownItemLabelMarginRight))          \
    GET(float, GetDropdownInputItemLabelMarginTop, ThemeRules::Px(Dropdown().DropdownItemLabelMarginTop))              \
    GET(float, GetDropdownInputItemLabelMarginBottom, ThemeRules::Px(Dropdown().DropdownItemLabelMarginBottom))        \
    GET(std::int32_t, GetDropdownInputItemLabelFontSize, ThemeRules::Font(Dropdown().DropdownItemLabelFontSize))       \
    GET(float, GetDropdownInputItemLabelLetterSpacing, ThemeRules::Px(Dropdown().DropdownItemLabelLetterSpacing))      \
    GET(ThemeFont, GetDropdownInputItemLabelFont, Dropdown().DropdownItemLabelFont)                                    \
    STATE(engine::Color, GetDropdownInputItemLabelFontColor,                                                           \
          ThemeRules::LabelColor(Dropdown().DropdownItemLabelSettings, state))                                         \
    GET(float, GetDropdownInputScrollbarWidth, ThemeRules::Px(Dropdown().ScrollbarWidthPx))                            \
    GET(float, GetDropdownInputScrollbarMarginRight, ThemeRules::Px(Dropdown().ScrollbarMarginRight))                  \
    GET(float, GetDropdownInputScrollbarMarginTop, ThemeRules::Px(Dropdown().ScrollbarMarginTop))                      \
    GET(float, GetDropdownInputScrollbarMarginBottom, ThemeRules::Px(Dropdown().ScrollbarMarginBottom))                \
    GET(engine::Color, GetDropdownInputScrollbarColor, Dropdown().ScrollbarColor)                                      \
    GET(engine::Color, GetShadowColor, _shadowSettings.Color)                                                          \
    GET(ShadowOverlapSetting, GetShadowOverlap, ThemeRules::Shadow(_shadowSettings.Overlapping))                       \
    GET(engine::Color, GetDefaultWhiteColor, _otherSetting.DefaultWhite)                                               \
    GET(engine::Color, GetScrollHandleColor, _otherSetting.ScrollHandleColor)

// The global theme accessor: state colours of every element kind, the selection controls, the
// button styles and the dropdown input. Every other accessor falls back to its colours.
class GlobalUiSettings : public Core::Controllers::Singleton<GlobalUiSettings> {
public:
    using Installer = GlobalUiSettingsInstaller;

    // The records must outlive this object.
    GlobalUiSettings(const Installer::StatesSettings& states, const Installer::DropShadowSettings& shadowSettings,
                     const Installer::ComponentsSetting& components, const Installer::OtherSettings& otherSetting)
        : _states(states), _shadowSettings(shadowSettings), _components(components), _otherSetting(otherSetting)
    {
    }

    // The expressions name private members and functions declared further down, such as Whole and
    // Dropdown(). That works because bodies defined inside a class are compiled with the whole
    // class in view.
    PVA_GLOBAL_UI_SETTINGS_GETTERS(PVA_THEME_GETTER, PVA_THEME_STATE_GETTER)

    // Icon, Label, Overlay and Outline only; magenta for every other kind.
    engine::Color GetStateColor(UiComponentType component, InteractableComponentStateType stateType) const;
    // The alpha-only rule: `color` is the control's current colour, `active` whether it is on.
    engine::Color GetSwitchStateColor(InteractableComponentStateType stateType, SwitchComponentType sType,
                                      engine::Color color, bool active) const;
    // Follows the same rule as the switch but with a single colour set, so there is no part to
    // choose. `active` matters only in the Disabled state, where it picks the hue between
    // ActiveColor and EnabledColor.
    engine::Color GetRadiobuttonColor(InteractableComponentStateType state, engine::Color color, bool active) const;
    // Same rule as the radio button, read from the checkbox's own colours, so the two can be
    // themed apart.
    engine::Color GetCheckboxColor(InteractableComponentStateType state, engine::Color color, bool active) const;

    // The button's background colour. It is looked up in the state records, not in the style that
    // GetButtonComponentSettings returns, so a type needs an entry in both lists to be fully
    // themed. Magenta if the type has no entry.
    engine::Color GetButtonColor(UiButtonType type, InteractableComponentStateType state) const;
    // Comes from the style's LabelSettings; magenta if the type has no style.
    engine::Color GetButtonLabelColor(UiButtonType type, InteractableComponentStateType state) const;
    // Comes from the style's IconSettings, so one type can tint text and icons differently;
    // magenta if the type has no style.
    engine::Color GetButtonIconColor(UiButtonType type, InteractableComponentStateType state) const;
    // Handed to the background image as its pixels-per-unit multiplier. A type without a style
    // gives 0.
    float GetButtonCornerRadius(UiButtonType type) const;
    // There is no separate signal for a missing style; call GetButtonComponentSettings to tell
    // that apart from a stored size of 0.
    std::int32_t GetButtonFontSize(UiButtonType type) const;
    // Empty when the type has no style, so test it before reading the key.
    std::optional<ThemeFont> GetButtonFont(UiButtonType type) const;
    // A type without a style gives 0, the same as a style that stores 0.
    float GetButtonLetterSpacing(UiButtonType type) const;
    // Null when no style matches the type. The pointer leads into the Button list of the
    // components record, so it must not be kept across a change to that list, which may move or
    // remove the entries.
    const Installer::ButtonComponentSetting* GetButtonComponentSettings(UiButtonType type) const;
    // Styles a text button by its type and state; a button without background stays unstyled.
    void SetButtonSettings(UiButton* uiButton) const;
    // Styles an icon button; it needs its background and its icon.
    void SetIconButtonSettings(UiIconButton* uiButton) const;

    // A state's colour whole, all four channels; magenta outside the four states.
    static engine::Color Whole(const Installer::StateColorSetting& setting, InteractableComponentStateType state);
    // Takes the opacity from the record and, where the state's UseOnlyAlpha flag is set, the hue
    // from elsewhere: from `color` for Enabled, Active and Selected, from the record's ActiveColor
    // or EnabledColor for Disabled. With the flag clear, the result equals Whole for that state.
    // Magenta outside the four states.
    static engine::Color AlphaOnly(const Installer::StateColorSetting& setting, InteractableComponentStateType state,
                                   engine::Color color, bool active);

private:
    // Shortens the dropdown rows of the getter list. It returns a reference into the components
    // record, so calling it for each value copies nothing.
    const GlobalUiSettingsInstaller::DropdownInputField& Dropdown() const { return _components.DropdownInputField; }

    // The four references are bound once in the constructor and can't be pointed at other records
    // later, which also rules out assigning one accessor to another. To change the theme behind a
    // living accessor, the records themselves have to change in place.
    const Installer::StatesSettings& _states;
    const Installer::DropShadowSettings& _shadowSettings;
    const Installer::ComponentsSetting& _components;
    const Installer::OtherSettings& _otherSetting;
};

} // namespace PVA::GUI
