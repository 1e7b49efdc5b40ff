#pragma once

namespace NetworkCore {

// Sends libprotobuf's own log lines (such as its complaint about invalid UTF-8) to the link's
// Logger instead of stderr.
class ProtobufLogRoute {
public:
    static void Install();
};

} // namespace NetworkCore
