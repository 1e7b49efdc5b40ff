#include "toolkit/theme/AddToFavouriteDialogMenuSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

AddToFavouriteDialogMenuSettingsInstaller::AddToFavouriteDialogMenuSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

void AddToFavouriteDialogMenuSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<PanelSettings>().FromInstance(Panel);
    container.Bind<LabelSettings>().FromInstance(Labels);
    container.Bind<ButtonSettings>().FromInstance(Buttons);
    container.Bind<DialogTitle>().FromInstance(TitleSettings);
}

} // namespace PVA::GUI
