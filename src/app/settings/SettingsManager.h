#pragma once

#include "foundation/controllers/Singleton.h"

namespace engine {
class Container;
} // namespace engine

namespace PVA::Installers {
struct AppInstallerSettings;
struct GuiInstallerSettings;
struct InputInstallerSettings;
struct NetworkInstallerSettings;
struct PluginSettingsInstallerSettings;
struct ToastrSettingsInstallerSettings;
} // namespace PVA::Installers

namespace PVA::Core {

// Static access (Instance()) to six settings records. Built by the composition root after the
// settings installers have run; a record not bound by then fails the construction with the
// container's resolution error.
class SettingsManager : public Controllers::Singleton<SettingsManager> {
public:
    explicit SettingsManager(engine::Container& container);

    const Installers::AppInstallerSettings& AppSettings() const { return appSettings_; }
    const Installers::GuiInstallerSettings& GuiSettings() const { return guiSettings_; }
    const Installers::NetworkInstallerSettings& NetSettings() const { return netSettings_; }
    const Installers::InputInstallerSettings& InputSettings() const { return inputSettings_; }
    const Installers::ToastrSettingsInstallerSettings& ToastSettings() const { return toastSettings_; }
    const Installers::PluginSettingsInstallerSettings& PluginSettings() const { return pluginSettings_; }

private:
    const Installers::AppInstallerSettings& appSettings_;
    const Installers::GuiInstallerSettings& guiSettings_;
    const Installers::NetworkInstallerSettings& netSettings_;
    const Installers::InputInstallerSettings& inputSettings_;
    const Installers::ToastrSettingsInstallerSettings& toastSettings_;
    const Installers::PluginSettingsInstallerSettings& pluginSettings_;
};

} // namespace PVA::Core
