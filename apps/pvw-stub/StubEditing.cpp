#include "StubEditing.h"

namespace pvwstub {

StubEditing::Message StubEditing::EventAnswer(Message::EventInfoAction action, bool result, const std::string& layoutUid, const std::string& widgetUid,
                                              const std::string& info)
{
    Message answer;
    answer.set_request(Message::ServerToClient_EventSet);
    auto* event = answer.mutable_event();
    event->set_type(Message::LayoutEvent);
    event->set_action(action);
    event->set_layouttype(Message::LayoutApplication);
    event->set_layoutuid(layoutUid);
    event->set_widgetuid(widgetUid);
    event->set_info(info);
    event->set_result(result);
    return answer;
}

StubEditing::Message StubEditing::UserConfiguration(bool allRights)
{
    Message message;
    message.set_request(Message::ServerToClient_UserPermissionsResponse);
    auto* config = message.mutable_userconfig();
    config->set_isauthorized(true);
    config->add_permissions("7be12abe"); // Modify Widget
    if (allRights) {
        config->add_permissions("fa17f986"); // View Widget
        config->add_permissions("b4a04bf8"); // Create Widget
        config->add_permissions("dfb4bdcb"); // Delete Widget for all Users
    }
    return message;
}

std::optional<StubEditing::Message> StubEditing::Answer(const Message& request, const std::string& refusal)
{
    if (request.request() == Message::ClientToServer_EventSet && request.has_event() && request.event().action() == Message::LayoutEditBegin) {
        return EventAnswer(Message::WidgetEditAccess, true, request.event().layoutuid(), request.event().widgetuid());
    }
    if (request.request() == Message::ClientToServer_LayoutSet && request.has_layout() && request.layout().widgets_size() > 0) {
        return EventAnswer(Message::LayoutSave, refusal.empty(), request.layout().uid(), request.layout().widgets(0).uid(), refusal);
    }
    return std::nullopt;
}

} // namespace pvwstub
