/*
 * Keeps the application's separate state machines in step: a change in one, a click on the action
 * bar or an action command becomes state changes in the others. Initialize subscribes the
 * handlers, which read the machines' current types instead of keeping copies, so the effect of a
 * click depends on what is open at that moment. Setting one machine can bring in another handler
 * here, above all a dropdown change, which usually sets the action bar, so the order of SetState
 * calls matters. Back runs along a chain of Validate methods that both test and act, until one of
 * them consumes it.
 */
#include "shell/UiStateManager.h"

#include "editor/services/ControlInputManager.h"
#include "editor/states/EditorState.h"
#include "editor/states/EditorStateController.h"
#include "editor/states/GridStateController.h"
#include "editor/states/PresetEditorState.h"
#include "editor/states/PresetEditorStateController.h"
#include "foundation/app/AppModeStateController.h"
#include "model/controls/ControlModel.h"
#include "model/events/LayoutEvents.h"
#include "network/ActionCommandParser.h"
#include "network/INetworkConnectionMenu.h"
#include "network/events/NetworkEvents.h"
#include "presentation/facades/ControlFacade.h"
#include "shell/ActionBarStateData.h"
#include "shell/GUIView.h"
#include "shell/states/ActionBarStateController.h"
#include "shell/states/DialogMenuStateController.h"
#include "shell/states/DropdownMenuStateController.h"
#include "shell/states/IconPickerStateController.h"
#include "shell/states/NavigationDrawerStateController.h"
#include "shell/states/ToolBarStateController.h"

#include <optional>

