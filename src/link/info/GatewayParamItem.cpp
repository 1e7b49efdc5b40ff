#include "link/info/GatewayParamItem.h"

#include <utility>

namespace NetworkCore {

GatewayParamItem::GatewayParamItem(InfoText gatewayUId, InfoText widgetUId)
{
    values_.GatewayUId = std::move(gatewayUId);
    values_.WidgetUId = std::move(widgetUId);
}

GatewayParamItem::GatewayParamItem(Values values) : values_(std::move(values)) {}

Pavox::Network::Proto::TcpMessage::GatewayParamInfo GatewayParamItem::Serialize(const GatewayParamItem& item)
{
    const Values& v = item.values_;
    Pavox::Network::Proto::TcpMessage::GatewayParamInfo proto;
    if (v.GatewayUId) {
        proto.set_gatewayuid(*v.GatewayUId);
    }
    if (v.GatewayServiceInCode) {
        proto.set_gatewayserviceincode(*v.GatewayServiceInCode);
    }
    if (v.GatewayServiceOutCode) {
        proto.set_gatewayserviceoutcode(*v.GatewayServiceOutCode);
    }
    if (v.GatewayEventCode) {
        proto.set_gatewayeventcode(*v.GatewayEventCode);
    }
    if (v.WidgetUId) {
        proto.set_widgetuid(*v.WidgetUId);
    }
    if (v.ControlUId) {
        proto.set_controluid(*v.ControlUId);
    }
    if (v.IParamUId) {
        proto.set_iparamuid(*v.IParamUId);
    }
    if (v.IControlParamUId) {
        proto.set_icontrolparamuid(*v.IControlParamUId);
    }
    if (v.IParamValue) {
        proto.set_iparamvalue(*v.IParamValue);
    }
    if (v.IParamType) {
        proto.set_iparamtype(*v.IParamType);
    }
    if (v.IParamValueRange) {
        proto.set_iparamvaluerange(*v.IParamValueRange);
    }
    if (v.IParamValueDefault) {
        proto.set_iparamvaluedefault(*v.IParamValueDefault);
    }
    proto.set_iparamvalueisnullable(v.IParamValueIsNullable);
    if (v.IParamValueFormatting) {
        proto.set_iparamvalueformatting(*v.IParamValueFormatting);
    }
    if (v.IParamName) {
        proto.set_iparamname(*v.IParamName);
    }
    proto.set_iparamordinalposition(v.IParamOrdinalPosition);
    if (v.IParamIOFlag) {
        proto.set_iparamioflag(*v.IParamIOFlag);
    }
    if (v.IParamDescription) {
        proto.set_iparamdescription(*v.IParamDescription);
    }
    if (v.IPluginUId) {
        proto.set_ipluginuid(*v.IPluginUId);
    }
    if (v.IPluginHash) {
        proto.set_ipluginhash(*v.IPluginHash);
    }
    if (v.IOsInterface) {
        proto.set_iosinterface(*v.IOsInterface);
    }
    if (v.OParamUId) {
        proto.set_oparamuid(*v.OParamUId);
    }
    if (v.OControlParamUId) {
        proto.set_ocontrolparamuid(*v.OControlParamUId);
    }
    if (v.OParamValue) {
        proto.set_oparamvalue(*v.OParamValue);
    }
    if (v.OParamType) {
        proto.set_oparamtype(*v.OParamType);
    }
    if (v.OParamValueRange) {
        proto.set_oparamvaluerange(*v.OParamValueRange);
    }
    if (v.OParamValueDefault) {
        proto.set_oparamvaluedefault(*v.OParamValueDefault);
    }
    proto.set_oparamvalueisnullable(v.OParamValueIsNullable);
    if (v.OParamValueFormatting) {
        proto.set_oparamvalueformatting(*v.OParamValueFormatting);
    }
    if (v.OParamName) {
        proto.set_oparamname(*v.OParamName);
    }
    proto.set_oparamordinalposition(v.OParamOrdinalPosition);
    if (v.OParamIOFlag) {
        proto.set_oparamioflag(*v.OParamIOFlag);
    }
    if (v.OParamDescription) {
        proto.set_oparamdescription(*v.OParamDescription);
    }
    if (v.OPluginUId) {
        proto.set_opluginuid(*v.OPluginUId);
    }
    if (v.OPluginHash) {
        proto.set_opluginhash(*v.OPluginHash);
    }
    if (v.OOsInterface) {
        proto.set_oosinterface(*v.OOsInterface);
    }
    if (v.ParentControlUId) {
        proto.set_parentcontroluid(*v.ParentControlUId);
    }
    if (v.MacrotypeUId) {
        proto.set_macrotypeuid(*v.MacrotypeUId);
    }
    if (v.UIVersionPVA) {
        proto.set_uiversionpva(*v.UIVersionPVA);
    }
    return proto;
}

GatewayParamItem GatewayParamItem::Deserialize(const Pavox::Network::Proto::TcpMessage::GatewayParamInfo& proto)
{
    Values v;
    v.GatewayUId = TextOf(proto.has_gatewayuid(), proto.gatewayuid());
    v.GatewayServiceInCode = TextOf(proto.has_gatewayserviceincode(), proto.gatewayserviceincode());
    v.GatewayServiceOutCode = TextOf(proto.has_gatewayserviceoutcode(), proto.gatewayserviceoutcode());
    v.GatewayEventCode = TextOf(proto.has_gatewayeventcode(), proto.gatewayeventcode());
    v.WidgetUId = TextOf(proto.has_widgetuid(), proto.widgetuid());
    v.ControlUId = TextOf(proto.has_controluid(), proto.controluid());
    v.IParamUId = TextOf(proto.has_iparamuid(), proto.iparamuid());
    v.IControlParamUId = TextOf(proto.has_icontrolparamuid(), proto.icontrolparamuid());
    v.IParamValue = TextOf(proto.has_iparamvalue(), proto.iparamvalue());
    v.IParamType = TextOf(proto.has_iparamtype(), proto.iparamtype());
    v.IParamValueRange = TextOf(proto.has_iparamvaluerange(), proto.iparamvaluerange());
    v.IParamValueDefault = TextOf(proto.has_iparamvaluedefault(), proto.iparamvaluedefault());
    v.IParamValueIsNullable = proto.iparamvalueisnullable();
    v.IParamValueFormatting = TextOf(proto.has_iparamvalueformatting(), proto.iparamvalueformatting());
    v.IParamName = TextOf(proto.has_iparamname(), proto.iparamname());
    v.IParamOrdinalPosition = proto.iparamordinalposition();
    v.IParamIOFlag = TextOf(proto.has_iparamioflag(), proto.iparamioflag());
    v.IParamDescription = TextOf(proto.has_iparamdescription(), proto.iparamdescription());
    v.IPluginUId = TextOf(proto.has_ipluginuid(), proto.ipluginuid());
    v.IPluginHash = TextOf(proto.has_ipluginhash(), proto.ipluginhash());
    v.IOsInterface = TextOf(proto.has_iosinterface(), proto.iosinterface());
    v.OParamUId = TextOf(proto.has_oparamuid(), proto.oparamuid());
    v.OControlParamUId = TextOf(proto.has_ocontrolparamuid(), proto.ocontrolparamuid());
    v.OParamValue = TextOf(proto.has_oparamvalue(), proto.oparamvalue());
    v.OParamType = TextOf(proto.has_oparamtype(), proto.oparamtype());
    v.OParamValueRange = TextOf(proto.has_oparamvaluerange(), proto.oparamvaluerange());
    v.OParamValueDefault = TextOf(proto.has_oparamvaluedefault(), proto.oparamvaluedefault());
    v.OParamValueIsNullable = proto.oparamvalueisnullable();
    v.OParamValueFormatting = TextOf(proto.has_oparamvalueformatting(), proto.oparamvalueformatting());
    v.OParamName = TextOf(proto.has_oparamname(), proto.oparamname());
    v.OParamOrdinalPosition = proto.oparamordinalposition();
    v.OParamIOFlag = TextOf(proto.has_oparamioflag(), proto.oparamioflag());
    v.OParamDescription = TextOf(proto.has_oparamdescription(), proto.oparamdescription());
    v.OPluginUId = TextOf(proto.has_opluginuid(), proto.opluginuid());
    v.OPluginHash = TextOf(proto.has_opluginhash(), proto.opluginhash());
    v.OOsInterface = TextOf(proto.has_oosinterface(), proto.oosinterface());
    v.ParentControlUId = TextOf(proto.has_parentcontroluid(), proto.parentcontroluid());
    v.MacrotypeUId = TextOf(proto.has_macrotypeuid(), proto.macrotypeuid());
    v.UIVersionPVA = TextOf(proto.has_uiversionpva(), proto.uiversionpva());
    return GatewayParamItem(std::move(v));
}

} // namespace NetworkCore
