#pragma once

#include "engine/container/IInstaller.h"
#include "app/settings/AppInstallerSettings.h"
#include "foundation/settings/ControllersInstallerSettings.h"
#include "foundation/settings/FactoriesInstallerSettings.h"
#include "foundation/settings/NetworkInstallerSettings.h"
#include "foundation/settings/ServicesInstallerSettings.h"

#include <filesystem>

namespace PVA::Installers {

// Carries the app, network, controllers, factories and services records, read from FileName in the
// settings folder, and binds them as ready-made instances. It must outlive the container.
class AppSettingsInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "AppSettingsInstaller.json";

    // Fails with SettingsLoadError naming the file and the field.
    explicit AppSettingsInstaller(const std::filesystem::path& settingsFolder);
    void InstallBindings(engine::Container& container) override;

    AppInstallerSettings AppSettings;
    NetworkInstallerSettings NetworkSettings;
    ControllersInstallerSettings ControllersSettings;
    FactoriesInstallerSettings FactoriesSettings;
    ServicesInstallerSettings ServicesSettings;
};

} // namespace PVA::Installers
