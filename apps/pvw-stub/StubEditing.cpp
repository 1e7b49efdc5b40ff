/*
 * Builds the messages of a desktop that grants editing, without keeping any state. Answer picks
 * the reply to an edit request or a save and fills it through EventAnswer; UserConfiguration and
 * GrantOnEveryWidget supply rights for the account and for single widgets. Nothing is stored here,
 * so accepting a save only means saying so.
 */
#include "StubEditing.h"

#include <algorithm>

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
    config->add_permissions(ModifyWidget);
    if (allRights) {
        config->add_permissions(ViewWidget);
        config->add_permissions(CreateWidget);
        config->add_permissions(DeleteWidgetForAll);
    }
    return message;
}

void StubEditing::GrantOnEveryWidget(Message::LayoutInfo& layout, const char* right)
{
    for (auto& widget : *layout.mutable_widgets()) {
        const auto& rights = widget.permissions();
        // Compares the text, not the pointer, so granting the same right twice lists it once.
        if (std::find(rights.begin(), rights.end(), right) == rights.end()) {
            widget.add_permissions(right);
        }
    }
}

std::optional<StubEditing::Message> StubEditing::Answer(const Message& request, const std::string& refusal)
{
    if (request.request() == Message::ClientToServer_EventSet && request.has_event() && request.event().action() == Message::LayoutEditBegin) {
        // Always granted, whatever the refusal text, which concerns saves only.
        return EventAnswer(Message::WidgetEditAccess, true, request.event().layoutuid(), request.event().widgetuid());
    }
    // A layout without widgets gets no answer, because the event needs the uid of the first one.
    if (request.request() == Message::ClientToServer_LayoutSet && request.has_layout() && request.layout().widgets_size() > 0) {
        // Only the first widget is named, even if the save holds several. A refusal "locked" gives
        // result false with "locked" as info; an empty one gives result true.
        return EventAnswer(Message::LayoutSave, refusal.empty(), request.layout().uid(), request.layout().widgets(0).uid(), refusal);
    }
    return std::nullopt;
}

} // namespace pvwstub
