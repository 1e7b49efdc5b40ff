#include "app/installers/DropdownMenuStates.h"

#include "editor/states/EditorStateController.h"
#include "engine/container/Container.h"
#include "engine/loop/Scheduler.h"
#include "menus/popups/ControlPresetsPopup.h"
#include "panels/plugins/PluginCatalogMenuStateController.h"
#include "presentation/grid/ScreenHelper.h"
#include "shell/INavigationDrawer.h"
#include "shell/popups/PopupProvider.h"
#include "shell/states/ActionBarStateController.h"
#include "shell/states/DialogMenuStateController.h"
#include "shell/states/DropdownMenuStateController.h"
#include "shell/dropdowns/DropdownMenuWidgetEditorPresetContextState.h"
#include "shell/dropdowns/IUserSettingsMenu.h"
#include "shell/dropdowns/IWidgetContextMenuController.h"
#include "shell/dropdowns/UserSettingsState.h"
#include "toolkit/theme/LayoutEntityInfoDropdownMenuUiSettings.h"
#include "toolkit/theme/ToolBarUiSettings.h"

namespace PVA::Installers {

namespace {

using Type = GUI::DropdownMenuStateType;
using GUI::MenuLayerViewParts;

GUI::DropdownSheetBars Bars(engine::Container& c)
{
    return {c.TryResolve<GUI::INavigationDrawer>(), c.TryResolve<GUI::ActionBarStateController>()};
}

// The presets panel's preview of the preset, while the panel shows it.
std::shared_ptr<Core::Models::IEntityModel> PresetPreview(engine::Container& c, const std::shared_ptr<Core::Models::IControlModelPreset>& preset)
{
    auto* popups = c.TryResolve<GUI::PopupProvider>();
    for (auto* popup : popups ? popups->GetAll() : std::vector<GUI::IPopup*>{}) {
        if (const auto* presets = dynamic_cast<const GUI::ControlPresetsPopup*>(popup)) {
            return presets->PreviewOf(preset);
        }
    }
    return nullptr;
}

} // namespace

void DropdownMenuStates::Add(GUI::DropdownMenuStateController& dropdowns, engine::Container& container)
{
    auto& c = container;
    auto& menus = dropdowns;
    menus.AddState(Type::Default, [&c] {
        return std::make_unique<GUI::DropdownMenuDefaultState>([&c] {
            auto* catalog = c.TryResolve<GUI::PluginCatalogMenuStateController>();
            if (catalog && catalog->GetSharedData()) {
                catalog->SetSharedData(nullptr);
            }
        });
    });
    menus.AddState(Type::WidgetEditorPresetContext, [&c, &menus] {
        return std::make_unique<GUI::DropdownMenuWidgetEditorPresetContextState>(MenuLayerViewParts{}, menus,
            GUI::DropdownMenuWidgetEditorPresetContextState::Collaborators{c.TryResolve<GUI::IWidgetContextMenuController>(),
                                                                           c.Resolve<Core::Controllers::EditorStateController>(),
                                                                           c.Resolve<GUI::DialogMenuStateController>(), [&c](const auto& preset) {
                                                                               return PresetPreview(c, preset);
                                                                           }});
    });
    menus.AddState(Type::UserSettings, [&c, &menus]() -> std::unique_ptr<GUI::DropdownMenuState> {
        auto* menu = c.TryResolve<GUI::IUserSettingsMenu>();
        if (!menu) {
            return nullptr;
        }
        GUI::UserSettingsState::Layout layout{
            [] {
                const auto* screen = GUI::ScreenHelper::Instance();
                const auto* tools = GUI::ToolBarUiSettings::Instance();
                return (screen ? screen->GetVirtualScreenSize().height : 0.0f) + (tools ? tools->GetToolBarViewHeight() : 0.0f) + 500.0f;
            },
            [] {
                const auto* info = GUI::LayoutEntityInfoDropdownMenuUiSettings::Instance();
                return info ? static_cast<float>(info->GetDropdownPanelMargin().top) : 0.0f;
            }};
        return std::make_unique<GUI::UserSettingsState>(MenuLayerViewParts{}, menus, *menu, Bars(c), std::move(layout));
    });
}

} // namespace PVA::Installers
