/*
 * Runs the editor's state machine: each switch repairs the argument, builds a new state object,
 * enters it through SetState and then notifies listeners. Back navigation is worked out from the
 * current state and the selections in EditorCachedObjects, not from a history of visited states.
 * Callers may therefore pass no argument and let ValidateArgument fill in the cached selection,
 * which makes those caches part of the input to nearly every step back.
 */
#include "editor/states/EditorStateController.h"

#include "editor/states/EditorControlInnerSizeEditState.h"
#include "editor/states/EditorControlPresetsState.h"
#include "editor/states/EditorControlPropertiesState.h"
#include "editor/states/EditorControlPropertyAttributeEditState.h"
#include "editor/states/EditorControlPropertyAttributesState.h"
#include "editor/states/EditorControlSelectionState.h"
#include "editor/states/EditorPlainState.h"
#include "editor/events/EditorEvents.h"
#include "editor/states/SelectChildrenState.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/view/EditorCachedObjects.h"
#include "foundation/view/IPVAController.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"

namespace PVA::Core::Controllers {

using States::EditorState;
using States::EditorStateType;
using Models::PropertyType;

namespace {

// Null when there is no view controller or no current widget, so callers have to check the result.
std::shared_ptr<Models::ControlModel> CurrentMainPanel()
{
    auto* pva = IPVAController::Instance();
    const auto widget = pva ? pva->GetCurrentWidget() : nullptr;
    return widget ? widget->GetMainPanel() : nullptr;
}

// The argument when it holds a T, else the fallback; empty when neither is there.
template <class T>
std::any ArgOr(const std::any& args, std::shared_ptr<T> fallback)
{
    auto value = EditorState::ArgAs<T>(args);
    if (!value) {
        value = std::move(fallback);
    }
    // A null pointer becomes an empty any rather than an any holding null, so has_value() tells
    // whether there is a subject.
    return value ? std::any(std::move(value)) : std::any();
}

} // namespace

EditorStateController::EditorStateController(States::EditorPresetEditState::Hooks presetEdit,
                                             States::EditorControlSelectionState::Backdrop selectionBackdrop)
    : presetEdit_(std::move(presetEdit)), selectionBackdrop_(std::move(selectionBackdrop))
{
    // Called in the body, once the hooks are stored, since BuildState copies them into the states
    // that need them.
    SetStateType(EditorStateType::Default);
}

// Swaps a missing or wrongly typed argument for the current selection, for the states that have
// one to fall back on. For example, ControlProperties given a property instead of a control gets
// the cached control, or an empty argument if none is cached. States under default receive theirs
// unchanged, so they must check it themselves.
std::any EditorStateController::ValidateArgument(EditorStateType stateType, const std::any& args) const
{
    switch (stateType) {
    case EditorStateType::ControlProperties:
        return ArgOr<Models::ControlModel>(args, EditorCachedObjects::GetCachedSelectedControl());
    case EditorStateType::ControlPropertyAttributes:
        return ArgOr<Models::IProperty>(args, EditorCachedObjects::GetCachedSelectedProperty());
    case EditorStateType::ControlPropertyAttributeEdit:
        // An attribute has no fallback: anything else turns into an empty argument, which the
        // attribute editor refuses by throwing.
        return ArgOr<Models::IAttribute>(args, nullptr);
    case EditorStateType::ControlInnerSizeEdit:
        return ArgOr<Models::ControlModel>(args, CurrentMainPanel());
    default:
        return args;
    }
}

// A new object per switch means nothing a state remembers, such as a picked edit mode, carries
// over to its next entry.
std::unique_ptr<EditorState> EditorStateController::BuildState(EditorStateType stateType) const
{
    switch (stateType) {
    case EditorStateType::SelectControls:
        return std::make_unique<States::EditorControlSelectionState>(selectionBackdrop_);
    case EditorStateType::Disconnect:
        return std::make_unique<States::EditorDisconnectState>();
    case EditorStateType::PresetEdit:
        return std::make_unique<States::EditorPresetEditState>(presetEdit_);
    case EditorStateType::ControlProperties:
        return std::make_unique<States::EditorControlPropertiesState>();
    case EditorStateType::ControlPropertyAttributes:
        return std::make_unique<States::EditorControlPropertyAttributesState>();
    case EditorStateType::ControlPropertyAttributeEdit:
        return std::make_unique<States::EditorControlPropertyAttributeEditState>();
    case EditorStateType::Initial:
        return std::make_unique<States::EditorInitialState>();
    case EditorStateType::ControlInnerSizeEdit:
        return std::make_unique<States::EditorControlInnerSizeEditState>();
    case EditorStateType::ControlPresets:
        return std::make_unique<States::EditorControlPresetsState>();
    case EditorStateType::SelectChildren:
        return std::make_unique<States::SelectChildrenState>();
    default: // Default, and SwipeWidget, which has no state of its own
        return std::make_unique<States::EditorDefaultState>();
    }
}

void EditorStateController::SetStateType(EditorStateType stateType, const std::any& args)
{
    auto validated = ValidateArgument(stateType, args);
    lastArguments_ = validated;
    // Listeners are told after the switch, so they find the new state in place. If SetState
    // throws, neither notification goes out, though lastArguments_ has already changed.
    SetState(BuildState(stateType), validated);
    onStateChanged_.Execute(stateType);
    Signals::EditorStateChangeEvent::Invoke(Signals::EditorStateChangeEventSignalData(stateType));
}

// Picks the resting state for the app mode. View gives Default; otherwise a main panel with, say,
// 3 children gives ControlPresets, and an empty or missing one gives Initial. Without an app mode
// the current state stays.
void EditorStateController::ResetToDefaultStateInAppMode()
{
    auto* appMode = AppModeStateController::Instance();
    const auto* mode = appMode ? appMode->CurrentState() : nullptr;
    if (!mode) {
        return;
    }
    if (mode->GetAppModeType() == States::AppModeType::View) {
        SetStateType(EditorStateType::Default);
        return;
    }
    const auto mainPanel = CurrentMainPanel();
    const bool hasControls = mainPanel && mainPanel->GetChildrenCount() > 0;
    SetStateType(hasControls ? EditorStateType::ControlPresets : EditorStateType::Initial);
}

// Goes one level up. A cached Repeat or Info property is handled first, whatever the current
// state, because it leads back to the tap editor of the control's Action property. Otherwise the
// level follows from the current state, and states not listed in the switch stay where they are.
void EditorStateController::NavigateToPreviousState()
{
    const auto& property = EditorCachedObjects::GetCachedSelectedProperty();
    if (property && (property->GetPropertyType() == PropertyType::Repeat || property->GetPropertyType() == PropertyType::Info)) {
        const auto& control = EditorCachedObjects::GetCachedSelectedControl();
        auto action = control ? control->GetProperty(PropertyType::Action) : nullptr;
        auto tap = action ? action->GetAction(Models::ActionType::Tap) : nullptr;
        // A control without a tap action has no tap editor to go back to (entering it with no
        // attribute threw): back walks the levels as for any property.
        if (tap) {
            // The cache has to move on to the Action property; with Repeat or Info still in it,
            // the next step back would reopen this same tap editor instead of climbing.
            EditorCachedObjects::CacheSelectedProperty(action);
            SetStateType(EditorStateType::ControlPropertyAttributeEdit, std::any(tap));
            return;
        }
    }
    const auto* current = CurrentState();
    if (!current) {
        return;
    }
    switch (current->StateType()) {
    case EditorStateType::ControlProperties:
    case EditorStateType::ControlPresets:
        ResetToDefaultStateInAppMode();
        break;
    case EditorStateType::ControlPropertyAttributes:
        ControlBackToPropertyAttributesEditor();
        break;
    case EditorStateType::ControlPropertyAttributeEdit:
        ControlBackToControlPropertyAttributeEditor();
        break;
    default:
        break;
    }
}

// Leaves the attribute list. State0 and State1 of a toggle switch sit below another property, so
// back leads to that parent's attributes first; any other property leads to the control's
// properties.
void EditorStateController::ControlBackToPropertyAttributesEditor()
{
    const auto& control = EditorCachedObjects::GetCachedSelectedControl();
    const auto& property = EditorCachedObjects::GetCachedSelectedProperty();
    if (control && control->GetControlType() == Models::ControlType::ToggleSwitch && property) {
        const auto type = property->GetPropertyType();
        if (type == PropertyType::State0 || type == PropertyType::State1) {
            auto parent = std::dynamic_pointer_cast<Models::IProperty>(property->GetParent());
            // With no parent property the argument is empty, and ValidateArgument then supplies
            // the cached property.
            SetStateType(EditorStateType::ControlPropertyAttributes, parent ? std::any(parent) : std::any());
        } else {
            // A null parent control is not fatal here: ValidateArgument replaces it with the
            // cached control.
            SetStateType(EditorStateType::ControlProperties, std::any(property->GetParentControl()));
        }
        return;
    }
    SetStateType(EditorStateType::ControlProperties, control ? std::any(control) : std::any());
}

void EditorStateController::ControlBackToControlPropertyAttributeEditor()
{
    const auto& property = EditorCachedObjects::GetCachedSelectedProperty();
    // A property with a single attribute skips the list level: 1 attribute goes back to the
    // control's properties, 2 go back to the list. With no cached property this is false, so the
    // list state is entered.
    const bool fewAttributes = property && property->GetAttributes().size() < 2;
    // No argument is passed; ValidateArgument takes the cached control or property for the chosen
    // state.
    SetStateType(fewAttributes ? EditorStateType::ControlProperties : EditorStateType::ControlPropertyAttributes);
}

// Refreshes the state object in place instead of building a new one, so listeners get
// onStateReloaded_ and not the change notifications. It fires even for states whose ReloadState
// does nothing.
void EditorStateController::ReloadCurrentState()
{
    if (auto* current = CurrentState()) {
        // Taken first: a reload may switch the state away.
        const auto type = current->StateType();
        current->ReloadState();
        onStateReloaded_.Execute(type);
    }
}

EditorState* EditorStateController::CurrentState() const
{
    // Narrows the base class's state; the result is null when there is none, which callers test
    // for.
    return dynamic_cast<EditorState*>(StateController::CurrentState());
}

} // namespace PVA::Core::Controllers
