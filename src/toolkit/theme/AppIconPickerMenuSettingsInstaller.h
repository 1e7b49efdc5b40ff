/*
 * Describes the app icon picker as two records, one for the panel that lays icons out and one for
 * a single icon. They are read from JSON when the installer is constructed, and InstallBindings
 * then builds the accessor that refers to them.
 */
#pragma once

#include "engine/container/IInstaller.h"
#include "engine/scene/RectOffset.h"
#include "engine/scene/Vector2.h"
#include "model/values/GSize.h"
#include "toolkit/theme/ThemeAssets.h"
#include "toolkit/theme/ThemeSharedRecords.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace PVA::GUI {

class AppIconPickerMenuUiSettings;

// The app icon picker's look; binds its records for the GUI shell's accessor.
class AppIconPickerMenuSettingsInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "AppIconPickerMenuSettingsInstaller.json";

    struct IconsPanelSettings {
        engine::Color Color;
        engine::RectOffset ContentMargin;
        engine::Vector2 ContentSpacing;
        // The base count for one row; the accessor doubles it for one orientation. It is a count,
        // not a length, so it gets no pixel scaling.
        std::int32_t Columns = 0;
        PVA_THEME_FIELDS(Color, ContentMargin, ContentSpacing, Columns)
    };
    struct IconViewSettings {
        engine::Color DefaultIconColor;
        engine::Color BackgroundColor;
        engine::Color BackgroundSelectedColor;
        Core::Models::GSize IconSize;
        // A whole number here, converted to float for scaling and back again in the accessor.
        std::int32_t SelectedBorderRadius = 0;
        float RoundedCornersMultiplier = 0;
        PVA_THEME_FIELDS(DefaultIconColor, BackgroundColor, BackgroundSelectedColor, IconSize, SelectedBorderRadius,
                         RoundedCornersMultiplier)
    };

    explicit AppIconPickerMenuSettingsInstaller(const std::filesystem::path& settingsFolder);
    ~AppIconPickerMenuSettingsInstaller() override;
    void InstallBindings(engine::Container& container) override;

    IconsPanelSettings IconsPanel;
    IconViewSettings IconView;
    PVA_THEME_FIELDS(IconsPanel, IconView)

private:
    // Last member, so it goes first on destruction, while the records it refers to still exist.
    std::unique_ptr<AppIconPickerMenuUiSettings> uiSettings_;
};

} // namespace PVA::GUI
