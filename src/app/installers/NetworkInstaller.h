#pragma once

#include "engine/container/IInstaller.h"

namespace PVA::Installers {

// The network client's services.
class NetworkInstaller final : public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

} // namespace PVA::Installers
