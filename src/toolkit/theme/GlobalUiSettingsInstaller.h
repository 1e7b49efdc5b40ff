/*
 * Defines the shape of the global theme file and owns the loaded data. The constructor fills the
 * four top-level records from the file, and InstallBindings later hands them to the container and
 * builds the accessor that reads them. State colours and component styles are kept in separate
 * records, so a button is described in two places joined by its type. The numbers are held as
 * loaded; scaling happens when the accessor's getters are called.
 */
#pragma once

#include "engine/container/IInstaller.h"
#include "engine/scene/RectOffset.h"
#include "toolkit/theme/ThemeAssets.h"
#include "toolkit/theme/ThemeEnums.h"
#include "toolkit/theme/ThemeSharedRecords.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace PVA::GUI {

// Only a unique_ptr to it is held here, so the header can do without the accessor's definition,
// which itself includes this header.
class GlobalUiSettings;

// The global state colours and component styles; binds its records and builds GlobalUiSettings.
// It must outlive the container.
class GlobalUiSettingsInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "GlobalUiSettingsInstaller.json";

    // Each state pairs a colour with a flag. The flags count only for switches, radio buttons and
    // checkboxes, which are resolved through AlphaOnly; for the other elements Whole ignores them
    // and returns the colour with all four channels.
    struct StateColorSetting {
        engine::Color EnabledColor;
        bool EnabledColorUseOnlyAlpha = false;
        engine::Color ActiveColor;
        bool ActiveColorUseOnlyAlpha = false;
        engine::Color DisabledColor;
        bool DisabledColorUseOnlyAlpha = false;
        engine::Color SelectedColor;
        bool SelectedColorUseOnlyAlpha = false;
        // Names each field of the record, so a field added above needs a place here too. The same
        // holds for the other records.
        PVA_THEME_FIELDS(EnabledColor, EnabledColorUseOnlyAlpha, ActiveColor, ActiveColorUseOnlyAlpha, DisabledColor,
                         DisabledColorUseOnlyAlpha, SelectedColor, SelectedColorUseOnlyAlpha)
    };
    struct SwitchStateColorSetting {
        StateColorSetting Track;
        StateColorSetting Thumb;
        PVA_THEME_FIELDS(Track, Thumb)
    };
    // `Type` is the key that GetButtonColor searches by. An entry counts as Primary until its type
    // is set.
    struct ButtonStateColorSetting {
        UiButtonType Type = UiButtonType::Primary;
        StateColorSetting Setting;
        PVA_THEME_FIELDS(Type, Setting)
    };
    struct StatesSettings {
        StateColorSetting Icon;
        StateColorSetting Label;
        StateColorSetting Overlay;
        StateColorSetting Outline;
        SwitchStateColorSetting Switch;
        StateColorSetting RippleVfx;
        StateColorSetting Radiobutton;
        StateColorSetting Checkbox;
        // A list, not one field per type, so a button type may be absent; its background then
        // comes out magenta.
        std::vector<ButtonStateColorSetting> Button;
        StateColorSetting Delimiter;
        StateColorSetting Input;
        PVA_THEME_FIELDS(Icon, Label, Overlay, Outline, Switch, RippleVfx, Radiobutton, Checkbox, Button, Delimiter, Input)
    };
    struct SwitchComponentSetting {
        float WidthPx = 0;
        float HeightPx = 0;
        ShadowOverlapSetting ShadowOverlapping;
        PVA_THEME_FIELDS(WidthPx, HeightPx, ShadowOverlapping)
    };
    // Each circle has one diameter, which the accessor turns into a square size; the control's own
    // width and height may differ.
    struct RadiobuttonComponentSetting {
        float WidthPx = 0;
        float HeightPx = 0;
        float OuterCircleDiameterPx = 0;
        float InnerCircleDiameterPx = 0;
        PVA_THEME_FIELDS(WidthPx, HeightPx, OuterCircleDiameterPx, InnerCircleDiameterPx)
    };
    struct InputComponentSetting {
        // Multiplied by the density and cut to a whole number when read.
        std::int32_t CaretWidth = 0;
        engine::Color PlaceholderColor;
        PVA_THEME_FIELDS(CaretWidth, PlaceholderColor)
    };
    // One entry serves both button widgets: the text button reads LabelSettings, the icon button
    // reads IconSettings, and both use the corner multiplier. Font, size and spacing are applied
    // only to a text label.
    struct ButtonComponentSetting {
        UiButtonType Type = UiButtonType::Primary;
        std::int32_t FontSize = 0;
        float LetterSpacing = 0;
        ThemeFont Font;
        ColorStateList LabelSettings;
        ColorStateList IconSettings;
        float RoundedCornerRadiusMultiplierInBaseFour = 0;
        PVA_THEME_FIELDS(Type, FontSize, LetterSpacing, Font, LabelSettings, IconSettings,
                         RoundedCornerRadiusMultiplierInBaseFour)
    };
    // The Px ending does not tell which fields are scaled: InputMarginLeft goes through
    // ThemeRules::Px just as InputHeightPx does. The accessor's getter list is the place to check
    // how a field is converted.
    struct DropdownInputField {
        float MaxHeightPx = 0;
        engine::Color Color;
        float RoundedCornerRadiusMultiplierInBaseFour = 0;
        float InputHeightPx = 0;
        float InputMarginLeft = 0;
        float InputMarginRight = 0;
        std::int32_t InputFontSize = 0;
        float InputLetterSpacing = 0;
        ThemeFont InputFont;
        ColorStateList InputLabelSettings;
        ColorStateList InputLabelPlaceholderSettings;
        float ExpandIconSizePx = 0;
        // Returned as stored, with no scaling.
        float ExpandSpeed = 0;
        float DropdownMarginTop = 0;
        engine::RectOffset DropdownContentMargin;
        engine::RectOffset DropdownContentPadding;
        // Read through ThemeRules::Ceil, like the delimiter height, where the neighbouring sizes
        // use ThemeRules::Px.
        float DropdownContentVerticalSpacing = 0;
        float DropdownItemHeightPx = 0;
        float DropdownDelimiterHeightPx = 0;
        engine::Color DropdownDelimiterColor;
        float DropdownItemLabelMarginLeft = 0;
        float DropdownItemLabelMarginRight = 0;
        float DropdownItemLabelMarginTop = 0;
        float DropdownItemLabelMarginBottom = 0;
        std::int32_t DropdownItemLabelFontSize = 0;
        float DropdownItemLabelLetterSpacing = 0;
        ThemeFont DropdownItemLabelFont;
        ColorStateList DropdownItemLabelSettings;
        float ScrollbarWidthPx = 0;
        float ScrollbarMarginRight = 0;
        float ScrollbarMarginTop = 0;
        float ScrollbarMarginBottom = 0;
        engine::Color ScrollbarColor;
        float ScrollbarRoundedCornerRadius = 0;
        PVA_THEME_FIELDS(MaxHeightPx, Color, RoundedCornerRadiusMultiplierInBaseFour, InputHeightPx, InputMarginLeft,
                         InputMarginRight, InputFontSize, InputLetterSpacing, InputFont, InputLabelSettings,
                         InputLabelPlaceholderSettings, ExpandIconSizePx, ExpandSpeed, DropdownMarginTop,
                         DropdownContentMargin, DropdownContentPadding, DropdownContentVerticalSpacing,
                         DropdownItemHeightPx, DropdownDelimiterHeightPx, DropdownDelimiterColor,
                         DropdownItemLabelMarginLeft, DropdownItemLabelMarginRight, DropdownItemLabelMarginTop,
                         DropdownItemLabelMarginBottom, DropdownItemLabelFontSize, DropdownItemLabelLetterSpacing,
                         DropdownItemLabelFont, DropdownItemLabelSettings, ScrollbarWidthPx, ScrollbarMarginRight,
                         ScrollbarMarginTop, ScrollbarMarginBottom, ScrollbarColor, ScrollbarRoundedCornerRadius)
    };
    struct ComponentsSetting {
        SwitchComponentSetting Switch;
        InputComponentSetting Input;
        RadiobuttonComponentSetting Radiobutton;
        std::vector<ButtonComponentSetting> Button;
        // The type is written with its outer class because the member has the same name;
        // unqualified, the name would change its meaning inside the struct, which C++ does not
        // allow.
        GlobalUiSettingsInstaller::DropdownInputField DropdownInputField;
        PVA_THEME_FIELDS(Switch, Input, Radiobutton, Button, DropdownInputField)
    };
    struct DropShadowSettings {
        ShadowOverlapSetting Overlapping;
        float BlurFactor = 0;
        engine::Color Color;
        PVA_THEME_FIELDS(Overlapping, BlurFactor, Color)
    };
    struct OtherSettings {
        engine::Color DefaultWhite;
        engine::Color ScrollHandleColor;
        PVA_THEME_FIELDS(DefaultWhite, ScrollHandleColor)
    };

    // Fails with SettingsLoadError naming the file and the field.
    explicit GlobalUiSettingsInstaller(const std::filesystem::path& settingsFolder);
    ~GlobalUiSettingsInstaller() override;
    void InstallBindings(engine::Container& container) override;

    // The accessor refers to these records directly, so they must stay in place once
    // InstallBindings has run.
    ComponentsSetting Components;
    StatesSettings States;
    DropShadowSettings ShadowSettings;
    OtherSettings OtherSetting;
    PVA_THEME_FIELDS(Components, States, ShadowSettings, OtherSetting)

private:
    // Null until InstallBindings runs. Declared after the records so that it is destroyed before
    // them, as members go in reverse order. Holding it also makes the installer non-copyable,
    // which keeps the accessor's references tied to one set of records.
    std::unique_ptr<GlobalUiSettings> uiSettings_;
};

} // namespace PVA::GUI
