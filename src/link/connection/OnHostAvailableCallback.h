#pragma once

#include "UdpMessage.pb.h"

#include <functional>

namespace NetworkCore {

// Called with each desktop server that discovery finds.
using OnHostAvailableCallback = std::function<void(const Pavox::Network::Proto::UdpMessage::ServerInfo&)>;

} // namespace NetworkCore
