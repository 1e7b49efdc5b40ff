#pragma once

#include "engine/container/IInstaller.h"

namespace PVA::Installers {

// The views the facades get: a new layout view for each layout facade, a new widget view for each
// widget facade, the stand-by view for any other asker; and the layout paginator.
class FacadesInstaller final : public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

} // namespace PVA::Installers
