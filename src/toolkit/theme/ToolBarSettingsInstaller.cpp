/*
 * Loads the tool bar record during construction, then binds its three parts and builds the
 * accessor over them when the container asks.
 */
#include "toolkit/theme/ToolBarSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/ToolBarUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

ToolBarSettingsInstaller::ToolBarSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

// Defined here because unique_ptr needs the complete ToolBarUiSettings to delete it, and the
// header only declares that type.
ToolBarSettingsInstaller::~ToolBarSettingsInstaller() = default;

void ToolBarSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<ViewSettings>().FromInstance(View);
    container.Bind<EditorSettings>().FromInstance(Editor);
    container.Bind<TabSettingsBase>().FromInstance(TabSettings);
    uiSettings_ = std::make_unique<ToolBarUiSettings>(View, Editor, TabSettings);
}

} // namespace PVA::GUI
