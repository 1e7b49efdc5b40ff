#pragma once

namespace engine {
class PreferenceStore;
} // namespace engine

namespace PVA::Installers {
struct AppInstallerSettings;
} // namespace PVA::Installers

namespace PVA::Core::Controllers {

class AppManager;

// Keeps the in-app notification switch of the settings record in the preference store.
class NotificationManager {
public:
    static constexpr const char* PreferenceKey = "InAppNotifications";

    // Without a store the switch starts on and is not kept across runs.
    NotificationManager(Installers::AppInstallerSettings& appSettings, engine::PreferenceStore* preferences);

    // On unless the stored value is something other than 1.
    void InitializeNotificationSettings();
    // Flips the switch of the app manager's settings and stores 1 or 0.
    void SwitchNotificationSettings(AppManager& appManager);

private:
    Installers::AppInstallerSettings& appSettings_;
    engine::PreferenceStore* preferences_;
};

} // namespace PVA::Core::Controllers
