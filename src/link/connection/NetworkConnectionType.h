/*
 * Names the kinds of connection as fixed integers from 0 to 3.
 */
#pragma once

namespace NetworkCore {

enum class NetworkConnectionType { Default = 0, WiFi = 1, Bluetooth = 2, Internet = 3 };

} // namespace NetworkCore
