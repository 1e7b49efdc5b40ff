#pragma once

#include <string>

namespace PVA::Installers {

// The view templates of the view layers (ControllersInstaller::Settings).
struct ControllersInstallerSettings {
    std::string PVATemplate;
    std::string EditorTemplate;
    std::string GUITemplate;
    std::string LogViewerTemplate;
    std::string TouchManagerTemplate;
};

} // namespace PVA::Installers
