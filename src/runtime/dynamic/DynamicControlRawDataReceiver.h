#pragma once

#include "network/IDynamicControlRawDataReceiver.h"

namespace PVA::Control::Dynamic {

// The control runtime's receiver of the list data the desktop pushes for dynamic controls.
class DynamicControlRawDataReceiver : public PVA::Network::IDynamicControlRawDataReceiver {};

} // namespace PVA::Control::Dynamic
