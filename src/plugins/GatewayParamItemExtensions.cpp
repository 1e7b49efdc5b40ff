#include "plugins/GatewayParamItemExtensions.h"

#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/StringExtensions.h"

namespace PVA::Network {

namespace {

const std::string& Text(const NetworkCore::InfoText& value)
{
    static const std::string empty;
    return value ? *value : empty;
}

void Line(std::string& out, const char* name, const std::string& value)
{
    out += "  ";
    out += name;
    out += ": ";
    out += value;
    out += " \n";
}

void Line(std::string& out, const char* name, const NetworkCore::InfoText& value)
{
    Line(out, name, Text(value));
}

void Line(std::string& out, const char* name, bool value)
{
    Line(out, name, std::string(value ? "True" : "False"));
}

void Line(std::string& out, const char* name, std::uint32_t value)
{
    Line(out, name, std::to_string(value));
}

} // namespace

PluginParamDirection GatewayParamItemExtensions::GetDirection(const NetworkCore::GatewayParamItem& gatewayItem)
{
    return Text(gatewayItem.GatewayServiceInCode()) == "PVA" ? PluginParamDirection::Output : PluginParamDirection::Input;
}

bool GatewayParamItemExtensions::IsExternal(const NetworkCore::GatewayParamItem& gatewayItem)
{
    const auto& out = Text(gatewayItem.GatewayServiceOutCode());
    return !out.empty() && out != "DMY";
}

std::string GatewayParamItemExtensions::GetGatewayValueType(const NetworkCore::GatewayParamItem& gatewayItem)
{
    return Text(GetDirection(gatewayItem) == PluginParamDirection::Output ? gatewayItem.IParamType() : gatewayItem.OParamType());
}

std::string GatewayParamItemExtensions::GetGatewayDefaultValue(const NetworkCore::GatewayParamItem& gatewayItem)
{
    return Text(GetDirection(gatewayItem) == PluginParamDirection::Output ? gatewayItem.IParamValue() : gatewayItem.OParamValue());
}

bool GatewayParamItemExtensions::IsGatewayForContextMenu(const NetworkCore::GatewayParamItem& gatewayItem)
{
    const auto& input = Text(gatewayItem.IControlParamUId());
    const auto& output = Text(gatewayItem.OControlParamUId());
    if (input.empty() && output.empty()) {
        return false;
    }
    return StringExtensions::IsMacrotypeContextMenuUid(!input.empty() ? input : output);
}

void GatewayParamItemExtensions::UpdateTargetInputValue(NetworkCore::GatewayParamItem& gatewayItem, const std::string& value)
{
    if (GetDirection(gatewayItem) == PluginParamDirection::Output) {
        gatewayItem.SetIParamValue(value);
    } else {
        gatewayItem.SetOParamValue(value);
    }
}

void GatewayParamItemExtensions::UpdateTargetInputValue(GatewayParamItemWrapper& gateway, const std::string& value)
{
    UpdateTargetInputValue(gateway.GatewayItem(), value);
}

void GatewayParamItemExtensions::SetNewMacrotypeUid(NetworkCore::GatewayParamItem& gatewayItem, const std::string& uid)
{
    gatewayItem.SetMacrotypeUId(uid);
}

void GatewayParamItemExtensions::SetMewIControlParamUid(NetworkCore::GatewayParamItem& gatewayItem, const std::string& uid)
{
    gatewayItem.SetIControlParamUId(uid);
}

void GatewayParamItemExtensions::SetNewOControlParamUid(NetworkCore::GatewayParamItem& gatewayItem, const std::string& uid)
{
    gatewayItem.SetOControlParamUId(uid);
}

void GatewayParamItemExtensions::SetNewParentControlUid(NetworkCore::GatewayParamItem& gatewayItem, const std::string& uid)
{
    gatewayItem.SetParentControlUId(uid);
}

std::string GatewayParamItemExtensions::ToDebugData(const NetworkCore::GatewayParamItem& item)
{
    std::string out = "GatewayParamItem: { \n";
    Line(out, "GatewayUId", item.GatewayUId());
    Line(out, "GatewayServiceInCode", item.GatewayServiceInCode());
    Line(out, "GatewayServiceOutCode", item.GatewayServiceOutCode());
    Line(out, "GatewayEventCode", item.GatewayEventCode());
    Line(out, "WidgetUId", item.WidgetUId());
    Line(out, "ControlUId", item.ControlUId());
    Line(out, "IParamUId", item.IParamUId());
    Line(out, "IControlParamUId", item.IControlParamUId());
    Line(out, "IParamValue", item.IParamValue());
    Line(out, "IParamType", item.IParamType());
    Line(out, "IParamValueRange", item.IParamValueRange());
    Line(out, "IParamValueDefault", item.IParamValueDefault());
    Line(out, "IParamValueIsNullable", item.IParamValueIsNullable());
    Line(out, "IParamValueFormatting", item.IParamValueFormatting());
    Line(out, "IParamName", item.IParamName());
    Line(out, "IParamOrdinalPosition", item.IParamOrdinalPosition());
    Line(out, "IParamIOFlag", item.IParamIOFlag());
    Line(out, "IParamDescription", item.IParamDescription());
    Line(out, "IPluginUId", item.IPluginUId());
    Line(out, "IPluginHash", item.IPluginHash());
    Line(out, "IOsInterface", item.IOsInterface());
    Line(out, "OParamUId", item.OParamUId());
    Line(out, "OControlParamUId", item.OControlParamUId());
    Line(out, "OParamValue", item.OParamValue());
    Line(out, "OParamType", item.OParamType());
    Line(out, "OParamValueRange", item.OParamValueRange());
    Line(out, "OParamValueDefault", item.OParamValueDefault());
    Line(out, "OParamValueIsNullable", item.OParamValueIsNullable());
    Line(out, "OParamValueFormatting", item.OParamValueFormatting());
    Line(out, "OParamName", item.OParamName());
    Line(out, "OParamOrdinalPosition", item.OParamOrdinalPosition());
    Line(out, "OParamIOFlag", item.OParamIOFlag());
    Line(out, "OParamDescription", item.OParamDescription());
    Line(out, "OPluginUId", item.OPluginUId());
    Line(out, "OPluginHash", item.OPluginHash());
    Line(out, "OOsInterface", item.OOsInterface());
    Line(out, "ParentControlUId", item.ParentControlUId());
    Line(out, "MacrotypeUId", item.MacrotypeUId());
    Line(out, "UIVersionPVA", item.UIVersionPVA());
    out += "}";
    return out;
}

std::string GatewayParamItemExtensions::ToShortDebugData(const NetworkCore::GatewayParamItem& item)
{
    return "GatewayParamItem: { GatewayUId: " + Text(item.GatewayUId()) + ", WidgetUId: " + Text(item.WidgetUId()) +
           ", ControlUId: " + Text(item.ControlUId()) + ", IParamName: " + Text(item.IParamName()) +
           ", OParamName: " + Text(item.OParamName()) + " }";
}

} // namespace PVA::Network
