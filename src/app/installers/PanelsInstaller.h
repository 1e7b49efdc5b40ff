#pragma once

#include "engine/container/IInstaller.h"

namespace PVA::Installers {

// The attribute editor panels, their machine and the editor overlay they show in, and the
// confirmation and information dialogs.
class PanelsInstaller final : public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

} // namespace PVA::Installers
