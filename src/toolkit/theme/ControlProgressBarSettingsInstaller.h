/*
 * Declares the progress bar's single record and the installer that loads it, binds it and owns the
 * accessor reading it.
 */
#pragma once

#include "engine/container/IInstaller.h"
#include "engine/scene/Color.h"
#include "toolkit/theme/ThemeMacros.h"

#include <filesystem>
#include <memory>

namespace PVA::GUI {

class ControlProgressBarUiSettings;

// The progress-bar control's tracks; binds its record and builds ControlProgressBarUiSettings.
class ControlProgressBarSettingsInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "ControlProgressBarSettingsInstaller.json";

    // Nested in this installer, so it is a different type from the slider installer's record of
    // the same name and the two container bindings stay distinct. Unlike that one, it has no thumb
    // size.
    struct ControlSliderSetting {
        float TrackBackgroundWidth = 0;
        float TrackForegroundWidth = 0;
        engine::Color TrackBackgroundMask;
        float RoundCornerMultiplier = 0;
        PVA_THEME_FIELDS(TrackBackgroundWidth, TrackForegroundWidth, TrackBackgroundMask, RoundCornerMultiplier)
    };

    explicit ControlProgressBarSettingsInstaller(const std::filesystem::path& settingsFolder);
    ~ControlProgressBarSettingsInstaller() override;
    void InstallBindings(engine::Container& container) override;

    ControlSliderSetting Settings;
    PVA_THEME_FIELDS(Settings)

private:
    // Null until InstallBindings runs.
    std::unique_ptr<ControlProgressBarUiSettings> uiSettings_;
};

} // namespace PVA::GUI
