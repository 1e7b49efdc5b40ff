/*
 * Keeps one GUI mode in step with the app mode and the popups, and gives the fixed buttons their
 * actions. Initialize wires the buttons, subscribes to mode changes, popup requests and layout
 * events, and then sets the first mode. Most of these paths end in ApplyModeRule, which derives
 * the mode from the current app mode; popup requests can set Popup instead.
 */
#include "shell/GuiController.h"

#include "editor/events/EditorEvents.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "editor/commands/EditorUndoRedoStackService.h"
#include "network/events/NetworkEvents.h"
#include "shell/DropdownMenuStateType.h"
#include "shell/GUIView.h"
#include "shell/IDropdownMenuStateController.h"
#include "shell/popups/PopupController.h"
#include "shell/states/NavigationDrawerStateController.h"

namespace PVA::GUI {

using Core::Signals::ShowPopupEvent;

GuiController::GuiController(PopupController& popups, Core::Controllers::AppModeStateController& appMode, Buttons buttons)
    : popups_(popups), appMode_(appMode), buttons_(buttons)
{
}

void GuiController::WireButtons()
{
    // Without a view nothing is wired. Each other part is checked by itself, so a missing one
    // leaves just its own buttons without an action. The actions keep plain pointers, so the parts
    // must live as long as the buttons can be pressed.
    auto* view = buttons_.View;
    if (!view) {
        return;
    }
    if (auto* undoRedo = buttons_.UndoRedo) {
        view->OnUndoAction = [undoRedo] { undoRedo->Undo(); };
        view->OnRedoAction = [undoRedo] { undoRedo->Redo(); };
    }
    if (auto* dropdowns = buttons_.Dropdowns) {
        view->OnRightMenuAction = [this, dropdowns] {
            // The mode is read at the click, not at wiring, so the menu fits the mode of that
            // moment.
            dropdowns->SetState(InViewMode() ? DropdownMenuStateType::WidgetView : DropdownMenuStateType::WidgetEditor);
        };
    }
    if (auto* drawer = buttons_.Drawer) {
        view->OnLeftMenuAction = [this, drawer] {
            const auto* state = appMode_.CurrentState();
            // The drawer stays shut in the editor alone; with no current state the button still
            // toggles it.
            if (!state || state->GetAppModeType() != Core::States::AppModeType::Editor) {
                drawer->Toggle();
            }
        };
    }
}

bool GuiController::InViewMode() const
{
    // No current state counts as not viewing.
    const auto* state = appMode_.CurrentState();
    return state && state->GetAppModeType() == Core::States::AppModeType::View;
}

void GuiController::Initialize()
{
    WireButtons();
    subscriptions_.Add(appMode_.OnStateChanged().Subscribe([this](Core::States::AppModeType) { ApplyModeRule(); }));
    subscriptions_.Add(ShowPopupEvent::SubscribeToken([this](const ShowPopupEvent::SignalData& data) {
        // Closing one of two open popups keeps the mode at Popup; closing the last brings back the
        // app's mode. This relies on the popup controller having handled the request first.
        if (!data.Show && popups_.IsAllPopupsInactive()) {
            ApplyModeRule();
        } else {
            OnPopupState();
        }
    }));
    // A layout load sets the mode again even though the app mode may not have changed.
    subscriptions_.Add(Core::Signals::GUIControllerEvent::SubscribeToken([this](const Core::Signals::GUIControllerEventSignalData& data) {
        if (data.Type == Core::Signals::GUIControllerEventSignalType::LoadLayout) {
            ApplyModeRule();
        }
    }));
    subscriptions_.Add(Core::Signals::NetworkEvent::SubscribeToken([this](const Core::Signals::NetworkEventSignalData& data) {
        if (data.Type == Core::Signals::NetworkEventSignalType::ReceiveDefaultLayout) {
            ApplyModeRule();
        }
    }));
    // The subscriptions report later changes, so the mode already in force is applied here.
    ApplyModeRule();
}

void GuiController::ApplyModeRule()
{
    const auto* state = appMode_.CurrentState();
    // With no state, or a mode other than Editor and View, the GUI mode keeps its last value.
    if (!state) {
        return;
    }
    if (state->GetAppModeType() == Core::States::AppModeType::Editor) {
        OnEditorState();
    } else if (state->GetAppModeType() == Core::States::AppModeType::View) {
        OnViewState();
    }
}

void GuiController::OpenAppSettings()
{
    ShowPopupEvent::SignalData request;
    request.Type = Core::Signals::PopupType::AppSettings;
    request.Show = true;
    // Goes out as an event, so an initialised controller hears it too and switches to Popup.
    ShowPopupEvent::Invoke(request);
}

} // namespace PVA::GUI
