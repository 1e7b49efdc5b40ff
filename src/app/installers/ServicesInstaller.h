#pragma once

#include "engine/container/IInstaller.h"

namespace PVA::Installers {

// The app's services.
class ServicesInstaller final : public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

} // namespace PVA::Installers
