#include "foundation/settings/AndroidSettingsInstaller.h"

#include "engine/container/Container.h"
#include "foundation/settings/SettingsReader.h"

namespace PVA::Installers {

AndroidSettingsInstaller::AndroidSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    const SettingsReader in = SettingsReader::Open(settingsFolder / FileName).Field("AndroidSettings");
    AndroidSettings.DefaultColor = in.Field("DefaultColor").Color();
}

void AndroidSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<AndroidSettingsInstallerSettings>().FromInstance(AndroidSettings);
}

} // namespace PVA::Installers
