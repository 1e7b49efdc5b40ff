#include "toolkit/theme/ThemeSettingsInstallers.h"

#include "engine/container/Container.h"
#include "toolkit/theme/ControlProgressBarSettingsInstaller.h"
#include "toolkit/theme/ControlSelectionSettingInstaller.h"
#include "toolkit/theme/ControlSliderSettingsInstaller.h"
#include "toolkit/theme/GlobalUiSettingsInstaller.h"
#include "toolkit/theme/InfoDialogMenuSettingsInstaller.h"
#include "toolkit/theme/MainGridSettingsInstaller.h"
#include "toolkit/theme/NavigationDrawerSettingsInstaller.h"
#include "toolkit/theme/PanelsUiSettingsInstaller.h"
#include "toolkit/theme/PluginCatalogMenuSettingsInstaller.h"
#include "toolkit/theme/PluginSelectorSettingsInstaller.h"
#include "toolkit/theme/TransitionAnimationSettingsInstaller.h"

namespace PVA::GUI {
namespace {

template <class... Installer>
std::vector<std::unique_ptr<engine::IInstaller>> Make(const std::filesystem::path& folder)
{
    std::vector<std::unique_ptr<engine::IInstaller>> installers;
    (installers.push_back(std::make_unique<Installer>(folder)), ...);
    return installers;
}

} // namespace

ThemeSettingsInstallers::ThemeSettingsInstallers(const std::filesystem::path& settingsFolder)
    : installers_(Make<GlobalUiSettingsInstaller, InfoDialogMenuSettingsInstaller, NavigationDrawerSettingsInstaller,
                       MainGridSettingsInstaller, TransitionAnimationSettingsInstaller,
                       ControlProgressBarSettingsInstaller, ControlSelectionSettingInstaller,
                       ControlSliderSettingsInstaller, PanelsUiSettingsInstaller, PluginSelectorSettingsInstaller,
                       PluginCatalogMenuSettingsInstaller>(settingsFolder))
{
}

void ThemeSettingsInstallers::InstallBindings(engine::Container& container)
{
    for (auto& installer : installers_) {
        container.Install(*installer);
    }
}

} // namespace PVA::GUI
