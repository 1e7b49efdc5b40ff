#pragma once

#include "engine/container/IInstaller.h"

namespace PVA::Installers {

// The factories of models and states.
class FactoriesInstaller final : public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

} // namespace PVA::Installers
