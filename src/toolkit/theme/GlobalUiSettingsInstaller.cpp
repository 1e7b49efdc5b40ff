/*
 * Loads the global theme record from its file on construction, then binds its four parts and
 * builds the accessor over them when the container asks.
 */
#include "toolkit/theme/GlobalUiSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/GlobalUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

GlobalUiSettingsInstaller::GlobalUiSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

// Defined here because destroying the unique_ptr needs the full GlobalUiSettings type, which the
// header only forward-declares.
GlobalUiSettingsInstaller::~GlobalUiSettingsInstaller() = default;

void GlobalUiSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<ComponentsSetting>().FromInstance(Components);
    container.Bind<StatesSettings>().FromInstance(States);
    container.Bind<DropShadowSettings>().FromInstance(ShadowSettings);
    container.Bind<OtherSettings>().FromInstance(OtherSetting);
    uiSettings_ = std::make_unique<GlobalUiSettings>(States, ShadowSettings, Components, OtherSetting);
}

} // namespace PVA::GUI
