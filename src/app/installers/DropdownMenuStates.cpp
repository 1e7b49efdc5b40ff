/*
 * Registers two dropdown states, Default and UserSettings, as makers that capture the container
 * and the state controller by reference, so both must outlive the registration. Collaborators are
 * taken with TryResolve inside the makers, which lets a binding added after this registration
 * still count.
 */
#include "app/installers/DropdownMenuStates.h"

#include "engine/container/Container.h"
#include "engine/loop/Scheduler.h"
#include "panels/plugins/PluginCatalogMenuStateController.h"
#include "presentation/grid/ScreenHelper.h"
#include "shell/INavigationDrawer.h"
#include "shell/states/ActionBarStateController.h"
#include "shell/states/DropdownMenuStateController.h"
#include "menus/SettingsMenu.h"
#include "shell/dropdowns/UserSettingsState.h"
#include "toolkit/theme/LayoutEntityInfoDropdownMenuUiSettings.h"
#include "toolkit/theme/ToolBarUiSettings.h"

namespace PVA::Installers {

namespace {

using Type = GUI::DropdownMenuStateType;
using GUI::MenuLayerViewParts;

// Either bar may come back null, as neither lookup insists on a binding.
GUI::DropdownSheetBars Bars(engine::Container& c)
{
    return {c.TryResolve<GUI::INavigationDrawer>(), c.TryResolve<GUI::ActionBarStateController>()};
}

} // namespace

void DropdownMenuStates::Add(GUI::DropdownMenuStateController& dropdowns, engine::Container& container)
{
    auto& c = container;
    auto& menus = dropdowns;
    menus.AddState(Type::Default, [&c] {
        return std::make_unique<GUI::DropdownMenuDefaultState>([&c] {
            auto* catalog = c.TryResolve<GUI::PluginCatalogMenuStateController>();
            // The setter runs just when there is data to drop, so an unbound or already empty
            // catalog is left untouched.
            if (catalog && catalog->GetSharedData()) {
                catalog->SetSharedData(nullptr);
            }
        });
    });
    menus.AddState(Type::UserSettings, [&c, &menus]() -> std::unique_ptr<GUI::DropdownMenuState> {
        auto* menu = c.TryResolve<GUI::SettingsMenu>();
        if (!menu) {
            return nullptr;
        }
        GUI::UserSettingsState::Layout layout{
            [] {
                const auto* screen = GUI::ScreenHelper::Instance();
                const auto* tools = GUI::ToolBarUiSettings::Instance();
                // With a screen 800 high and a tool bar 56 high this gives 800 + 56 + 500 = 1356;
                // a part whose source is not there yet counts as 0.
                return (screen ? screen->GetVirtualScreenSize().height : 0.0f) + (tools ? tools->GetToolBarViewHeight() : 0.0f) + 500.0f;
            },
            [] {
                const auto* info = GUI::LayoutEntityInfoDropdownMenuUiSettings::Instance();
                return info ? static_cast<float>(info->GetDropdownPanelMargin().top) : 0.0f;
            }};
        return std::make_unique<GUI::UserSettingsState>(menu->View().LayerParts, menus, *menu, Bars(c), std::move(layout));
    });
}

} // namespace PVA::Installers
