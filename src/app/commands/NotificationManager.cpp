/*
 * Loads the in-app notification switch into the shared settings record at start and writes it back
 * on each flip.
 */
#include "app/commands/NotificationManager.h"

#include "engine/storage/PreferenceStore.h"
#include "app/AppManager.h"
#include "app/settings/AppInstallerSettings.h"

namespace PVA::Core::Controllers {

NotificationManager::NotificationManager(Installers::AppInstallerSettings& appSettings, engine::PreferenceStore* preferences)
    : appSettings_(appSettings), preferences_(preferences)
{
}

void NotificationManager::InitializeNotificationSettings()
{
    // A missing key reads as 1 and gives on; a stored 0 or 2 gives off.
    appSettings_.InAppNotifications = !preferences_ || preferences_->GetInt(PreferenceKey, 1) == 1;
}

void NotificationManager::SwitchNotificationSettings(AppManager& appManager)
{
    auto& settings = appManager.AppSettings();
    settings.InAppNotifications = !settings.InAppNotifications;
    // Without a store the flip still takes effect for this run.
    if (preferences_) {
        preferences_->SetInt(PreferenceKey, settings.InAppNotifications ? 1 : 0);
    }
}

} // namespace PVA::Core::Controllers
