#pragma once

#include "engine/container/IInstaller.h"
#include "engine/scene/RectOffset.h"
#include "toolkit/theme/ThemeAssets.h"
#include "toolkit/theme/ThemeSharedRecords.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace PVA::GUI {

class PluginSelectorUiSettings;

// The plugin selector panel's look; binds its records and builds PluginSelectorUiSettings.
class PluginSelectorSettingsInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "PluginSelectorSettingsInstaller.json";

    struct PluginSelectorPanelSettings {
        float HeightPx = 0;
        engine::Color Color;
        float ContentSpacing = 0;
        engine::RectOffset ContentPadding;
        PVA_THEME_FIELDS(HeightPx, Color, ContentSpacing, ContentPadding)
    };
    struct PluginSelectorPluginFieldSetting {
        float HeightPx = 0;
        engine::Color Color;
        engine::Color SelectorFieldColor;
        float SelectorMarginRightPx = 0;
        float ButtonSizePx = 0;
        float PlayStopButtonSizePx = 0;
        float PlayStopButtonIconSizePx = 0;
        float InfoButtonMarginRightPx = 0;
        float FolderButtonMarginRightPx = 0;
        float PlayStopButtonMarginRightPx = 0;
        ThemeSprite InfoButtonIcon;
        ThemeSprite FolderButtonIcon;
        ThemeSprite PlayButtonIcon;
        ThemeSprite StopButtonIcon;
        engine::Color InfoButtonIconColor;
        engine::Color FolderButtonIconColor;
        float LabelMarginTop = 0;
        float LabelMarginBottom = 0;
        float LabelMarginLeft = 0;
        float LabelMarginRight = 0;
        std::int32_t LabelFontSize = 0;
        float LabelLetterSpacing = 0;
        ThemeFont LabelFont;
        ColorStateList LabelColorSettings;
        std::string ChoosePluginLabelText;
        std::string ChooseParameterLabelText;
        std::string ChooseValueLabelText;
        PVA_THEME_FIELDS(HeightPx, Color, SelectorFieldColor, SelectorMarginRightPx, ButtonSizePx, PlayStopButtonSizePx,
                         PlayStopButtonIconSizePx, InfoButtonMarginRightPx, FolderButtonMarginRightPx,
                         PlayStopButtonMarginRightPx, InfoButtonIcon, FolderButtonIcon, PlayButtonIcon, StopButtonIcon,
                         InfoButtonIconColor, FolderButtonIconColor, LabelMarginTop, LabelMarginBottom,
                         LabelMarginLeft, LabelMarginRight, LabelFontSize, LabelLetterSpacing, LabelFont,
                         LabelColorSettings, ChoosePluginLabelText, ChooseParameterLabelText, ChooseValueLabelText)
    };
    struct PluginSelectorSendValueField {
        float HeightPx = 0;
        engine::Color Color;
        float CheckboxSizePx = 0;
        engine::RectOffset BackgroundMargin;
        float LabelMarginLeft = 0;
        std::int32_t LabelFontSize = 0;
        float LabelLetterSpacing = 0;
        ThemeFont LabelFont;
        ColorStateList LabelColorSettings;
        std::string LabelText;
        PVA_THEME_FIELDS(HeightPx, Color, CheckboxSizePx, BackgroundMargin, LabelMarginLeft, LabelFontSize,
                         LabelLetterSpacing, LabelFont, LabelColorSettings, LabelText)
    };
    struct PluginSelectorButtonsField {
        float HeightPx = 0;
        float AssignButtonWidthPx = 0;
        float ResetButtonWidthPx = 0;
        float ButtonSpacing = 0;
        ThemeSprite ResetButtonIcon;
        float ResetIconWidthPx = 0;
        float ResetIconMarginLeft = 0;
        float ResetLabelMarginLeft = 0;
        std::int32_t LabelFontSize = 0;
        float LabelLetterSpacing = 0;
        ThemeFont LabelFont;
        ColorStateList LabelColorSettings;
        std::string AssignButtonLabelText;
        std::string ResetButtonLabelText;
        std::vector<ComponentStateColorSettings> AssignButtonColorStates;
        std::vector<ComponentStateColorSettings> ResetButtonColorStates;
        std::vector<ComponentStateColorSettings> ResetButtonIconColorStates;
        PVA_THEME_FIELDS(HeightPx, AssignButtonWidthPx, ResetButtonWidthPx, ButtonSpacing, ResetButtonIcon,
                         ResetIconWidthPx, ResetIconMarginLeft, ResetLabelMarginLeft, LabelFontSize, LabelLetterSpacing,
                         LabelFont, LabelColorSettings, AssignButtonLabelText, ResetButtonLabelText,
                         AssignButtonColorStates, ResetButtonColorStates, ResetButtonIconColorStates)
    };
    struct PluginSelectorFieldsSetting {
        PluginSelectorPluginFieldSetting PluginAndParameterFieldSetting;
        PluginSelectorSendValueField SendValueFieldSetting;
        PluginSelectorButtonsField ButtonsFieldSetting;
        PVA_THEME_FIELDS(PluginAndParameterFieldSetting, SendValueFieldSetting, ButtonsFieldSetting)
    };

    explicit PluginSelectorSettingsInstaller(const std::filesystem::path& settingsFolder);
    ~PluginSelectorSettingsInstaller() override;
    void InstallBindings(engine::Container& container) override;

    PluginSelectorPanelSettings PanelSettings;
    PluginSelectorFieldsSetting PanelFieldsSettings;
    PVA_THEME_FIELDS(PanelSettings, PanelFieldsSettings)

private:
    std::unique_ptr<PluginSelectorUiSettings> uiSettings_;
};

} // namespace PVA::GUI
