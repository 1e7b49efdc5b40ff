#include "StubEditing.h"

#include <string>

namespace pvwstub {

namespace {

using Message = StubEditing::Message;

// The desktop's layout event answering `request` for that widget.
Message EventAnswer(Message::EventInfoAction action, const std::string& layoutUid, const std::string& widgetUid)
{
    Message answer;
    answer.set_request(Message::ServerToClient_EventSet);
    auto* event = answer.mutable_event();
    event->set_type(Message::LayoutEvent);
    event->set_action(action);
    event->set_layouttype(Message::LayoutApplication);
    event->set_layoutuid(layoutUid);
    event->set_widgetuid(widgetUid);
    event->set_info("");
    event->set_result(true);
    return answer;
}

} // namespace

Message StubEditing::UserConfiguration()
{
    Message message;
    message.set_request(Message::ServerToClient_UserPermissionsResponse);
    auto* config = message.mutable_userconfig();
    config->set_isauthorized(true);
    config->add_permissions("7be12abe"); // Modify Widget
    return message;
}

std::optional<Message> StubEditing::Answer(const Message& request)
{
    if (request.request() == Message::ClientToServer_EventSet && request.has_event() && request.event().action() == Message::LayoutEditBegin) {
        return EventAnswer(Message::WidgetEditAccess, request.event().layoutuid(), request.event().widgetuid());
    }
    if (request.request() == Message::ClientToServer_LayoutSet && request.has_layout() && request.layout().widgets_size() > 0) {
        return EventAnswer(Message::LayoutSave, request.layout().uid(), request.layout().widgets(0).uid());
    }
    return std::nullopt;
}

} // namespace pvwstub
