#pragma once

#include <string>

namespace PVA::Installers {

// The uids of the desktop's built-in plugins and their parameters (PluginSettingsInstaller::Settings).
struct PluginSettingsInstallerSettings {
    std::string HotkeyPluginUid;
    std::string HotkeyPluginParamUid;
    std::string KeystrokePluginUid;
    std::string KeystrokePluginParamUid;
    std::string MacrosPluginUid;
    std::string ApplicationOpenPluginUid;
    std::string ApplicationOpenPluginParamUid;
    std::string UrlOpenPluginUid;
    std::string UrlOpenPluginParamUid;
    std::string FolderOpenPluginUid;
    std::string FolderOpenPluginParamUid;
    std::string DocumentOpenPluginUid;
    std::string DocumentOpenPluginParamUid;
    std::string ContextButtonPluginUid;
    std::string ContextButtonPluginParamUid;
    std::string SelectWidgetPluginUid;
    std::string SelectWidgetPluginParamUid;
    std::string MinimizeWidgetPluginUid;
    std::string MinimizeWidgetPluginParamUid;
};

} // namespace PVA::Installers
