#include "toolkit/theme/TransitionAnimationSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/TransitionAnimationUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"

namespace PVA::GUI {

TransitionAnimationSettingsInstaller::TransitionAnimationSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

TransitionAnimationSettingsInstaller::~TransitionAnimationSettingsInstaller() = default;

void TransitionAnimationSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<TransitionSettings>().FromInstance(Settings);
    uiSettings_ = std::make_unique<TransitionAnimationUiSettings>(Settings);
}

} // namespace PVA::GUI