namespace PVA::GUI {
namespace {

using Core::States::AppModeType;
using Core::States::EditorStateType;
using CommandType = Network::ActionCommandParser::CommandType;
using MenuType = Network::NetworkConnectionMenuStateType;

// Empty while the machine has no state. An empty result is unequal to every mode, so a test for
// "not Editor" passes before the first mode is set.
std::optional<AppModeType> ModeOf(const Core::Controllers::AppModeStateController& appMode)
{
    const auto* state = appMode.CurrentState();
    return state ? std::optional(state->GetAppModeType()) : std::nullopt;
}

bool PresetEditorEnabled()
{
    const auto* controller = Core::Controllers::PresetEditorStateController::Instance();
    // The dynamic_cast turns a null or differently typed state into null, so a missing controller,
    // no state and a foreign state all read as not enabled.
    const auto* state = controller ? dynamic_cast<const Core::States::PresetEditorState*>(controller->CurrentState()) : nullptr;
    return state && state->StateType() == Core::States::PresetEditorStateType::Enable;
}

} // namespace

UiStateManager::UiStateManager(Machines machines) : machines_(std::move(machines)) {}

// Meant to run once: each call appends a full new set of subscriptions, and the handlers would
// then run twice for one event. The lambdas hold this, so the manager has to stay at its address
// while they are active.
void UiStateManager::Initialize()
{
    subscriptions_.push_back(machines_.AppMode.OnStateChanged().Subscribe([this](const auto&) { OnAppModeChanged(); }));
    subscriptions_.push_back(machines_.Editor.OnStateChanged().Subscribe([this](const EditorStateType& state) { OnEditorStateChanged(state); }));
    subscriptions_.push_back(Core::Controllers::GridStateController::OnStateChanged().Subscribe(
        [this](const Core::States::GridStateType& state) { OnControlGridStateChanged(state); }));
    subscriptions_.push_back(machines_.Dropdowns.OnStateChanged().Subscribe(
        [this](const DropdownMenuStateType& state) { OnDropdownStateChanged(state); }));
    subscriptions_.push_back(Core::Signals::ActionCommandEvent::SubscribeToken(
        [this](const Core::Signals::ActionCommandEventSignalData& data) { OnActionCommandEvent(data); }));
    subscriptions_.push_back(Core::Signals::NetworkLayoutReceivedEvent::SubscribeToken([this] {
        // A layout arriving while the user edits leaves the open menu alone; in any other mode, or
        // before there is a mode, it closes it.
        if (ModeOf(machines_.AppMode) != AppModeType::Editor) {
            machines_.Dropdowns.SetState(DropdownMenuStateType::Default);
        }
    }));
    subscriptions_.push_back(Core::LayoutActiveWidgetChangedEvent::SubscribeToken(
        [this](const Core::LayoutActiveWidgetChangedEventData&) { machines_.Dropdowns.SetState(DropdownMenuStateType::Default); }));
    // Optional machines are looked at here and not again, so a picker, drawer or layer must be in
    // machines_ before this call to be heard.
    if (machines_.IconPicker) {
        subscriptions_.push_back(machines_.IconPicker->OnStateChanged().Subscribe(
            [this](const AppIconPickerStateType& state) { OnIconPickerStateChanged(state); }));
    }
    if (machines_.Drawer) {
        subscriptions_.push_back(machines_.Drawer->OnStateChanged().Subscribe(
            [this](const NavigationDrawerStateType& state) { OnNavigationDrawerStateChanged(state); }));
    }
    if (machines_.Layer) {
        ListenToActionBarClicks(*machines_.Layer);
    }
}

void UiStateManager::ListenToActionBarClicks(GUIView& layer)
{
    subscriptions_.push_back(layer.OnActionBarBackButtonClick.Subscribe([this] { OnActionBarBackButtonClick(); }));
    subscriptions_.push_back(layer.OnActionBarTitleClick.Subscribe([this] { OnActionBarTitleClick(); }));
    subscriptions_.push_back(layer.OnActionBarAcceptClick.Subscribe([this] { OnActionBarAcceptClick(); }));
    subscriptions_.push_back(layer.OnActionBarSearchClick.Subscribe([this] { OnActionBarSearchClick(); }));
    subscriptions_.push_back(layer.OnActionBarCancelClick.Subscribe([this] { OnActionBarCancelClick(); }));
}

void UiStateManager::OnIconPickerStateChanged(AppIconPickerStateType state)
{
    // Only the closing of the picker matters here. What follows leaves the search, if there is
    // one, and then settles the bar that lay under it.
    if (state != AppIconPickerStateType::Default) {
        return;
    }
    auto bar = machines_.ActionBar.CurrentType();
    // A search opened over a search reverts to another search: two steps back at most, so such a
    // chain cannot loop.
    for (int step = 0; step < 2; ++step) {
        // With a search over the app icon bar, the first pass resets the tool bar and reverts to
        // AppIconMenu; the second resets the tool bar again and stops. With no search, the first
        // pass stops after its reset.
        if (machines_.ToolBar) {
            machines_.ToolBar->ResetToDefault();
        }
        if (bar != ActionBarStateType::Search) {
            break;
        }
        machines_.ActionBar.RevertToPreviousState();
        bar = machines_.ActionBar.CurrentType();
    }
    // The app icon bar simply goes back to its default. For the context and attribute icon bars
    // the editor's current state is reloaded instead, so that the editor decides what shows after
    // the picker. Any other bar is left as it is.
    if (bar == ActionBarStateType::AppIconMenu) {
        machines_.ActionBar.ResetToDefault();
    } else if (bar == ActionBarStateType::ContextIconMenu || bar == ActionBarStateType::AttributeIconMenu) {
        machines_.Editor.ReloadCurrentState();
    }
}

// Announced before the editor's own panels follow the new state: the panel reset here comes
// first, so an attribute state still opens its panel after it.
void UiStateManager::OnEditorStateChanged(EditorStateType state)
{
    if (state != EditorStateType::Initial) {
        if (machines_.ResetAttributePanel) {
            machines_.ResetAttributePanel();
        }
        return;
    }
    if (machines_.ToolBar) {
        machines_.ToolBar->ResetToDefault();
    }
    if (!machines_.Input) {
        return;
    }
    // The filter picks every control except main panels. A facade without a control passes too,
    // and testing that first keeps GetControlType from being called through null.
    machines_.Input->RegisteredControlsDisableGridButAllowRaycast(
        [](const ControlFacade& each) { return !each.Control() || each.Control()->GetControlType() != Core::Models::ControlType::MainPanel; });
    machines_.Input->DeselectAllControls();
}

// A finger held on a control opens its context menu and may go on to drag the control out from
// under it: the menu is not left open over the drag.
void UiStateManager::OnControlGridStateChanged(Core::States::GridStateType state)
{
    const bool moving = state == Core::States::GridStateType::Dragging || state == Core::States::GridStateType::Resize;
    // The check for an open menu also protects the bar: announcing Default again would run
    // OnDropdownStateChanged and reset the action bar at the start of a plain drag.
    if (moving && machines_.Dropdowns.CurrentType() != DropdownMenuStateType::Default) {
        machines_.Dropdowns.SetState(DropdownMenuStateType::Default);
    }
}

void UiStateManager::OnNavigationDrawerStateChanged(NavigationDrawerStateType state)
{
    // Every drawer state other than ViewSettings puts the bar on Default, so code that wants
    // another bar must set it after changing the drawer.
    machines_.ActionBar.SetState(state == NavigationDrawerStateType::ViewSettings ? ActionBarStateType::AppSettings : ActionBarStateType::Default);
}

void UiStateManager::OnActionBarAcceptClick()
{
    // A picker never opened has no state: it is closed, and the accept ends a rename instead.
    if (machines_.IconPicker && machines_.IconPicker->CurrentState() && machines_.IconPicker->CurrentType() != AppIconPickerStateType::Default) {
        // Closing the picker is enough: its state change runs OnIconPickerStateChanged, which
        // settles the bar. Setting the bar here as well would get in the way of that, hence the
        // return.
        machines_.IconPicker->SetState(AppIconPickerStateType::Default);
        return;
    }
    machines_.ActionBar.SetState(ActionBarStateType::Default);
}

void UiStateManager::OnActionBarSearchClick()
{
    if (machines_.Dropdowns.CurrentType() == DropdownMenuStateType::PluginCatalog) {
        // The bar enters Search before the catalog or the picker reloads, so the reload already
        // runs with the search bar in place.
        machines_.ActionBar.SetState(ActionBarStateType::Search, ActionBarStateData{});
        if (machines_.ReloadPluginCatalog) {
            machines_.ReloadPluginCatalog();
        }
    } else if (machines_.IconPicker && machines_.IconPicker->CurrentType() == AppIconPickerStateType::Icons) {
        machines_.ActionBar.SetState(ActionBarStateType::Search, ActionBarStateData{});
        machines_.IconPicker->ReloadCurrentState();
    }
}

void UiStateManager::OnActionBarCancelClick()
{
    if (machines_.Dropdowns.CurrentType() != DropdownMenuStateType::Default) {
        machines_.ActionBar.SetState(ActionBarStateType::PluginCatalog);
        if (machines_.ReloadPluginCatalog) {
            machines_.ReloadPluginCatalog();
        }
    } else if (machines_.IconPicker && machines_.IconPicker->CurrentType() != AppIconPickerStateType::Default) {
        // The picker can be searched from the app, context or attribute icon bar, so the bar goes
        // back to whichever it was. The catalog has a single bar and names it outright.
        machines_.ActionBar.RevertToPreviousState();
        machines_.IconPicker->ReloadCurrentState();
    }
}

// Without a mode, or in a mode other than Editor and View, nothing changes.
void UiStateManager::OnAppModeChanged()
{
    const auto mode = ModeOf(machines_.AppMode);
    if (mode == AppModeType::Editor) {
        machines_.ActionBar.SetState(ActionBarStateType::WidgetEditor);
    } else if (mode == AppModeType::View) {
        machines_.ActionBar.SetState(ActionBarStateType::WidgetView);
        // Default is not Initial, so when this change is announced OnEditorStateChanged also
        // resets the attribute panel.
        machines_.Editor.SetStateType(EditorStateType::Default);
        if (machines_.DisablePresetEditor) {
            machines_.DisablePresetEditor();
        }
    }
}

// The bar follows the dropdown. Closing a dropdown is the Default state and falls to the last
// case, so it resets the bar; a caller that wants another bar afterwards has to set it after the
// dropdown.
void UiStateManager::OnDropdownStateChanged(DropdownMenuStateType state)
{
    switch (state) {
    case DropdownMenuStateType::WidgetProperties: machines_.ActionBar.SetState(ActionBarStateType::WidgetProperties); break;
    case DropdownMenuStateType::PluginCatalog: machines_.ActionBar.SetState(ActionBarStateType::PluginCatalog); break;
    case DropdownMenuStateType::WidgetInfoEditor: machines_.ActionBar.SetState(ActionBarStateType::WidgetInfoEditor); break;
    case DropdownMenuStateType::AboutApplication: machines_.ActionBar.SetState(ActionBarStateType::AboutApplication); break;
    // These sheets set the bar themselves.
    case DropdownMenuStateType::LayoutEntityInfo:
    case DropdownMenuStateType::UserSettings: break;
    default: machines_.ActionBar.SetState(ActionBarStateType::Default); break;
    }
}

void UiStateManager::OnActionCommandEvent(const Core::Signals::ActionCommandEventSignalData& data)
{
    switch (data.CommandObject.CommandType) {
    case CommandType::EditWidgetName:
        machines_.Dropdowns.SetState(DropdownMenuStateType::Default);
        // The title handler reads the bar after the dropdown has closed, so the rename starts only
        // if the bar then shows the widget editor or the preset editor.
        OnActionBarTitleClick();
        break;
    case CommandType::UiNavigateBack: OnActionBarBackButtonClick(); break;
    case CommandType::EditWidgetInfo:
        // Without a CurrentWidget callback the sheet is opened with an empty std::any.
        machines_.Dropdowns.SetState(DropdownMenuStateType::WidgetInfoEditor, machines_.CurrentWidget ? machines_.CurrentWidget() : std::any{});
        break;
    // ExitEditor and ExitApp, which the back handler raises through this same event, end here, so
    // back does not call itself again.
    default: break;
    }
}

void UiStateManager::OnActionBarTitleClick()
{
    const auto bar = machines_.ActionBar.CurrentType();
    if (bar == ActionBarStateType::WidgetEditor || bar == ActionBarStateType::PresetEditor) {
        machines_.ActionBar.SetState(ActionBarStateType::EditWidgetName);
    }
}

void UiStateManager::OnActionBarBackButtonClick()
{
    // The order is the priority, and || stops at the first method that returns true, so one press
    // undoes one thing. With a dialog over an open sheet, the first press closes the dialog and
    // the next one reaches the sheet.
    if (ValidateNavigationBackForDialogMenu() || ValidateNavigationBackForConnectionScreen() || ValidateNavigationBackForDropdowns()
        || ValidateNavigationBackForAppIconMenu() || ValidateNavigationBackForEditorState()
        || ValidateActionBarBackForEditWidgetName()) {
        return;
    }
    // Nothing was left to close. Having no mode at all counts as being outside the editor and
    // gives ExitApp.
    const auto command = ModeOf(machines_.AppMode) == AppModeType::Editor ? CommandType::ExitEditor : CommandType::ExitApp;
    Core::Signals::ActionCommandEvent::Invoke(Core::Signals::ActionCommandEventSignalData(
        Network::ActionCommandParser::CreateLocalCommandFromType(command, ""), nullptr, ""));
}

bool UiStateManager::ValidateNavigationBackForDialogMenu()
{
    // The state is tested before its type, as the machine may have none yet; that counts as no
    // dialog.
    if (!machines_.Dialogs.CurrentState() || machines_.Dialogs.CurrentType() == DialogMenuStateType::Default) {
        return false;
    }
    machines_.Dialogs.SetState(DialogMenuStateType::Default);
    return true;
}

bool UiStateManager::ValidateNavigationBackForConnectionScreen()
{
    const auto menu = machines_.ConnectionMenu.CurrentType();
    // Only these three connection screens step back to Onboarding. On any other type the press
    // passes on to the dropdowns.
    if (menu != MenuType::Wifi && menu != MenuType::Internet && menu != MenuType::Bluetooth) {
        return false;
    }
    machines_.ConnectionMenu.SetState(MenuType::Onboarding);
    return true;
}

bool UiStateManager::ValidateNavigationBackForDropdowns()
{
    if (!machines_.Dropdowns.CurrentState()) {
        return false;
    }
    switch (machines_.Dropdowns.CurrentType()) {
    case DropdownMenuStateType::WidgetProperties:
    case DropdownMenuStateType::LayoutEntityInfo:
    case DropdownMenuStateType::WidgetInfoEditor:
    case DropdownMenuStateType::AboutApplication:
    case DropdownMenuStateType::UserSettings:
        // The bar tells which sheet the user is looking at. From About, the first back shows the
        // info sheet, the second the drawer's settings, and the third, now with the dropdown at
        // Default, closes the drawer.
        switch (machines_.ActionBar.CurrentType()) {
        case ActionBarStateType::AboutApplication:
            machines_.Dropdowns.SetState(DropdownMenuStateType::LayoutEntityInfo, machines_.AppEntity ? machines_.AppEntity() : std::any{});
            // OnDropdownStateChanged leaves the bar alone for LayoutEntityInfo, so without this
            // line it would still read AboutApplication, and the next back would repeat this step.
            machines_.ActionBar.SetState(ActionBarStateType::LayoutEntityInfo);
            return true;
        case ActionBarStateType::LayoutEntityInfo:
            // The open sheet closes; the new state has nothing to show.
            machines_.Dropdowns.SetState(DropdownMenuStateType::LayoutEntityInfo);
            ReopenDrawerUnderSheet();
            return true;
        case ActionBarStateType::UserSettings: ReopenDrawerUnderSheet(); return true;
        default: machines_.Dropdowns.SetState(DropdownMenuStateType::Default); return true;
        }
    // The catalog's own state decides what a step back means; the press counts as used either way.
    case DropdownMenuStateType::PluginCatalog: machines_.Dropdowns.CurrentState()->StepBack(); return true;
    case DropdownMenuStateType::Default:
        // No dropdown is open, so back is consumed only when the drawer shows its settings;
        // otherwise the rest of the chain gets its turn.
        if (!machines_.Drawer || machines_.Drawer->CurrentType() != NavigationDrawerStateType::ViewSettings) {
            return false;
        }
        machines_.Dropdowns.SetState(DropdownMenuStateType::Default);
        machines_.Drawer->SetState(NavigationDrawerStateType::Default);
        return true;
    default: return false;
    }
}

// The info and settings sheets are opened from the drawer and closed it: back shows it again. The
// sheet closes first, so the bar ends on the drawer's settings title, as when it was opened.
void UiStateManager::ReopenDrawerUnderSheet()
{
    machines_.Dropdowns.SetState(DropdownMenuStateType::Default);
    // Without a drawer the sheet just closes, and the callers still report the press as consumed.
    if (machines_.Drawer) {
        machines_.Drawer->SetState(NavigationDrawerStateType::ViewSettings);
    }
}

bool UiStateManager::ValidateNavigationBackForAppIconMenu()
{
    if (!machines_.IconPicker || !machines_.IconPicker->CurrentState() || machines_.IconPicker->CurrentType() == AppIconPickerStateType::Default) {
        return false;
    }
    // The bar and tool bar are put right by OnIconPickerStateChanged, as when the picker is closed
    // by accept.
    machines_.IconPicker->SetState(AppIconPickerStateType::Default);
    return true;
}

bool UiStateManager::ValidateNavigationBackForEditorState()
{
    const auto* state = machines_.Editor.CurrentState();
    if (!state) {
        return false;
    }
    const auto type = state->StateType();
    // ControlProperties does not count as a screen to leave while the preset editor is enabled:
    // back then passes on and, unless a rename is open, ends in the exit command. The two
    // attribute screens count in either case.
    const bool propertyScreen = (type == EditorStateType::ControlProperties && !PresetEditorEnabled())
        || type == EditorStateType::ControlPropertyAttributes || type == EditorStateType::ControlPropertyAttributeEdit;
    if (!propertyScreen) {
        return false;
    }
    machines_.Editor.NavigateToPreviousState();
    return true;
}

// Last in the chain, so a rename is dropped only when no dialog, connection screen, dropdown,
// picker or property screen has used the press.
bool UiStateManager::ValidateActionBarBackForEditWidgetName()
{
    if (machines_.ActionBar.CurrentType() != ActionBarStateType::EditWidgetName) {
        return false;
    }
    machines_.ActionBar.ResetToDefault();
    return true;
}

} // namespace PVA::GUI
