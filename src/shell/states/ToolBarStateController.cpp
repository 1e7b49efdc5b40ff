/*
 * Chooses what the tool bar shows and remembers one step back. SetState is the single path for
 * switches by type: it builds the state, checks its argument, records the state being left, enters
 * the new one, notifies listeners and last lets the bar controller update its content. Reverting,
 * resetting to the app mode's default and reacting to an activated layout all end in it. States
 * that push their argument to the bar need the bar controller to be set first.
 */
#include "shell/states/ToolBarStateController.h"

#include "foundation/logging/AppLogger.h"
#include "foundation/states/StateManager.h"
#include "foundation/app/AppModeType.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "network/NetworkConnectionUtils.h"
#include "presentation/events/LayoutFacadeEvents.h"
#include "shell/states/ToolBarAppIconPickerState.h"
#include "shell/states/ToolBarEditorControlPropertiesState.h"
#include "shell/toolbar/ToolBarController.h"

namespace PVA::GUI {
namespace {

using namespace Core::States;
using Type = ToolBarStateType;

using ToolBarEditorControlPropertyAttributesState =
    ToolBarArgState<Type::EditorPropertyAttributes, Core::Models::IProperty, &ToolBarController::UpdateForControlPropertyAttributes>;
using ToolBarEditorControlPropertyAttributeEditState =
    ToolBarArgState<Type::EditorPropertyAttributeEdit, Core::Models::IAttribute, &ToolBarController::UpdateForControlPropertyAttributeEdit>;
using ToolBarSelectChildrenState = ToolBarArgState<Type::EditorSelectChildren, Core::Models::ControlModel, &ToolBarController::UpdateSelectChildrenToolBar>;

} // namespace

// The subscription is the last member declared, so the members its handler works with are already
// built when it starts and outlive it on destruction.
ToolBarStateController::ToolBarStateController()
    : _layoutActive(Core::Signals::LayoutActiveEvent::SubscribeToken([this](const Core::Signals::LayoutActiveEventSignalData&) { OnLayoutActive(); }))
{
}

ToolBarStateController::~ToolBarStateController() = default;

std::unique_ptr<ToolBarState> ToolBarStateController::Create(Type type) const
{
    // These states hold no reference to the bar controller and can be built before one is set.
    switch (type) {
    case Type::View: return std::make_unique<ToolBarPlainState<Type::View>>();
    case Type::EditorDefault: return std::make_unique<ToolBarPlainState<Type::EditorDefault>>();
    case Type::EditorAppIconPicker:
    case Type::EditorContextMenuIconPicker:
    case Type::EditorAttributePanelIconPicker: return std::make_unique<ToolBarAppIconPickerState>(type);
    case Type::EditorPresetsMenu: return std::make_unique<ToolBarPlainState<Type::EditorPresetsMenu>>();
    case Type::Empty: return std::make_unique<ToolBarPlainState<Type::Empty>>();
    default: break;
    }
    // The states below keep a reference to the controller, so none can be made without it.
    // SetState then passes a null state on and skips the argument check.
    if (!_toolBarController) {
        return nullptr;
    }
    switch (type) {
    case Type::EditorControlProperties: return std::make_unique<ToolBarEditorControlPropertiesState>(*_toolBarController);
    case Type::EditorPropertyAttributes:
        return std::make_unique<ToolBarEditorControlPropertyAttributesState>(*_toolBarController, "ToolBarEditorControlPropertyAttributesState",
                                                                             "PVA.Core.Models.IProperty");
    case Type::EditorPropertyAttributeEdit:
        return std::make_unique<ToolBarEditorControlPropertyAttributeEditState>(*_toolBarController, "ToolBarEditorControlPropertyAttributeEditState",
                                                                                "PVA.Core.Models.IAttribute");
    case Type::EditorSelectChildren:
        return std::make_unique<ToolBarSelectChildrenState>(*_toolBarController, "ToolBarSelectChildrenState", "PVA.Core.Models.ControlModel");
    default: return nullptr;
    }
}

void ToolBarStateController::SetState(Type type, const std::any& args)
{
    // Built before anything is changed, so a refused argument leaves the current state, the revert
    // record and the listeners untouched.
    auto next = Create(type);
    if (next) {
        // Logged instead of thrown: a missing control or attribute must not leave the bar half switched.
        if (const auto error = next->CheckArgs(args); !error.empty()) {
            MerrowinLab::Utils::AppLogger::PrintError(error);
            return;
        }
        // Kept in the state as well as passed on entering, because the next switch reads it back
        // for the revert record.
        next->InitializeArgs(args);
    }
    // Recorded before the base replaces the state. Going View, EditorDefault,
    // EditorControlProperties leaves EditorDefault here; a revert returns to it and records
    // EditorControlProperties, so a second revert swaps back. With no current state the old record
    // stays.
    if (const auto* current = CurrentState()) {
        _previousState.emplace(current->GetToolBarStateType(), current->Args());
    }
    StateController::SetState(std::move(next), args);
    _onStateChanged.Execute(type);
    // Comes last, since plain states get their content from this update and not from being
    // entered.
    if (_toolBarController) {
        _toolBarController->UpdateToolBarFromSetState(type);
    }
}

void ToolBarStateController::RevertToPreviousState()
{
    if (!_previousState) {
        ResetToDefault();
        return;
    }
    // A copy is needed: SetState takes the argument by reference and overwrites _previousState
    // before it enters the new state, so a reference into the record would change midway.
    const auto previous = *_previousState;
    SetState(previous.first, previous.second);
}

void ToolBarStateController::ResetToDefault()
{
    // The container is checked before the mode is asked for. An empty mode equals neither value
    // below, so the bar stays as it is.
    const auto mode = Core::StateManager::Container() ? Core::StateManager::AppModeStateType() : std::nullopt;
    if (mode == AppModeType::View) {
        SetState(Type::View);
    } else if (mode == AppModeType::Editor) {
        SetState(Type::EditorDefault);
    }
}

// Null before the first switch, and also when the base overload was given a state of another
// family.
ToolBarState* ToolBarStateController::CurrentState() const { return dynamic_cast<ToolBarState*>(StateController::CurrentState()); }

void ToolBarStateController::OnLayoutActive()
{
    const auto* current = CurrentState();
    // Other states are left alone, so an activated layout does not throw the user out of an
    // editing tab. SetState has no check for an equal type, which is what lets View be entered
    // again here.
    if (current && current->GetToolBarStateType() == Type::View &&
        Network::NetworkConnectionUtils::CurrentStatus() != Network::NetworkConnectionStatus::Disconnected) {
        SetState(Type::View, std::make_shared<ToolBarStateData>());
    }
}

} // namespace PVA::GUI
