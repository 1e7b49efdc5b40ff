#pragma once

#include "engine/container/IInstaller.h"

namespace PVA::Installers {

// The GUI shell: the dialog and dropdown layers, the back chain, and the connection screen in the
// GUI layer.
class GuiInstaller final : public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

} // namespace PVA::Installers
