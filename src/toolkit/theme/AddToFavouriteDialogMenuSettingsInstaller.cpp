/*
 * Loads the dialog's records from its JSON file on construction, then binds them and builds the
 * accessor over them in InstallBindings.
 */
#include "toolkit/theme/AddToFavouriteDialogMenuSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/AddToFavouriteDialogMenuUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

AddToFavouriteDialogMenuSettingsInstaller::AddToFavouriteDialogMenuSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

// Defined here, where the accessor's type is complete, because the unique_ptr member has to delete
// it.
AddToFavouriteDialogMenuSettingsInstaller::~AddToFavouriteDialogMenuSettingsInstaller() = default;

void AddToFavouriteDialogMenuSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<PanelSettings>().FromInstance(Panel);
    container.Bind<LabelSettings>().FromInstance(Labels);
    container.Bind<ButtonSettings>().FromInstance(Buttons);
    container.Bind<DialogTitle>().FromInstance(TitleSettings);
    // The accessor keeps references to these members, not copies. Inputs has no binding above and
    // is passed on only here.
    uiSettings_ = std::make_unique<AddToFavouriteDialogMenuUiSettings>(Panel, Labels, Buttons, Inputs, TitleSettings);
}

} // namespace PVA::GUI
