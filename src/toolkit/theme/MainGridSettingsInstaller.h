/*
 * Holds two small colour records, loaded from one theme file, and the accessor built over the
 * first of them. The constructor fills the records and InstallBindings publishes them.
 */
#pragma once

#include "engine/container/IInstaller.h"
#include "engine/scene/Color.h"
#include "toolkit/theme/ThemeMacros.h"

#include <filesystem>
#include <memory>

namespace PVA::GUI {

class MainGridUiSettings;

// The layout grid's and the widget background's colours; binds both and builds MainGridUiSettings.
class MainGridSettingsInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "MainGridSettingsInstaller.json";

    struct GridSettings {
        engine::Color CellColor;
        PVA_THEME_FIELDS(CellColor)
    };
    struct BackgroundSettings {
        engine::Color Color;
        PVA_THEME_FIELDS(Color)
    };

    explicit MainGridSettingsInstaller(const std::filesystem::path& settingsFolder);
    ~MainGridSettingsInstaller() override;
    void InstallBindings(engine::Container& container) override;

    // The accessor keeps a reference to this member, so it must not be replaced by a temporary or
    // moved elsewhere.
    GridSettings Grid;
    BackgroundSettings Background;
    PVA_THEME_FIELDS(Grid, Background)

private:
    // Declared last so that it is destroyed before the record it refers to; null until
    // InstallBindings runs.
    std::unique_ptr<MainGridUiSettings> uiSettings_;
};

} // namespace PVA::GUI
