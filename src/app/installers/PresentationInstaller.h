#pragma once

#include "engine/container/IInstaller.h"

namespace PVA::Installers {

// The presentation on the app's scene: screen and grid geometry from the theme, the control view
// templates in the theme's look, their pool, the facade factories, the layout builder and the
// renderer drawing into the PVAView layer.
class PresentationInstaller final : public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

} // namespace PVA::Installers
