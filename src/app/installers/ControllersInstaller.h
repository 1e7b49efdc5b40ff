#pragma once

#include "engine/container/IInstaller.h"

namespace PVA::Installers {

// The controllers and, last, the state machines.
class ControllersInstaller final : public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

} // namespace PVA::Installers
