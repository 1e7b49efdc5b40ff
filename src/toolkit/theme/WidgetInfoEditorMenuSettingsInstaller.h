#pragma once

#include "engine/container/IInstaller.h"
#include "engine/scene/RectOffset.h"
#include "model/values/GSize.h"
#include "toolkit/theme/ThemeAssets.h"
#include "toolkit/theme/ThemeSharedRecords.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace PVA::GUI {

class WidgetInfoEditorMenuUiSettings;

// The widget description editor's look; holds its record for the menus' accessor and binds nothing.
class WidgetInfoEditorMenuSettingsInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "WidgetInfoEditorMenuSettingsInstaller.json";

    struct PanelSetting {
        engine::Color Color;
        float MinHeightPx = 0;
        float MenuHeightPerInputTextLine = 0;
        engine::RectOffset Margin;
        engine::RectOffset Padding;
        std::string TitleText;
        Core::Models::GSize AcceptButtonSize;
        Core::Models::GSize AcceptButtonIconSize;
        float AcceptButtonYPos = 0;
        float TitleHeightPx = 0;
        std::int32_t TitleFontSize = 0;
        float TitleLetterSpacing = 0;
        ThemeFont TitleFont;
        ColorStateList TitleSettings;
        engine::RectOffset InfoInputMargin;
        engine::RectOffset InfoInputPadding;
        std::int32_t InfoFontSize = 0;
        float InfoLetterSpacing = 0;
        ThemeFont InfoFont;
        ColorStateList InfoSettings;
        PVA_THEME_FIELDS(Color, MinHeightPx, MenuHeightPerInputTextLine, Margin, Padding, TitleText, AcceptButtonSize,
                         AcceptButtonIconSize, AcceptButtonYPos, TitleHeightPx, TitleFontSize, TitleLetterSpacing,
                         TitleFont, TitleSettings, InfoInputMargin, InfoInputPadding, InfoFontSize, InfoLetterSpacing,
                         InfoFont, InfoSettings)
    };

    explicit WidgetInfoEditorMenuSettingsInstaller(const std::filesystem::path& settingsFolder);
    ~WidgetInfoEditorMenuSettingsInstaller() override;
    void InstallBindings(engine::Container& container) override;

    PanelSetting PanelSettings;
    PVA_THEME_FIELDS(PanelSettings)

private:
    std::unique_ptr<WidgetInfoEditorMenuUiSettings> uiSettings_;
};

} // namespace PVA::GUI
