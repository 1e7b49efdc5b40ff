#pragma once

#include "link/info/GatewayParamItem.h"
#include "model/enums/PluginParamDirection.h"

#include <string>

namespace PVA::Network {

class GatewayParamItemWrapper;

// Operations on the bare gateway record.
class GatewayParamItemExtensions {
public:
    // Output when the in service code is "PVA", Input otherwise.
    static PluginParamDirection GetDirection(const NetworkCore::GatewayParamItem& gatewayItem);
    // The out service code is set and is not "DMY".
    static bool IsExternal(const NetworkCore::GatewayParamItem& gatewayItem);
    // The control-side value type and value.
    static std::string GetGatewayValueType(const NetworkCore::GatewayParamItem& gatewayItem);
    static std::string GetGatewayDefaultValue(const NetworkCore::GatewayParamItem& gatewayItem);
    // The first non-empty control-param uid (input side first) is a context-menu uid.
    static bool IsGatewayForContextMenu(const NetworkCore::GatewayParamItem& gatewayItem);
    // Writes the control-side value: IParamValue for Output, OParamValue for Input.
    static void UpdateTargetInputValue(NetworkCore::GatewayParamItem& gatewayItem, const std::string& value);
    static void UpdateTargetInputValue(GatewayParamItemWrapper& gateway, const std::string& value);
    static void SetNewMacrotypeUid(NetworkCore::GatewayParamItem& gatewayItem, const std::string& uid);
    static void SetMewIControlParamUid(NetworkCore::GatewayParamItem& gatewayItem, const std::string& uid);
    static void SetNewOControlParamUid(NetworkCore::GatewayParamItem& gatewayItem, const std::string& uid);
    static void SetNewParentControlUid(NetworkCore::GatewayParamItem& gatewayItem, const std::string& uid);
    // A multi-line dump of every field for logs, starting "GatewayParamItem: { ".
    static std::string ToDebugData(const NetworkCore::GatewayParamItem& gatewayItem);
    static std::string ToShortDebugData(const NetworkCore::GatewayParamItem& gatewayItem);
};

} // namespace PVA::Network
