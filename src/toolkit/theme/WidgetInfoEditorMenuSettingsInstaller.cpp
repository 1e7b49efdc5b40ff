#include "toolkit/theme/WidgetInfoEditorMenuSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

WidgetInfoEditorMenuSettingsInstaller::WidgetInfoEditorMenuSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

void WidgetInfoEditorMenuSettingsInstaller::InstallBindings(engine::Container&)
{

}

} // namespace PVA::GUI
