#include "toolkit/theme/WidgetInfoEditorMenuSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/ThemeRecordReader.h"
#include "toolkit/theme/WidgetInfoEditorMenuUiSettings.h"

namespace PVA::GUI {

WidgetInfoEditorMenuSettingsInstaller::WidgetInfoEditorMenuSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

WidgetInfoEditorMenuSettingsInstaller::~WidgetInfoEditorMenuSettingsInstaller() = default;

void WidgetInfoEditorMenuSettingsInstaller::InstallBindings(engine::Container&)
{
    uiSettings_ = std::make_unique<WidgetInfoEditorMenuUiSettings>(PanelSettings);
}

} // namespace PVA::GUI
