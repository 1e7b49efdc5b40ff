#pragma once

#include "engine/container/IInstaller.h"
#include "foundation/settings/AndroidSettingsInstallerSettings.h"

#include <filesystem>

namespace PVA::Installers {

// Carries the Android record, read from FileName in the settings folder, and binds it. It must
// outlive the container.
class AndroidSettingsInstaller : public engine::IInstaller {
public:
    using Settings = AndroidSettingsInstallerSettings;
    static constexpr const char* FileName = "AndroidSettingsInstaller.json";

    // Fails with SettingsLoadError naming the file and the field.
    explicit AndroidSettingsInstaller(const std::filesystem::path& settingsFolder);
    void InstallBindings(engine::Container& container) override;

    Settings AndroidSettings;
};

} // namespace PVA::Installers
