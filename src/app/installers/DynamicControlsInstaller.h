#pragma once

#include "engine/container/IInstaller.h"

namespace PVA::Installers {

// The dynamic controls: the raw data receiver and its queue, the per-frame merge and cluster
// update, the cloner, the cluster maintenance, the editor propagation and the manager.
class DynamicControlsInstaller final : public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

} // namespace PVA::Installers
