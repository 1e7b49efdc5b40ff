/*
 * Turns eight optional texts into one ControlParamItem by handing them straight to its
 * constructor, with no check or change on the way.
 */
#include "network/ControlParamItemFactory.h"

namespace PVA::Network {

NetworkCore::ControlParamItem ControlParamItemFactory::Create(NetworkCore::InfoText layoutUId, NetworkCore::InfoText widgetUId,
                                                              NetworkCore::InfoText controlUId, NetworkCore::InfoText controlType,
                                                              NetworkCore::InfoText controlParamUId,
                                                              NetworkCore::InfoText controlParamName,
                                                              NetworkCore::InfoText controlParamValue,
                                                              NetworkCore::InfoText controlParamType)
{
    // The parameters are taken by value, so each text can be moved on here; a caller that passes
    // temporaries pays for no copy of a long parameter value.
    return NetworkCore::ControlParamItem(std::move(layoutUId), std::move(widgetUId), std::move(controlUId), std::move(controlType),
                                         std::move(controlParamUId), std::move(controlParamName), std::move(controlParamValue),
                                         std::move(controlParamType));
}

} // namespace PVA::Network
