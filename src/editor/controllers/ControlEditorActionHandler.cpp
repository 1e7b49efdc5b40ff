/*
 * Turns clicks on controls into editor state changes. OnControlClick first handles a second tap,
 * then settles which control the tap stands for, the tapped one or a locked link of its parent
 * tree, and then tries the special cases before the general one. Each case returns once it has set
 * a state, so their order decides the result. OpenSameEditor takes over when a property or
 * attribute editor is open and another control of the same type is tapped. Both methods compare
 * against the selection held in EditorCachedObjects.
 */
#include "editor/controllers/ControlEditorActionHandler.h"

#include "editor/states/EditorState.h"
#include "editor/states/EditorStateController.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/view/EditorCachedObjects.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/controls/kinds/RadioButtonGroupModel.h"
#include "model/events/ControlEvents.h"

namespace PVA::Core::Controllers {
namespace {

using Models::ControlType;
using States::EditorState;
using States::EditorStateType;

bool IsLockedItself(const Models::ControlModel& control)
{
    return control.GetAttributeValueBool(Models::PropertyType::General, Models::AttributeType::Locked, false);
}

bool IsType(const std::shared_ptr<Models::ControlModel>& control, ControlType type) { return control && control->GetControlType() == type; }

// False for a null control and for one without a parent, so callers need no test of their own.
bool ParentIs(const std::shared_ptr<Models::ControlModel>& control, ControlType type)
{
    return control && IsType(control->ParentControl(), type);
}

} // namespace

// The callback captures this, so the subscription in clicks_ must not outlast the handler.
ControlEditorActionHandler::ControlEditorActionHandler(EditorStateController& editor)
    : editor_(editor),
      clicks_(Signals::ControlEditorClickEvent::SubscribeToken([this](const auto& data) { OnControlClick(data); }))
{
}

void ControlEditorActionHandler::OnControlClick(const Signals::ControlEditorClickEventSignalData& data)
{
    // A missing mode controller or a missing current mode counts as not being in Editor mode.
    const auto* mode = AppModeStateController::Instance() ? AppModeStateController::Instance()->CurrentState() : nullptr;
    if (!mode || mode->GetAppModeType() != States::AppModeType::Editor || !data.Control) {
        return;
    }
    const EditorState* state = editor_.CurrentState();
    // The subject comes from the open state's arguments and is null without a state; the cached
    // selection used further down is a separate source.
    const auto subject = state ? EditorState::ArgAs<Models::ControlModel>(state->Args()) : nullptr;
    const auto& tapped = data.Control;
    // Comparing uids also catches another model object that stands for the same control. The main
    // panel is exempt so that its second tap can reach the presets case below.
    if (subject && (subject == tapped || subject->Uid() == tapped->Uid()) && !IsType(tapped, ControlType::MainPanel)) {
        editor_.ResetToDefaultStateInAppMode();
        return;
    }
    const auto& cached = EditorCachedObjects::GetCachedSelectedControl();
    ControlPtr control = tapped;
    // The first locked link ends the walk. If it is already the cached selection, the tapped
    // control is used instead: for a button on a locked panel, one tap picks the panel and, once
    // that is cached, a further tap picks the button.
    for (const auto& link : tapped->ParentTree()) {
        if (IsLockedItself(*link)) {
            control = link == cached ? tapped : link;
            break;
        }
    }
    const ControlType cachedType = cached ? cached->GetControlType() : ControlType::None;
    const EditorStateType current = state ? state->StateType() : EditorStateType::Default;
    // With a property editor open on one button, a tap on a second button keeps that kind of
    // editor open. In states not named here the tap falls through to the cases below.
    if (control != cached && control->GetControlType() == cachedType) {
        if (current == EditorStateType::ControlPropertyAttributes || current == EditorStateType::ControlPropertyAttributeEdit) {
            OpenSameEditor(control);
            return;
        }
        if (current == EditorStateType::ControlInnerSizeEdit) {
            editor_.SetStateType(EditorStateType::ControlInnerSizeEdit, control);
            return;
        }
    }
    // A tab first opens its parent's properties; once a Tabs control is the subject, the tap falls
    // through and can reach the tab itself.
    if (IsType(control, ControlType::Tab) && !IsType(subject, ControlType::Tabs)) {
        editor_.SetStateType(EditorStateType::ControlProperties, control->ParentControl());
        return;
    }
    // Works like the tab case, but a subject that is itself on a toggle bar also lets the tap
    // through, so going from one button to the next does not lead back to the bar.
    if (ParentIs(control, ControlType::ToggleBar) && !IsType(subject, ControlType::ToggleBar) && !ParentIs(subject, ControlType::ToggleBar)) {
        editor_.SetStateType(EditorStateType::ControlProperties, control->ParentControl());
        return;
    }
    if (current == EditorStateType::ControlProperties && IsType(subject, ControlType::MainPanel) && IsType(control, ControlType::MainPanel)) {
        editor_.SetStateType(EditorStateType::ControlPresets);
        return;
    }
    // On this path a member of a radio-button group gives way to its group, whatever the subject
    // is.
    const auto parent = control->ParentControl();
    const bool inGroup = parent && dynamic_cast<Models::RadioButtonGroupModel*>(parent.get()) != nullptr;
    editor_.SetStateType(EditorStateType::ControlProperties, inGroup ? parent : control);
}

void ControlEditorActionHandler::OpenSameEditor(const ControlPtr& control)
{
    const auto& cachedProperty = EditorCachedObjects::GetCachedSelectedProperty();
    const auto& cachedAttribute = EditorCachedObjects::GetCachedSelectedAttribute();
    // The cached property belongs to the earlier control, so its counterpart on this one is looked
    // up by type.
    const auto property =
        control->GetPropertyEditable(cachedProperty ? cachedProperty->GetPropertyType() : Models::PropertyType::None);
    std::shared_ptr<Models::IAttribute> attribute;
    if (property) {
        if (!cachedAttribute) {
            attribute = property->GetAttribute(Models::AttributeType::None);
        } else if (cachedAttribute->GetAttributeType() == Models::AttributeType::Action) {
            // Actions share one attribute type and are told apart by their action type.
            attribute = property->GetAction(cachedAttribute->GetActionType());
        } else {
            attribute = property->GetAttribute(cachedAttribute->GetAttributeType());
        }
    }
    // The caller has already found one of the two editors open, so the current state is not null.
    const EditorStateType current = editor_.CurrentState()->StateType();
    // A control without the open property shows its own properties: from an attribute's editor
    // too, where the empty property would fall back on the last control's.
    if (!property) {
        editor_.SetStateType(EditorStateType::ControlProperties, control);
        return;
    }
    // The property exists here but the attribute does not, so the editor drops back one level to
    // the property's attributes.
    if (!attribute && current == EditorStateType::ControlPropertyAttributeEdit) {
        editor_.SetStateType(EditorStateType::ControlPropertyAttributes, property);
        return;
    }
    // The cache is filled before SetStateType, so code that runs during the state change finds
    // this control's objects and not the earlier one's.
    EditorCachedObjects::CacheSelectedControl(control);
    if (current == EditorStateType::ControlPropertyAttributeEdit) {
        EditorCachedObjects::CacheSelectedProperty(property);
        EditorCachedObjects::CacheSelectedAttribute(attribute);
        editor_.SetStateType(EditorStateType::ControlPropertyAttributeEdit, attribute);
    } else if (current == EditorStateType::ControlPropertyAttributes) {
        EditorCachedObjects::CacheSelectedProperty(property);
        editor_.SetStateType(EditorStateType::ControlPropertyAttributes, property);
    }
}

} // namespace PVA::Core::Controllers
