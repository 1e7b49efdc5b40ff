/*
 * Declares the look of the editor's selection handles as one record, loaded on construction.
 * InstallBindings exposes it both as a container binding and through the accessor this installer
 * owns.
 */
#pragma once

#include "engine/container/IInstaller.h"
#include "engine/scene/Color.h"
#include "model/values/GSize.h"
#include "toolkit/theme/ThemeAssets.h"
#include "toolkit/theme/ThemeMacros.h"

#include <filesystem>
#include <memory>

namespace PVA::GUI {

class ControlSelectionUiSettings;

// The editor's selection circles and border; binds its record and builds ControlSelectionUiSettings.
class ControlSelectionSettingInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "ControlSelectionSettingInstaller.json";

    struct ControlSelectionSetting {
        Core::Models::GSize CircleSizePx;
        Core::Models::GSize ResizeCircleSizePx;
        // Separate from the drawn circle sizes, so the touchable area can change without altering
        // how the handles look.
        Core::Models::GSize CircleInteractableAreaSize;
        engine::Color CircleColor;
        ThemeTemplate SelectionPrefab;
        PVA_THEME_FIELDS(CircleSizePx, ResizeCircleSizePx, CircleInteractableAreaSize, CircleColor, SelectionPrefab)
    };

    explicit ControlSelectionSettingInstaller(const std::filesystem::path& settingsFolder);
    ~ControlSelectionSettingInstaller() override;
    void InstallBindings(engine::Container& container) override;

    // The accessor and its getters refer to this very object, so it has to stay in place while
    // they are in use.
    ControlSelectionSetting Settings;
    PVA_THEME_FIELDS(Settings)

private:
    std::unique_ptr<ControlSelectionUiSettings> uiSettings_;
};

} // namespace PVA::GUI
