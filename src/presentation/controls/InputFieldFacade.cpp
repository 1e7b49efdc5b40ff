/*
 * Links a text field to its control model in both directions. Text ended with the Submit reason is
 * raised as an action and then stored in the model, while text read from the model is written into
 * the field without notifying. The app mode decides whether the field takes input. Both
 * subscriptions call back into this object, so they are held as members and released in Dispose.
 */
#include "presentation/controls/InputFieldFacade.h"

#include "engine/reactive/ReactiveCommand.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/input/InputField.h"
#include "model/controls/kinds/InputFieldModel.h"
#include "model/events/ControlEvents.h"
#include "presentation/views/ControlView.h"

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::PropertyType;

void InputFieldFacade::Initialize()
{
    ControlFacade::Initialize();
    if (engine::InputField* input = InputComponent()) {
        input->SetInteractable(true);
        endEditSubscription_ = input->OnEndEdit().Subscribe(
            [this](const std::string& text, engine::InputField::EndEditReason reason) { OnEndEdit(text, static_cast<int>(reason)); });
        input->SetTextWithoutNotify(Control()->GetAttributeValue<std::string>(PropertyType::Text, AttributeType::Text));
    }
    if (GetServices().appModeChanged) {
        appModeSubscription_ = GetServices().appModeChanged->Subscribe([this](const AppModeType& mode) { OnAppModeChanged(mode); });
    }
    // Applies the mode already in force: the field was made interactable above, and outside View
    // it has to be turned off without waiting for a mode change.
    if (const auto mode = CurrentAppMode()) {
        OnAppModeChanged(*mode);
    }
}

// Searches the view again on each call. The result is null without a view, a property object or a
// field beneath it, so callers test it first.
engine::InputField* InputFieldFacade::InputComponent() const
{
    const ControlView* view = GetControlView();
    engine::SceneObject* properties = view ? view->GetPropertyObject() : nullptr;
    return properties ? properties->GetComponentInChildren<engine::InputField>(true) : nullptr;
}

void InputFieldFacade::OnEndEdit(const std::string& text, int reason)
{
    // Only the done key submits; focus lost, back and cancel keep the model's text.
    if (reason != static_cast<int>(engine::InputField::EndEditReason::Submit)) {
        return;
    }
    // The action is raised before the model changes, so a handler running inside Invoke still
    // reads the earlier text there.
    SendInputFieldValue(text);
    if (const auto model = std::dynamic_pointer_cast<Core::Models::InputFieldModel>(Control())) {
        model->SetInputFieldText(text);
    }
}

void InputFieldFacade::SendInputFieldValue(const std::string& value)
{
    Core::Signals::ControlActionEvent::Invoke({Control(), Core::Models::ActionType::Submit, Core::Signals::AnyObject(value)});
}

void InputFieldFacade::Resend()
{
    if (engine::InputField* input = InputComponent()) {
        input->SetTextWithoutNotify(Control()->GetAttributeValue<std::string>(PropertyType::Text, AttributeType::Text));
    }
}

void InputFieldFacade::OnAppModeChanged(AppModeType mode)
{
    if (engine::InputField* input = InputComponent()) {
        input->SetInteractable(mode == AppModeType::View);
    }
}

void InputFieldFacade::Dispose()
{
    if (IsDisposed()) {
        return;
    }
    // Released before the field is deactivated, so an end of editing caused by that no longer
    // reaches OnEndEdit.
    endEditSubscription_ = {};
    appModeSubscription_ = {};
    // A pooled view stays active: a field still being edited would keep the keyboard and the typing.
    if (engine::InputField* input = InputComponent()) {
        input->DeactivateInputField();
    }
    ControlFacade::Dispose();
}

} // namespace PVA::GUI
