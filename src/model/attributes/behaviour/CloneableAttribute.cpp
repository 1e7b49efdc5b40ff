/*
 * Keeps the attribute value and the control's cloneable flag in step. A change arriving through
 * the property goes to SetCloneable; a change announced on the event bus comes back as the new
 * default value and switches scrolling on the parent. Initialize sets up both routes, and without
 * a control it sets up neither. Scrolling waits until the control's facade is ready.
 */
#include "model/attributes/behaviour/CloneableAttribute.h"

#include "model/contracts/IControlFacade.h"
#include "model/events/ControlEvents.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlHelper.h"
#include "model/controls/ControlModel.h"

namespace PVA::Core::Models {

void CloneableAttribute::Initialize()
{
    Attribute::Initialize();
    const auto control = std::dynamic_pointer_cast<ControlModel>(GrandParent());
    control_ = control;
    if (!control) {
        return;
    }
    const bool value = IAttribute::GetValue<bool>();
    // A Slave control does not have its flag overwritten at start-up, and equal values need no
    // push.
    if (control->ControlRole() != PVA::Control::Dynamic::ControlRole::Slave && value != control->IsCloneable()) {
        AttributeChangeCommandData data;
        // The handler checks nothing but the type and reads the value from the attribute itself,
        // so the other fields can stay unset.
        data.AttributeType = AttributeType::Cloneable;
        OnAttributeChangedCallback(data);
    }
    if (const auto property = GetProperty()) {
        Disposables().push_back(property->OnAttributeChanged()->Subscribe(
            [this](const AttributeChangeCommandData& data) { OnAttributeChangedCallback(data); }));
    }
    // Assigning ends the earlier registration, so the attribute holds at most one.
    busSubscription_ = Signals::CloneableAttributeChangedEvent::SubscribeToken(
        [this](const Signals::CloneableAttributeChangedEventData& data) { OnControlIsCloneableChanged(data); });
}

void CloneableAttribute::Dispose()
{
    Attribute::Dispose();
    // The bus callback holds a raw this, so the registration must not outlive the attribute.
    busSubscription_.Dispose();
    waiter_.Dispose();
}

void CloneableAttribute::OnAttributeChangedCallback(const AttributeChangeCommandData& data)
{
    // The property subscription also delivers changes of sibling attributes.
    if (data.AttributeType != GetAttributeType()) {
        return;
    }
    if (const auto control = control_.lock()) {
        control->SetCloneable(IAttribute::GetValue<bool>());
    }
}

void CloneableAttribute::OnControlIsCloneableChanged(const Signals::CloneableAttributeChangedEventData& data)
{
    const auto control = control_.lock();
    // The bus carries events for every control; those for others, and those where the flag did not
    // really change, are dropped.
    if (!control || data.Control != control || data.IsCloneable == data.PreviousValue) {
        return;
    }
    SetDefaultValue(std::make_shared<AttributeValue>(data.IsCloneable));
    EnableParentScroll(control->ParentControl(), data.IsCloneable);
}

void CloneableAttribute::EnableParentScroll(const std::shared_ptr<ControlModel>& parent, bool value)
{
    // Ends a wait still pending, so that after a quick true then false only false reaches the
    // parent.
    waiter_.Dispose();
    // Waits for this control's facade but acts on the parent. A null or expired parent makes the
    // callback do nothing.
    waiter_ = PVA::GUI::ControlHelper::WaitForFacadeReady(control_.lock(), [weak = std::weak_ptr(parent), value] {
        if (const auto target = weak.lock()) {
            ApplyScroll(*target, value);
        }
    });
}

void CloneableAttribute::ApplyScroll(ControlModel& control, bool value)
{
    const auto facade = control.Facade();
    if (!facade || !facade->HasView()) {
        return;
    }
    try {
        if (!value) {
            // Normalises the position before scrolling is switched off below.
            facade->NormalizeScrollPosition(control.ScrollOrientation());
        }
        control.IsScrollable().SetValueAndForceNotify(value);
        facade->EnableScroll(value, false);
        // The first Scroll property that has an Orientation attribute sets the direction; an
        // unreadable value counts as Vertical.
        for (const auto& property : control.Properties()) {
            if (property->GetPropertyType() != PropertyType::Scroll) {
                continue;
            }
            if (const auto orientation = property->GetAttribute(AttributeType::Orientation)) {
                facade->SetScrollDirection(orientation->GetEnumValue(Orientation::Vertical));
                break;
            }
        }
    } catch (...) {
        // The view may be half torn down; the control stays as far as it got.
    }
}

} // namespace PVA::Core::Models
