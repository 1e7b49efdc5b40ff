#pragma once

#include "engine/scene/Color.h"

namespace PVA::Installers {

// The system bars' colour when nothing else sets one (AndroidSettingsInstaller::Settings).
struct AndroidSettingsInstallerSettings {
    engine::Color DefaultColor;
};

} // namespace PVA::Installers
