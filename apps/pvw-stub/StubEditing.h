#pragma once

#include "TcpMessage.pb.h"

#include <optional>
#include <string>

namespace pvwstub {

// A desktop whose signed-in user may edit its widgets: the grant sent on connecting, edit access
// given to every widget asked for, and every save accepted under the widget's own uid (or refused
// with a reason).
class StubEditing {
public:
    using Message = Pavox::Network::Proto::TcpMessage;

    // The rights' uids a desktop sends, account-wide or on one widget.
    static constexpr const char* ViewWidget = "fa17f986";
    static constexpr const char* ModifyWidget = "7be12abe";
    static constexpr const char* CreateWidget = "b4a04bf8";
    static constexpr const char* DeleteWidgetForAll = "dfb4bdcb";
    static constexpr const char* UnsubscribeFromWidget = "5e75fe56";

    // The right to modify widgets; with `allRights` to view, create and delete them too.
    static Message UserConfiguration(bool allRights);
    // Each widget of the layout also lists that right (to delete it, which the app asks of the
    // widget as well as of the account, or to unsubscribe from it).
    static void GrantOnEveryWidget(Message::LayoutInfo& layout, const char* right);
    // The desktop's layout event `action` for that widget of an application layout.
    static Message EventAnswer(Message::EventInfoAction action, bool result, const std::string& layoutUid, const std::string& widgetUid,
                               const std::string& info = {});
    // The answer to an edit-access request or a saved layout (refused with `refusal` when it is not
    // empty); none for any other request.
    static std::optional<Message> Answer(const Message& request, const std::string& refusal);
};

} // namespace pvwstub
