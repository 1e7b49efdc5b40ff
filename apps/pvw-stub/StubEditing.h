#pragma once

#include "TcpMessage.pb.h"

#include <optional>

namespace pvwstub {

// A desktop whose signed-in user may edit its widgets: the grant sent on connecting, edit access
// given to every widget asked for, and every save accepted under the widget's own uid.
class StubEditing {
public:
    using Message = Pavox::Network::Proto::TcpMessage;

    static Message UserConfiguration();
    // The answer to an edit-access request or a saved layout; none for any other request.
    static std::optional<Message> Answer(const Message& request);
};

} // namespace pvwstub
