#pragma once

#include "engine/container/IInstaller.h"

#include <filesystem>

namespace PVA::Installers {

// The network client's services; the link's factory record is read from the settings folder.
class NetworkInstaller final : public engine::IInstaller {
public:
    explicit NetworkInstaller(std::filesystem::path settingsFolder) : settingsFolder_(std::move(settingsFolder)) {}
    void InstallBindings(engine::Container& container) override;

private:
    std::filesystem::path settingsFolder_;
};

} // namespace PVA::Installers
