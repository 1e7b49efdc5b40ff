/*
 * Fills the connection menu's three records from their JSON file, then exposes them in the
 * container and builds the accessor over them.
 */
#include "toolkit/theme/NetworkConnectionMenuSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/NetworkConnectionMenuUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

NetworkConnectionMenuSettingsInstaller::NetworkConnectionMenuSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

// Defined here because deleting the accessor through unique_ptr needs its complete type, which the
// header merely forward-declares.
NetworkConnectionMenuSettingsInstaller::~NetworkConnectionMenuSettingsInstaller() = default;

void NetworkConnectionMenuSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<OnboardingViewSettings>().FromInstance(Onboarding);
    container.Bind<ConnectionsViewSettings>().FromInstance(Connection);
    container.Bind<WifiConnectionTitleSettings>().FromInstance(WifiTitleSetting);
    // Takes the members themselves, since the accessor keeps references to them.
    uiSettings_ = std::make_unique<NetworkConnectionMenuUiSettings>(Onboarding, Connection, WifiTitleSetting);
}

} // namespace PVA::GUI
