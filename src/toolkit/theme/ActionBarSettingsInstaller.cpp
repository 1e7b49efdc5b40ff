#include "toolkit/theme/ActionBarSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

ActionBarSettingsInstaller::ActionBarSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

void ActionBarSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<BarSettings>().FromInstance(Bar);
    container.Bind<BarComponentsSettings>().FromInstance(Components);
}

} // namespace PVA::GUI
