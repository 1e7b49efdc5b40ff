/*
 * Builds the theme's settings installers from one folder and later runs them against a container.
 * Construction and binding are two separate passes over the same order, which is set by the type
 * list in the constructor. The object owns the installers for its whole life, and the records they
 * bind live inside them.
 */
#include "toolkit/theme/ThemeSettingsInstallers.h"

#include "engine/container/Container.h"
#include "toolkit/ControlPropertyUiSettingsInstaller.h"
#include "toolkit/theme/ActionBarSettingsInstaller.h"
#include "toolkit/theme/AddToFavouriteDialogMenuSettingsInstaller.h"
#include "toolkit/theme/AppIconPickerMenuSettingsInstaller.h"
#include "toolkit/theme/ControlProgressBarSettingsInstaller.h"
#include "toolkit/theme/ControlSelectionSettingInstaller.h"
#include "toolkit/theme/ControlSliderSettingsInstaller.h"
#include "toolkit/theme/GlobalUiSettingsInstaller.h"
#include "toolkit/theme/InfoDialogMenuSettingsInstaller.h"
#include "toolkit/theme/LayoutEntityInfoDropdownMenuSettingsInstaller.h"
#include "toolkit/theme/MainGridSettingsInstaller.h"
#include "toolkit/theme/NavigationDrawerSettingsInstaller.h"
#include "toolkit/theme/NetworkConnectionMenuSettingsInstaller.h"
#include "toolkit/theme/PanelsUiSettingsInstaller.h"
#include "toolkit/theme/PluginCatalogMenuSettingsInstaller.h"
#include "toolkit/theme/PluginSelectorSettingsInstaller.h"
#include "toolkit/theme/PopupHintSettingsInstaller.h"
#include "toolkit/theme/SimpleDialogMenuSettingsInstaller.h"
#include "toolkit/theme/ToolBarSettingsInstaller.h"
#include "toolkit/theme/TransitionAnimationSettingsInstaller.h"
#include "toolkit/theme/WidgetContextDropdownMenuSettingsInstaller.h"
#include "toolkit/theme/WidgetEditorDropdownMenuSettingsInstaller.h"
#include "toolkit/theme/WidgetInfoEditorMenuSettingsInstaller.h"
#include "toolkit/theme/WidgetPropertiesDropdownMenuSettingsInstaller.h"
#include "toolkit/theme/WidgetViewDropdownMenuSettingInstaller.h"

namespace PVA::GUI {
namespace {

// The comma fold runs strictly left to right, so the order of the type arguments is the order of
// construction and of the resulting vector. Pushing one by one is needed because unique_ptr cannot
// be copied out of an initializer list. If a constructor throws, the installers already made are
// destroyed with the local vector and the exception goes on to the caller.
template <class... Installer>
std::vector<std::unique_ptr<engine::IInstaller>> Make(const std::filesystem::path& folder)
{
    std::vector<std::unique_ptr<engine::IInstaller>> installers;
    (installers.push_back(std::make_unique<Installer>(folder)), ...);
    return installers;
}

} // namespace

// To add a settings record, add its installer type to this list. The type needs a constructor that
// takes the folder; it works out its own file name, as ToolBarSettingsInstaller does with
// FileName. Position matters, since bindings are later made in this same order.
ThemeSettingsInstallers::ThemeSettingsInstallers(const std::filesystem::path& settingsFolder)
    : installers_(Make<GlobalUiSettingsInstaller, ControlPropertyUiSettingsInstaller, InfoDialogMenuSettingsInstaller,
                       NavigationDrawerSettingsInstaller, MainGridSettingsInstaller,
                       TransitionAnimationSettingsInstaller, ControlProgressBarSettingsInstaller,
                       ControlSelectionSettingInstaller, ControlSliderSettingsInstaller, ActionBarSettingsInstaller,
                       AppIconPickerMenuSettingsInstaller, PopupHintSettingsInstaller, ToolBarSettingsInstaller,
                       AddToFavouriteDialogMenuSettingsInstaller, SimpleDialogMenuSettingsInstaller,
                       LayoutEntityInfoDropdownMenuSettingsInstaller, WidgetContextDropdownMenuSettingsInstaller,
                       WidgetEditorDropdownMenuSettingsInstaller, WidgetInfoEditorMenuSettingsInstaller,
                       WidgetPropertiesDropdownMenuSettingsInstaller, WidgetViewDropdownMenuSettingInstaller,
                       NetworkConnectionMenuSettingsInstaller, PanelsUiSettingsInstaller,
                       PluginSelectorSettingsInstaller, PluginCatalogMenuSettingsInstaller>(settingsFolder))
{
}

void ThemeSettingsInstallers::InstallBindings(engine::Container& container)
{
    // Installers are passed by reference and stay owned here. Some create objects as well as
    // bindings at this step: ToolBarSettingsInstaller builds its ToolBarUiSettings only now, so
    // that object does not exist after construction alone.
    for (auto& installer : installers_) {
        container.Install(*installer);
    }
}

} // namespace PVA::GUI
