/*
 * Turns a control action into the event message meant for the desktop and hands it to the
 * registered callbacks. Construct walks up from the clicked control to find the one that acts,
 * then settles the ids and the value to send. The functions in Lookups supply gateways, property
 * data, toggles and cluster ids, and an empty function is skipped. An action with no gateway and
 * no value of its own gives no message, though a user's tap can still toggle the control.
 */
#include "network/NetworkControlActionInfoConstructor.h"

#include "foundation/utils/EnumText.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/controls/DynamicControlData.h"
#include "model/enums/ControlRole.h"
#include "model/enums/PropertyType.h"
#include "model/values/ActionAttributeValue.h"
#include "network/ControlParamItemFactory.h"

namespace PVA::Network {

namespace {

using Core::Models::ActionType;
using Core::Models::ControlModel;
using PVA::Control::Dynamic::ControlRole;
using Core::Models::IAttribute;
using Message = Pavox::Network::Proto::TcpMessage;

// The control's Action attribute for the action kind; null when there is none.
std::shared_ptr<IAttribute> ActionAttributeOf(const ControlModel& control, ActionType action)
{
    const auto property = control.GetProperty(Core::Models::PropertyType::Action);
    if (!property) {
        return nullptr;
    }
    for (const auto& attribute : property->GetAttributes()) {
        // The first matching attribute wins; null entries are passed over.
        if (attribute && attribute->GetActionType() == action) {
            return attribute;
        }
    }
    return nullptr;
}

// A text value that is neither null nor empty; another kind counts as empty.
bool HasActionText(const std::shared_ptr<IAttribute>& attribute)
{
    if (!attribute || !attribute->GetValue()) {
        return false;
    }
    const auto text = attribute->GetValue()->Value.As<std::string>();
    return text && !text->empty();
}

// The literal text "null" counts as no value, like null and empty text.
bool HasValue(const std::optional<std::string>& text) { return text && !text->empty() && *text != "null"; }

// A Slave goes by its master's uid; a Slave without a master keeps its own.
const std::string& UidForDesktop(const ControlModel& control)
{
    if (control.ControlRole() == ControlRole::Slave && control.MasterControl()) {
        return control.MasterControl()->Uid();
    }
    return control.Uid();
}

} // namespace

NetworkControlActionInfoConstructor::NetworkControlActionInfoConstructor(Lookups lookups) : lookups_(std::move(lookups))
{
    // The callback holds a bare pointer to this object, which is why the destructor disposes the
    // subscription.
    actionSubscription_ = Core::Signals::ControlActionEvent::SubscribeToken(
        [this](const Core::Signals::ControlActionEventSignalData& data) { OnControlAction(data); });
}

NetworkControlActionInfoConstructor::~NetworkControlActionInfoConstructor() { Dispose(); }

engine::Subscription NetworkControlActionInfoConstructor::AddOnEventInfoConstructed(Callback callback)
{
    return onEventInfoConstructed_.Add(std::move(callback));
}

void NetworkControlActionInfoConstructor::Dispose() { actionSubscription_.Dispose(); }

void NetworkControlActionInfoConstructor::OnControlAction(const Core::Signals::ControlActionEventSignalData& data)
{
    const auto info = Construct(data);
    if (!info) {
        return;
    }
    // The info is a local of this call, so a callback that needs it later must copy it.
    onEventInfoConstructed_.ForEach([&](const auto& callback) { callback(*info); });
}

std::optional<NetworkCore::EventInfo> NetworkControlActionInfoConstructor::Construct(const Core::Signals::ControlActionEventSignalData& data) const
{
    const ControlPtr& clicked = data.Control;
    if (!clicked) {
        return std::nullopt;
    }
    const ActionType action = data.ActionType;
    // A user's tap on a repeating control only stops the repeat.
    if (action == ActionType::Tap && data.FromUser && lookups_.IsRepeatRunning && lookups_.IsRepeatRunning(clicked)) {
        return std::nullopt;
    }
    const auto widget = clicked->GetParentWidget();
    // A missing widget, or a parent that is not a layout, leaves the layout uid null in the
    // message.
    const auto layout = widget ? std::dynamic_pointer_cast<Core::Models::ILayout>(widget->GetParent()) : nullptr;
    const NetworkCore::InfoText widgetUid = widget ? NetworkCore::InfoText(widget->Uid()) : std::nullopt;
    const NetworkCore::InfoText layoutUid = layout ? NetworkCore::InfoText(layout->Uid()) : std::nullopt;

    const auto clickedAction = ActionAttributeOf(*clicked, action);
    const bool clickedHasValue = HasActionText(clickedAction);
    ControlPtr acting = clicked;
    std::optional<ActionGateway> gateway;
    // The walk ends at the first gateway, after one pass when the clicked control has its own
    // value, or at a control that does not let the action go up. Example: an image without a text
    // value lies in a button with a gateway. The first pass finds nothing, the second finds the
    // gateway, and the button becomes the acting control.
    for (ControlPtr at = clicked; at; at = at->ParentControl()) {
        acting = at;
        // Without a widget uid no gateway is looked for, and only the clicked control's own value
        // can lead to a message.
        if (widget && !widget->Uid().empty() && lookups_.FindGateway) {
            gateway = lookups_.FindGateway(at, UidForDesktop(*at), action);
        }
        if (gateway || clickedHasValue || !at->CanTraverseActionUp()) {
            break;
        }
    }
    if (!gateway && clickedHasValue) {
        // Without a gateway the value is the clicked control's own.
        acting = clicked;
    }
    // Taken from the clicked control even when the gateway belongs to a parent, so a clicked
    // control without an Action attribute of this kind sends nothing.
    const auto propertyData = clickedAction && lookups_.GetPropertyData ? lookups_.GetPropertyData(clicked, *clickedAction) : std::nullopt;
    if ((!gateway && !clickedHasValue) || !propertyData) {
        // A toggling control changes its state on a user's tap even when the desktop hears nothing of it.
        if (action == ActionType::Tap && data.FromUser && lookups_.ResolveToggle) {
            ControlPtr target = clicked;
            // Called for its effect on the control; the returned value is not used.
            lookups_.ResolveToggle(target, clicked, nullptr);
        }
        return std::nullopt;
    }
    std::shared_ptr<Core::Models::AttributeValue> actionValue;
    if (const auto attribute = ActionAttributeOf(*acting, action); attribute && std::dynamic_pointer_cast<Core::Models::ActionAttributeValue>(attribute->GetValue())) {
        actionValue = attribute->GetValue();
    } else {
        // An empty value keeps actionValue non-null, as the last choice of the value below reads
        // it without a check.
        actionValue = std::make_shared<Core::Models::ActionAttributeValue>(ActionType::Tap, Core::Models::DynamicValue());
    }
    const std::string controlUid = UidForDesktop(*acting);

    // The event's own value (a slider position, a submitted text), replaced for dynamic controls.
    std::optional<std::string> eventValue = data.Value.HasValue() ? std::optional<std::string>(data.Value.ToString()) : std::nullopt;
    // A radio button keeps the event's own value. Otherwise a Slave sends the id of its dynamic
    // data, and a Master the id looked up for its cluster; where that id is missing, the event's
    // value is dropped and the next source is tried.
    const bool isRadio = acting->GetControlType() == Core::Models::ControlType::Radiobutton;
    if (!isRadio && acting->ControlRole() == ControlRole::Slave && acting->MasterControl()) {
        eventValue = acting->DynamicData() ? std::optional<std::string>(acting->DynamicData()->Id()) : std::nullopt;
    } else if (!isRadio && acting->ControlRole() == ControlRole::Master && lookups_.ClusterDynamicDataId) {
        eventValue = lookups_.ClusterDynamicDataId(acting);
    }

    // The lookup gets its own variable: the uid sent was already taken from acting, while the
    // control type in the item is read from target after this call.
    ControlPtr target = acting;
    const auto toggleValue = lookups_.ResolveToggle ? lookups_.ResolveToggle(target, clicked, gateway ? &*gateway : nullptr) : std::nullopt;

    // The first source with a value wins: event, toggle, gateway, then the action's own. With no
    // event value, a toggle value of "null" and a gateway value of "5", the result is "5". An
    // event value is taken as it is, even when empty. If no source has one, an empty text is sent.
    std::string value;
    if (eventValue) {
        value = *eventValue;
    } else if (HasValue(toggleValue)) {
        value = *toggleValue;
    } else if (gateway && HasValue(gateway->ControlValue)) {
        value = *gateway->ControlValue;
    } else if (const auto own = std::optional<std::string>(actionValue->Value.ToString()); actionValue->Value.HasValue() && HasValue(own)) {
        value = *own;
    }
    // The gateway's parameter uid goes before the one in the property data, unless it is empty.
    const std::string paramUid = gateway && !gateway->ControlParamUId.empty() ? gateway->ControlParamUId : propertyData->ControlParamUID;
    auto item = ControlParamItemFactory::Create(layoutUid, widgetUid, controlUid, Core::Models::EnumText(target->GetControlType()), paramUid,
                                                propertyData->ControlParamName, value, std::string("text"));
    return NetworkCore::EventInfo(Message::LayoutEvent, Message::ControlTapSingle, Message::LayoutApplication, layoutUid, widgetUid,
                                  std::string(), true, std::move(item));
}

} // namespace PVA::Network
