#pragma once

#include "engine/container/IInstaller.h"
#include "toolkit/ToastrSettingsInstallerSettings.h"
#include "toolkit/ToastrUiSettings.h"

#include <filesystem>
#include <memory>

namespace PVA::Installers {

// Carries the toast record, read from FileName in the settings folder; binds it and creates the
// toasts' theme accessor over it (ToastrUiSettings::Instance()). It must outlive the container.
class ToastrSettingsInstaller : public engine::IInstaller {
public:
    using Settings = ToastrSettingsInstallerSettings;
    static constexpr const char* FileName = "ToastrSettingsInstaller.json";

    // Fails with SettingsLoadError naming the file and the field.
    explicit ToastrSettingsInstaller(const std::filesystem::path& settingsFolder);
    void InstallBindings(engine::Container& container) override;

    Settings ToastrSettings;

private:
    std::unique_ptr<GUI::ToastrUiSettings> uiSettings_;
};

} // namespace PVA::Installers
