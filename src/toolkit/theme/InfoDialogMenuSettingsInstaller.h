/*
 * Describes the information dialog's theme file and owns the data loaded from it. The constructor
 * fills the panel, label and button records, and InstallBindings then shares them with the
 * container and builds an accessor that refers to them. Values stay as loaded until a getter
 * converts them.
 */
#pragma once

#include "engine/container/IInstaller.h"
#include "engine/scene/Vector2.h"
#include "model/values/GSize.h"
#include "toolkit/theme/ThemeAssets.h"
#include "toolkit/theme/ThemeSharedRecords.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace PVA::GUI {

class InfoDialogMenuUiSettings;

// The information dialog's look; binds its records and builds InfoDialogMenuUiSettings.
class InfoDialogMenuSettingsInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "InfoDialogMenuSettingsInstaller.json";

    struct PanelSettings {
        float WidthPx = 0;
        float MinHeightPx = 0;
        engine::Color Color;
        float RoundedCornerRadiusMultiplierInBaseFour = 0;
        PVA_THEME_FIELDS(WidthPx, MinHeightPx, Color, RoundedCornerRadiusMultiplierInBaseFour)
    };
    // Also the simple dialogs' label record.
    struct LabelSettings {
        float TitleWidthPx = 0;
        float TitleMinHeightPx = 0;
        float TitleHeightPerTextLinePx = 0;
        float TitleMarginTop = 0;
        std::int32_t TitleFontSize = 0;
        float TitleLetterSpacing = 0;
        ThemeFont TitleFont;
        ColorStateList TitleColorSettings;
        float LabelSpacingVertical = 0;
        float MessageWidthPx = 0;
        float MessageMinHeightPx = 0;
        float MessageHeightPerTextLinePx = 0;
        float MessageMarginBot = 0;
        std::int32_t MessageFontSize = 0;
        float MessageLetterSpacing = 0;
        // Returned as stored, whereas the letter spacing above goes through ThemeRules::Px.
        float MessageLineSpacing = 0;
        ThemeFont MessageFont;
        ColorStateList MessageColorSettings;
        PVA_THEME_FIELDS(TitleWidthPx, TitleMinHeightPx, TitleHeightPerTextLinePx, TitleMarginTop, TitleFontSize,
                         TitleLetterSpacing, TitleFont, TitleColorSettings, LabelSpacingVertical, MessageWidthPx,
                         MessageMinHeightPx, MessageHeightPerTextLinePx, MessageMarginBot, MessageFontSize,
                         MessageLetterSpacing, MessageLineSpacing, MessageFont, MessageColorSettings)
    };
    // A single size and position; the accessor converts the size with ThemeRules::Size and the
    // position with ThemeRules::Vec.
    struct ButtonSettings {
        Core::Models::GSize SizePx;
        engine::Vector2 Position;
        PVA_THEME_FIELDS(SizePx, Position)
    };

    // Loads the whole file at once, so the three records are filled before InstallBindings can be
    // called.
    explicit InfoDialogMenuSettingsInstaller(const std::filesystem::path& settingsFolder);
    ~InfoDialogMenuSettingsInstaller() override;
    void InstallBindings(engine::Container& container) override;

    PanelSettings Panel;
    LabelSettings Labels;
    ButtonSettings Buttons;
    PVA_THEME_FIELDS(Panel, Labels, Buttons)

private:
    // Null until InstallBindings runs. It comes after the records so that it is destroyed first
    // and its references never outlast them.
    std::unique_ptr<InfoDialogMenuUiSettings> uiSettings_;
};

} // namespace PVA::GUI
