#pragma once

#include "engine/container/IInstaller.h"

namespace PVA::Installers {

// The model nodes built per request.
class ModelsInstaller final : public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

} // namespace PVA::Installers
