/*
 * Translates action commands, which arrive as a type and often a text value, into state changes of
 * the editor. The subscription made in the constructor feeds OnCommand, which picks a handler. The
 * handlers look at the arguments of the last state or at the current widget to learn what is open,
 * find the target in the model and call setStateType. Apart from the presets panel, which may open
 * without a target, a missing target leaves the state as it is.
 */
#include "editor/commands/EditorStateControllerActionCommandListener.h"

#include "editor/states/EditorState.h"
#include "foundation/utils/EnumUtils.h"
#include "foundation/view/EditorCachedObjects.h"
#include "foundation/view/IPVAController.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "network/events/NetworkEvents.h"

namespace PVA::Core::Controllers {
namespace {

using Command = Network::ActionCommandParser::CommandType;
using MerrowinLab::EnumUtils;
using Models::ActionType;
using Models::AttributeType;
using Models::PropertyType;
using States::EditorState;
using States::EditorStateType;

// Null both when no controller is live and when it has no current widget, so callers need a single
// test.
std::shared_ptr<Models::IWidget> CurrentWidget()
{
    auto* pva = IPVAController::Instance();
    return pva ? pva->GetCurrentWidget() : nullptr;
}

// The name an attribute is asked for by: its action's for an action, else its own type's.
std::string AttributeName(const Models::IAttribute& attribute)
{
    const auto name = attribute.GetAttributeType() == AttributeType::Action ? EnumUtils::GetName(attribute.GetActionType())
                                                                           : EnumUtils::GetName(attribute.GetAttributeType());
    return std::string(name.value_or(""));
}

} // namespace

// The handler captures this, so the listener must stay at the same address for as long as the
// subscription lives.
EditorStateControllerActionCommandListener::EditorStateControllerActionCommandListener(Collaborators collaborators)
    : collaborators_(std::move(collaborators)),
      commands_(Signals::ActionCommandEvent::SubscribeToken([this](const Signals::ActionCommandEventSignalData& data) { OnCommand(data); }))
{
}

void EditorStateControllerActionCommandListener::OnCommand(const Signals::ActionCommandEventSignalData& data)
{
    const auto& command = data.CommandObject;
    switch (command.CommandType) {
    case Command::EditControlProperty:
        EditProperty(command.Value);
        break;
    case Command::EditControlAttribute:
        EditAttribute(command.Value);
        break;
    case Command::EditControlInnerSize:
        EditInnerSize(command.Value);
        break;
    case Command::OpenPresetsMenuPanel:
        // A missing target is passed as an empty any and not as an any holding a null pointer, so
        // the two cases can be told apart by has_value.
        collaborators_.setStateType(EditorStateType::ControlPresets, data.Target ? std::any(data.Target) : std::any());
        break;
    case Command::SelectParent:
        SelectParent();
        break;
    case Command::SelectChildren:
        SelectChildren();
        break;
    default:
        break;
    }
}

void EditorStateControllerActionCommandListener::OpenAttributes(const PropertyPtr& property)
{
    // Without a property the machine would fall back on the cached one: another property than asked.
    if (property) {
        collaborators_.setStateType(EditorStateType::ControlPropertyAttributes, property);
    }
}

void EditorStateControllerActionCommandListener::EditProperty(const std::string& value)
{
    // Text that names no property type becomes None and is not an error; the attribute case below
    // relies on that.
    const auto type = EnumUtils::TryParse<PropertyType>(value).value_or(PropertyType::None);
    const auto last = LastArgs();
    const auto& cachedControl = EditorCachedObjects::GetCachedSelectedControl();
    // The last arguments show which level is open: a control, a property or an attribute. Each
    // case returns, so the selection and the main panel at the end are used only when none of them
    // matched.
    if (const auto control = EditorState::ArgAs<Models::ControlModel>(last)) {
        const auto property = control->GetPropertyEditable(type);
        if (!property) {
            return;
        }
        // Without this collaborator a property always opens its attribute list.
        if (!collaborators_.hasOneNestedUiElement || !collaborators_.hasOneNestedUiElement(*property)) {
            OpenAttributes(property);
            return;
        }
        const auto& attributes = property->GetAttributes();
        if (attributes.empty() || !attributes.front()) {
            return;
        }
        // A property with one plain attribute opens that attribute's editor at once.
        EditorCachedObjects::CacheSelectedProperty(property);
        // EditAttribute starts from LastArgs, which still hold the control here. It would find no
        // property in that and give up, so the attribute has to be stored first.
        SetLastArgs(attributes.front());
        EditAttribute(AttributeName(*attributes.front()));
        return;
    }
    if (const auto property = EditorState::ArgAs<Models::IProperty>(last)) {
        auto target = cachedControl ? cachedControl->GetPropertyEditable(type) : nullptr;
        // The selected control's own property wins; the sub-property of the open one is used only
        // when the control has none of that type.
        OpenAttributes(target ? target : property->GetSubProperty(type));
        return;
    }
    if (EditorState::ArgAs<Models::IAttribute>(last)) {
        // The option bar's back tab names no property: back to the attributes of the one open.
        const auto target = cachedControl ? cachedControl->GetPropertyEditable(type) : nullptr;
        // A named type that the control lacks gives null, and OpenAttributes then does nothing;
        // the cached property is not used in its place.
        OpenAttributes(target || type != PropertyType::None ? target : EditorCachedObjects::GetCachedSelectedProperty());
        return;
    }
    const auto selected = collaborators_.selectedInSelectMode ? collaborators_.selectedInSelectMode() : std::vector<ControlPtr>{};
    const auto widget = CurrentWidget();
    // The first of several selected controls stands for them all. A single selected control does
    // not count here: it leads to the main panel, as an empty selection does.
    const auto control = selected.size() > 1 ? selected.front() : (widget ? widget->GetMainPanel() : nullptr);
    OpenAttributes(control ? control->GetPropertyEditable(type) : nullptr);
}

void EditorStateControllerActionCommandListener::EditAttribute(const std::string& value)
{
    auto attributeType = EnumUtils::TryParse<AttributeType>(value).value_or(AttributeType::None);
    const auto actionType = EnumUtils::TryParse<ActionType>(value).value_or(ActionType::None);
    // The text is tried as both kinds of name, and an attribute type wins. Only text that is an
    // action name and no attribute type is looked up as an action.
    if (actionType != ActionType::None && attributeType == AttributeType::None) {
        attributeType = AttributeType::Action;
    }
    const auto last = LastArgs();
    const auto attribute = EditorState::ArgAs<Models::IAttribute>(last);
    // An open attribute leads to its property, so another attribute of the same property can be
    // opened straight from it.
    const auto property = attribute ? attribute->GetProperty() : EditorState::ArgAs<Models::IProperty>(last);
    if (!property) {
        return;
    }
    const auto target = attributeType == AttributeType::Action ? property->GetAction(actionType) : property->GetAttribute(attributeType);
    // The attribute editor refuses to be entered without its attribute.
    if (target) {
        collaborators_.setStateType(EditorStateType::ControlPropertyAttributeEdit, target);
    }
}

void EditorStateControllerActionCommandListener::EditInnerSize(const std::string& value)
{
    const auto widget = CurrentWidget();
    if (!widget) {
        return;
    }
    ControlPtr target;
    // An empty value gives an empty list to walk, so the search for a uid is skipped.
    for (const auto& control : value.empty() ? std::vector<ControlPtr>{} : widget->GetAllControls()) {
        if (control->Uid() == value) {
            target = control;
            break;
        }
    }
    // No control of that uid gives the main panel; without either the grid editor would refuse to enter.
    if (!target) {
        target = widget->GetMainPanel();
    }
    if (target) {
        collaborators_.setStateType(EditorStateType::ControlInnerSizeEdit, target);
    }
}

void EditorStateControllerActionCommandListener::SelectParent()
{
    const auto control = EditorState::ArgAs<Models::ControlModel>(LastArgs());
    // A control without a parent keeps the present state, and so does a last state that was not
    // opened on a control.
    if (const auto parent = control ? control->ParentControl() : nullptr) {
        collaborators_.setStateType(EditorStateType::ControlProperties, parent);
    }
}

void EditorStateControllerActionCommandListener::SelectChildren()
{
    // Works only from a state opened on a control; with a property or an attribute open the
    // command has no effect.
    if (const auto control = EditorState::ArgAs<Models::ControlModel>(LastArgs())) {
        collaborators_.setStateType(EditorStateType::SelectChildren, control);
    }
}

} // namespace PVA::Core::Controllers
