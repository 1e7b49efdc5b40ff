#pragma once

#include "engine/container/IInstaller.h"
#include "foundation/settings/InputInstallerSettings.h"

#include <filesystem>

namespace PVA::Installers {

// Carries the touch timings record, read from FileName in the settings folder, and binds it. It
// must outlive the container.
class InputInstaller : public engine::IInstaller {
public:
    using Settings = InputInstallerSettings;
    static constexpr const char* FileName = "InputInstaller.json";

    // Fails with SettingsLoadError naming the file and the field.
    explicit InputInstaller(const std::filesystem::path& settingsFolder);
    void InstallBindings(engine::Container& container) override;

    Settings InputSettings;
};

} // namespace PVA::Installers
