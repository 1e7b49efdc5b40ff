/*
 * Connects one attribute to the signals that can change how it looks, and leaves the drawing
 * itself to subclasses. The constructor subscribes to editor clicks, action commands and the
 * property's own change stream; each handler filters what it receives and ends in Draw.
 * StateAwareAttribute lets a subclass pick the state whose attribute is drawn, using the same
 * Selected test as the editor-click handler. Dispose sets the flag that the handlers check and
 * drops the subscriptions.
 */
#include "presentation/attributes/AttributeFacade.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/input/InputField.h"
#include "model/services/AttributeHelper.h"
#include "foundation/view/EditorCachedObjects.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/events/ControlEvents.h"
#include "network/events/NetworkEvents.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/views/ControlView.h"

namespace PVA::GUI {

using Core::Controllers::EditorCachedObjects;
using Core::Models::AttributeType;
using Core::Models::IProperty;
using Core::Models::PropertyType;
using CommandType = Network::ActionCommandParser::CommandType;

AttributeFacade::AttributeFacade(std::shared_ptr<Core::Models::IAttribute> attribute, std::shared_ptr<IProperty> property,
                                 engine::SceneObject* attributeObject)
    : attribute_(std::move(attribute)), property_(std::move(property)), attributeObject_(attributeObject)
{
    if (property_) {
        // The parent is read once and held weakly, so ParentProperty turns null when that parent
        // is gone.
        grandParentModel_ = property_->GetParent();
    }
    editorClick_ = Core::Signals::ControlEditorClickEvent::SubscribeToken(
        [this](const Core::Signals::ControlEditorClickEventSignalData&) { OnControlEditorAction(); });
    actionCommand_ = Core::Signals::ActionCommandEvent::SubscribeToken([this](const Core::Signals::ActionCommandEventSignalData& data) {
        OnActionCommand(static_cast<int>(data.CommandObject.CommandType));
    });
    if (property_ && !property_->OnAttributeChanged()->IsDisposed()) {
        disposables_.Add(property_->OnAttributeChanged()->Subscribe(
            [this](const Core::Models::AttributeChangeCommandData& record) { OnAttributeChanged(record); }));
    }
}

AttributeFacade::~AttributeFacade() = default;

std::shared_ptr<Core::Models::ControlModel> AttributeFacade::Control() const
{
    return property_ ? property_->GetParentControl() : nullptr;
}

engine::InputField* AttributeFacade::ControlInputField() const
{
    const auto control = Control();
    const auto facade = control ? ControlFacade::Of(*control) : nullptr;
    const ControlView* view = facade ? facade->GetControlView() : nullptr;
    return view ? view->Owner().GetComponentInChildren<engine::InputField>(true) : nullptr;
}

std::string AttributeFacade::ValueText() const
{
    const auto& value = attribute_ ? attribute_->GetValue() : nullptr;
    return value ? value->Value.ToString() : std::string();
}

std::shared_ptr<IProperty> AttributeFacade::ParentProperty() const
{
    // The cast tells a sub-property from a top-level one, whose parent is not a property.
    return std::dynamic_pointer_cast<IProperty>(grandParentModel_.lock());
}

void AttributeFacade::Dispose()
{
    // The flag is set first, so a handler that still runs during the teardown returns without
    // drawing.
    disposed_ = true;
    disposables_.Clear();
    editorClick_ = {};
    actionCommand_ = {};
}

void AttributeFacade::OnAttributeChanged(const Core::Models::AttributeChangeCommandData& record)
{
    if (!disposed_ && attribute_ && record.AttributeType == attribute_->GetAttributeType()) {
        Draw();
    }
}

void AttributeFacade::InstallParentPropertyHook()
{
    if (const auto parent = ParentProperty(); parent && !parent->OnAttributeChanged()->IsDisposed()) {
        disposables_.Add(parent->OnAttributeChanged()->Subscribe([this](const Core::Models::AttributeChangeCommandData&) {
            if (!disposed_) {
                Draw();
            }
        }));
    }
}

namespace {

bool SelectedReadsTrue(const IProperty& state)
{
    const auto selected = state.GetAttribute(AttributeType::Selected);
    return selected && selected->GetValue() && Core::Services::AttributeHelper::GetBooleanValue(selected->GetValue()->Value);
}

} // namespace

std::shared_ptr<Core::Models::IAttribute> AttributeFacade::StateAwareAttribute(AttributeType kind) const
{
    std::shared_ptr<IProperty> state;
    if (property_ && property_->GetPropertyType() == PropertyType::State) {
        state = property_;
    } else {
        state = ParentProperty();
    }
    // While the editor has this very property selected, its own attribute is drawn whatever
    // Selected reads, so State0 can be shown for editing although State1 is the live state. A
    // property with no state above it takes the same way out.
    if (!state || EditorCachedObjects::GetCachedSelectedProperty() == property_) {
        return attribute_;
    }
    // Both state facades draw the live state: with Selected true, the facade of State0 also gets
    // State1's attribute. The result is null when that state lacks the attribute, so callers must
    // check it.
    const auto shown = state->GetSubProperty(SelectedReadsTrue(*state) ? PropertyType::State1 : PropertyType::State0);
    return shown ? shown->GetAttribute(kind) : nullptr;
}

void AttributeFacade::OnControlEditorAction()
{
    const auto selected = EditorCachedObjects::GetCachedSelectedProperty();
    if (disposed_ || !selected || !property_) {
        return;
    }
    // Climbs to the topmost property, so a selected State0 or State1 leads to the property that
    // holds them.
    std::shared_ptr<IProperty> top = selected;
    while (const auto parent = std::dynamic_pointer_cast<IProperty>(top->GetParent())) {
        top = parent;
    }
    PropertyType target{};
    // Of the facades below a state property, only those of the live state redraw: State1's with
    // Selected true, State0's otherwise. A facade of the top property itself redraws only if that
    // property is a State, as the type comparison below decides.
    if (ParentProperty() == top && top->GetPropertyType() == PropertyType::State) {
        target = SelectedReadsTrue(*top) ? PropertyType::State1 : PropertyType::State0;
    } else if (property_ == top) {
        target = PropertyType::State;
    } else {
        return;
    }
    if (property_->GetPropertyType() == target) {
        Draw();
    }
}

void AttributeFacade::OnActionCommand(int commandType)
{
    const auto selected = EditorCachedObjects::GetCachedSelectedProperty();
    if (disposed_ || !selected) {
        return;
    }
    const PropertyType type = selected->GetPropertyType();
    // Going back to the State property redraws its own facades and those directly below it, since
    // StateAwareAttribute may now choose another state. Editing a single state redraws only the
    // facades of the state selected.
    const bool back = commandType == static_cast<int>(CommandType::UiNavigateBack) && type == PropertyType::State &&
                      (selected == property_ || selected == ParentProperty());
    const bool edit = commandType == static_cast<int>(CommandType::EditControlProperty) &&
                      (type == PropertyType::State0 || type == PropertyType::State1) && selected == property_;
    if (back || edit) {
        Draw();
    }
}

} // namespace PVA::GUI
