#pragma once

#include "engine/container/IInstaller.h"
#include "foundation/settings/PluginSettingsInstallerSettings.h"

#include <filesystem>

namespace PVA::Installers {

// Carries the built-in plugin uids, read from FileName in the settings folder, and binds them. It
// must outlive the container.
class PluginSettingsInstaller : public engine::IInstaller {
public:
    using Settings = PluginSettingsInstallerSettings;
    static constexpr const char* FileName = "PluginSettingsInstaller.json";

    // Fails with SettingsLoadError naming the file and the field.
    explicit PluginSettingsInstaller(const std::filesystem::path& settingsFolder);
    void InstallBindings(engine::Container& container) override;

    Settings PluginSettings;
};

} // namespace PVA::Installers
