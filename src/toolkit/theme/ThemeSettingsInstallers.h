#pragma once

#include "engine/container/IInstaller.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace PVA::GUI {

// Every settings installer of the theme, in the order the composition runs them. Reading happens
// at construction, so a missing or malformed record fails the start before anything is bound.
// It must outlive the container.
class ThemeSettingsInstallers : public engine::IInstaller {
public:
    explicit ThemeSettingsInstallers(const std::filesystem::path& settingsFolder);
    void InstallBindings(engine::Container& container) override;

    const std::vector<std::unique_ptr<engine::IInstaller>>& Installers() const { return installers_; }

private:
    std::vector<std::unique_ptr<engine::IInstaller>> installers_;
};

} // namespace PVA::GUI
