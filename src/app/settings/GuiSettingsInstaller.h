#pragma once

#include "engine/container/IInstaller.h"
#include "shell/GuiInstallerSettings.h"

#include <filesystem>

namespace PVA::Installers {

// Carries the GUI record, read from FileName in the settings folder; binds it and fills the font
// preset table from it. It must outlive the container.
class GuiSettingsInstaller : public engine::IInstaller {
public:
    using Settings = GuiInstallerSettings;
    static constexpr const char* FileName = "GuiSettingsInstaller.json";

    // Fails with SettingsLoadError naming the file and the field.
    explicit GuiSettingsInstaller(const std::filesystem::path& settingsFolder);
    void InstallBindings(engine::Container& container) override;

    Settings GuiSettings;
};

} // namespace PVA::Installers
