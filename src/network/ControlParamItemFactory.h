/*
 * A single stateless function through which a ControlParamItem is put together from its texts.
 */
#pragma once

#include "link/info/ControlParamItem.h"

namespace PVA::Network {

// Builds every ControlParamItem of the app; it does no checking.
class ControlParamItemFactory {
public:
    // All eight arguments share one type, so two swapped ones still compile; check the order at
    // each call.
    static NetworkCore::ControlParamItem Create(NetworkCore::InfoText layoutUId, NetworkCore::InfoText widgetUId,
                                                NetworkCore::InfoText controlUId, NetworkCore::InfoText controlType,
                                                NetworkCore::InfoText controlParamUId, NetworkCore::InfoText controlParamName,
                                                NetworkCore::InfoText controlParamValue, NetworkCore::InfoText controlParamType);
};

} // namespace PVA::Network
