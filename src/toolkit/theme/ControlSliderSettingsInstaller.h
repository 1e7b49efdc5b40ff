/*
 * Declares the slider's track and thumb record with the installer that loads, binds and owns
 * everything built on it. Construction fills the record, and the accessor exists only once
 * InstallBindings has run.
 */
#pragma once

#include "engine/container/IInstaller.h"
#include "engine/scene/Color.h"
#include "model/values/GSize.h"
#include "toolkit/theme/ThemeMacros.h"

#include <filesystem>
#include <memory>

namespace PVA::GUI {

class ControlSliderUiSettings;

// The slider control's tracks and thumb; binds its record and builds ControlSliderUiSettings.
class ControlSliderSettingsInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "ControlSliderSettingsInstaller.json";

    struct ControlSliderSetting {
        float TrackBackgroundWidth = 0;
        float TrackForegroundWidth = 0;
        // The one field the progress bar's record lacks; the other four have the same names and
        // types there.
        Core::Models::GSize ThumbSize;
        engine::Color TrackBackgroundMask;
        float RoundCornerMultiplier = 0;
        PVA_THEME_FIELDS(TrackBackgroundWidth, TrackForegroundWidth, ThumbSize, TrackBackgroundMask, RoundCornerMultiplier)
    };

    explicit ControlSliderSettingsInstaller(const std::filesystem::path& settingsFolder);
    ~ControlSliderSettingsInstaller() override;
    void InstallBindings(engine::Container& container) override;

    ControlSliderSetting Settings;
    PVA_THEME_FIELDS(Settings)

private:
    // Declared below Settings so that it is destroyed first and does not outlast the record it
    // refers to.
    std::unique_ptr<ControlSliderUiSettings> uiSettings_;
};

} // namespace PVA::GUI
