#pragma once

namespace NetworkCore::Utils {

// Why a transport gave up on a connection.
enum class ConnectionStatusType { Undefined = 0, FailedToConnect = 1, FailedToReceiveResponse = 2 };

} // namespace NetworkCore::Utils
