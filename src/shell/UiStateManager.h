#pragma once

#include "engine/container/Hooks.h"
#include "engine/reactive/Disposable.h"
#include "shell/IUiStateManager.h"

#include <any>
#include <functional>
#include <vector>

namespace PVA::Core::Controllers {
class AppModeStateController;
class EditorStateController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Services {
class ControlInputManager;
} // namespace PVA::Core::Services

namespace PVA::Core::States {
enum class EditorStateType;
enum class GridStateType;
} // namespace PVA::Core::States

namespace PVA::Core::Signals {
struct ActionCommandEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Network {
class INetworkConnectionMenu;
} // namespace PVA::Network

namespace PVA::GUI {

class ActionBarStateController;
class DialogMenuStateController;
class DropdownMenuStateController;
class GUIView;
class IconPickerStateController;
class NavigationDrawerStateController;
class ToolBarStateController;
enum class ActionBarStateType : std::int32_t;
enum class AppIconPickerStateType : std::int32_t;
enum class DropdownMenuStateType : std::int32_t;
enum class NavigationDrawerStateType : std::int32_t;

// Keeps the shell's machines in line with each other and runs the back chain: the innermost open
// thing closes; with nothing left, "exit_editor" (Editor mode) or "exit_app" is published. It reads
// the machines' current states at each event and keeps none of its own. Main thread only.
class UiStateManager final : public IUiStateManager, public engine::IInitializable {
public:
    struct Machines {
        Core::Controllers::AppModeStateController& AppMode;
        Core::Controllers::EditorStateController& Editor;
        DialogMenuStateController& Dialogs;
        DropdownMenuStateController& Dropdowns;
        ActionBarStateController& ActionBar;
        Network::INetworkConnectionMenu& ConnectionMenu;
        // The app's own entity, shown by the info sheet the About sheet steps back to.
        std::function<std::any()> AppEntity;
        // The widget being used (View mode) or edited (Editor mode), for the widget info editor.
        std::function<std::any()> CurrentWidget;
        // Switches the preset editor off on the way back to View mode; empty without a preset editor.
        std::function<void()> DisablePresetEditor;
        // The rest may be missing: then their steps and reactions are skipped.
        // The GUI layer whose action-bar clicks (back, title, accept, search, cancel) are answered here.
        GUIView* Layer = nullptr;
        ToolBarStateController* ToolBar = nullptr;
        IconPickerStateController* IconPicker = nullptr;
        NavigationDrawerStateController* Drawer = nullptr;
        // Rebuilds the plugin catalog's current level (after its bar turned to search or back).
        std::function<void()> ReloadPluginCatalog;
        // The editor's control registry, whose facades an empty widget's editor deselects and
        // takes the grid input from.
        Core::Services::ControlInputManager* Input = nullptr;
        // Closes the attribute panel of the editor's previous state.
        std::function<void()> ResetAttributePanel;
    };

    explicit UiStateManager(Machines machines);

    // Subscribes to the machines and events.
    void Initialize() override;

    // The back chain (the bar's back button, the device back key, "ui_navigate_back").
    void OnActionBarBackButtonClick() override;
    void OnActionBarTitleClick();
    void OnActionBarAcceptClick();
    void OnActionBarSearchClick();
    void OnActionBarCancelClick();

private:
    void ListenToActionBarClicks(GUIView& layer);
    void OnAppModeChanged();
    void OnEditorStateChanged(Core::States::EditorStateType state);
    void OnControlGridStateChanged(Core::States::GridStateType state);
    void OnIconPickerStateChanged(AppIconPickerStateType state);
    void OnNavigationDrawerStateChanged(NavigationDrawerStateType state);
    void OnDropdownStateChanged(DropdownMenuStateType state);
    void OnActionCommandEvent(const Core::Signals::ActionCommandEventSignalData& data);

    bool ValidateNavigationBackForDialogMenu();
    bool ValidateNavigationBackForConnectionScreen();
    bool ValidateNavigationBackForDropdowns();
    void ReopenDrawerUnderSheet();
    bool ValidateNavigationBackForAppIconMenu();
    bool ValidateNavigationBackForEditorState();
    bool ValidateActionBarBackForEditWidgetName();

    Machines machines_;
    std::vector<engine::Subscription> subscriptions_;
};

} // namespace PVA::GUI
