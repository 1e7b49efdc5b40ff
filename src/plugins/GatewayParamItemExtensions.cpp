#include "plugins/GatewayParamItemExtensions.h"

namespace PVA::Network {

namespace {

void Line(std::string& out, const char* name, const NetworkCore::InfoText& value)
{
    out += "\n  ";
    out += name;
    out += ": ";
    out += value.value_or("null");
}

} // namespace

std::string GatewayParamItemExtensions::ToDebugData(const NetworkCore::GatewayParamItem& item)
{
    std::string out = "GatewayParamItem: { ";
    Line(out, "GatewayUId", item.GatewayUId());
    Line(out, "GatewayEventCode", item.GatewayEventCode());
    Line(out, "WidgetUId", item.WidgetUId());
    Line(out, "ControlUId", item.ControlUId());
    Line(out, "IParamUId", item.IParamUId());
    Line(out, "IControlParamUId", item.IControlParamUId());
    Line(out, "IParamName", item.IParamName());
    Line(out, "IParamValue", item.IParamValue());
    Line(out, "OParamUId", item.OParamUId());
    Line(out, "OControlParamUId", item.OControlParamUId());
    Line(out, "OParamName", item.OParamName());
    Line(out, "OParamValue", item.OParamValue());
    out += "\n}";
    return out;
}

} // namespace PVA::Network
