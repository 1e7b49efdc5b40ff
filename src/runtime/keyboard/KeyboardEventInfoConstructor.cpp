/*
 * Builds the record in two layers: a parameter item that names the layout, widget and control and
 * carries the command, and an EventInfo around it. The layout and widget are found by climbing
 * from the control to its parent widget and on to that widget's parent. Either may be missing, and
 * the record is still built.
 */
#include "runtime/keyboard/KeyboardEventInfoConstructor.h"

#include "foundation/utils/EnumText.h"
#include "model/contracts/ILayout.h"
#include "model/controls/ControlModel.h"
#include "model/enums/ActionType.h"
#include "model/contracts/IWidget.h"
#include "network/ControlParamItemFactory.h"

namespace PVA::Scripts::Core::KeyboardWrapper {

using Message = Pavox::Network::Proto::TcpMessage;

NetworkCore::EventInfo KeyboardEventInfoConstructor::Construct(const PVA::Core::Models::ControlModel& triggerControl, const std::string& keyCommand)
{
    const auto widget = triggerControl.GetParentWidget();
    // The cast gives null when the widget's parent is not a layout; the widget's uid is then still
    // sent, without a layout uid.
    const auto layout = widget ? std::dynamic_pointer_cast<PVA::Core::Models::ILayout>(widget->GetParent()) : nullptr;
    // A missing widget or layout travels as no value, which stays distinct from an empty uid.
    const NetworkCore::InfoText widgetUid = widget ? NetworkCore::InfoText(widget->Uid()) : std::nullopt;
    const NetworkCore::InfoText layoutUid = layout ? NetworkCore::InfoText(layout->Uid()) : std::nullopt;
    // The control type the desktop reads here is the action's name, not the control's.
    auto item = Network::ControlParamItemFactory::Create(layoutUid, widgetUid, triggerControl.Uid(),
        PVA::Core::Models::EnumText(PVA::Core::Models::ActionType::KeyboardInput), std::string(ControlParamUId),
        std::string(ControlParamName), keyCommand, std::string("text"));
    // The typed command is found only inside the item; of the other fields just layoutUid varies
    // between records.
    return NetworkCore::EventInfo(Message::LayoutEvent, Message::ControlTapSingle, Message::LayoutApplication, layoutUid,
                                  std::string(), std::string(Info), true, std::move(item));
}

} // namespace PVA::Scripts::Core::KeyboardWrapper
