#pragma once

#include "engine/container/IInstaller.h"

namespace PVA::Installers {

// The first-run slides over the whole GUI layer, built and started as the app is composed; the app
// installer puts them over every other view once the composition is done.
class OnboardingInstaller final : public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

} // namespace PVA::Installers
