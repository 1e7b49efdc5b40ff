#pragma once

#include "engine/container/IInstaller.h"

namespace PVA::Installers {

// The platform tween library.
class TweenerInstaller final : public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

} // namespace PVA::Installers
