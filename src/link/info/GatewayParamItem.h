#pragma once

#include "link/info/InfoText.h"

#include "TcpMessage.pb.h"

#include <cstdint>
#include <utility>

namespace NetworkCore {

// One gateway: a route between a control or widget parameter of the app (or a local value) and a
// parameter of a desktop plugin. The I values describe the input end, the O values the output end.
class GatewayParamItem {
public:
    // All 39 values, in wire order.
    struct Values {
        InfoText GatewayUId;
        InfoText GatewayServiceInCode;
        InfoText GatewayServiceOutCode;
        InfoText GatewayEventCode;
        InfoText WidgetUId;
        InfoText ControlUId;
        InfoText IParamUId;
        InfoText IControlParamUId;
        InfoText IParamValue;
        InfoText IParamType;
        InfoText IParamValueRange;
        InfoText IParamValueDefault;
        bool IParamValueIsNullable = false;
        InfoText IParamValueFormatting;
        InfoText IParamName;
        std::uint32_t IParamOrdinalPosition = 0;
        InfoText IParamIOFlag;
        InfoText IParamDescription;
        InfoText IPluginUId;
        InfoText IPluginHash;
        InfoText IOsInterface;
        InfoText OParamUId;
        InfoText OControlParamUId;
        InfoText OParamValue;
        InfoText OParamType;
        InfoText OParamValueRange;
        InfoText OParamValueDefault;
        bool OParamValueIsNullable = false;
        InfoText OParamValueFormatting;
        InfoText OParamName;
        std::uint32_t OParamOrdinalPosition = 0;
        InfoText OParamIOFlag;
        InfoText OParamDescription;
        InfoText OPluginUId;
        InfoText OPluginHash;
        InfoText OOsInterface;
        InfoText ParentControlUId;
        InfoText MacrotypeUId;
        InfoText UIVersionPVA;
    };

    GatewayParamItem(InfoText gatewayUId, InfoText widgetUId);
    explicit GatewayParamItem(Values values);

    const InfoText& GatewayUId() const { return values_.GatewayUId; }
    const InfoText& GatewayServiceInCode() const { return values_.GatewayServiceInCode; }
    const InfoText& GatewayServiceOutCode() const { return values_.GatewayServiceOutCode; }
    const InfoText& GatewayEventCode() const { return values_.GatewayEventCode; }
    const InfoText& WidgetUId() const { return values_.WidgetUId; }
    const InfoText& ControlUId() const { return values_.ControlUId; }
    const InfoText& IParamUId() const { return values_.IParamUId; }
    const InfoText& IControlParamUId() const { return values_.IControlParamUId; }
    const InfoText& IParamValue() const { return values_.IParamValue; }
    const InfoText& IParamType() const { return values_.IParamType; }
    const InfoText& IParamValueRange() const { return values_.IParamValueRange; }
    const InfoText& IParamValueDefault() const { return values_.IParamValueDefault; }
    bool IParamValueIsNullable() const { return values_.IParamValueIsNullable; }
    const InfoText& IParamValueFormatting() const { return values_.IParamValueFormatting; }
    const InfoText& IParamName() const { return values_.IParamName; }
    std::uint32_t IParamOrdinalPosition() const { return values_.IParamOrdinalPosition; }
    const InfoText& IParamIOFlag() const { return values_.IParamIOFlag; }
    const InfoText& IParamDescription() const { return values_.IParamDescription; }
    const InfoText& IPluginUId() const { return values_.IPluginUId; }
    const InfoText& IPluginHash() const { return values_.IPluginHash; }
    const InfoText& IOsInterface() const { return values_.IOsInterface; }
    const InfoText& OParamUId() const { return values_.OParamUId; }
    const InfoText& OControlParamUId() const { return values_.OControlParamUId; }
    const InfoText& OParamValue() const { return values_.OParamValue; }
    const InfoText& OParamType() const { return values_.OParamType; }
    const InfoText& OParamValueRange() const { return values_.OParamValueRange; }
    const InfoText& OParamValueDefault() const { return values_.OParamValueDefault; }
    bool OParamValueIsNullable() const { return values_.OParamValueIsNullable; }
    const InfoText& OParamValueFormatting() const { return values_.OParamValueFormatting; }
    const InfoText& OParamName() const { return values_.OParamName; }
    std::uint32_t OParamOrdinalPosition() const { return values_.OParamOrdinalPosition; }
    const InfoText& OParamIOFlag() const { return values_.OParamIOFlag; }
    const InfoText& OParamDescription() const { return values_.OParamDescription; }
    const InfoText& OPluginUId() const { return values_.OPluginUId; }
    const InfoText& OPluginHash() const { return values_.OPluginHash; }
    const InfoText& OOsInterface() const { return values_.OOsInterface; }
    const InfoText& ParentControlUId() const { return values_.ParentControlUId; }
    const InfoText& MacrotypeUId() const { return values_.MacrotypeUId; }
    const InfoText& UIVersionPVA() const { return values_.UIVersionPVA; }

    void SetGatewayUId(InfoText value) { values_.GatewayUId = std::move(value); }
    void SetWidgetUId(InfoText value) { values_.WidgetUId = std::move(value); }
    // Every field, for building a changed copy.
    const Values& AllValues() const { return values_; }
    void SetIControlParamUId(InfoText value) { values_.IControlParamUId = std::move(value); }
    void SetIParamValue(InfoText value) { values_.IParamValue = std::move(value); }
    void SetIParamType(InfoText value) { values_.IParamType = std::move(value); }
    void SetOControlParamUId(InfoText value) { values_.OControlParamUId = std::move(value); }
    void SetOParamValue(InfoText value) { values_.OParamValue = std::move(value); }
    void SetOParamType(InfoText value) { values_.OParamType = std::move(value); }
    void SetParentControlUId(InfoText value) { values_.ParentControlUId = std::move(value); }
    void SetMacrotypeUId(InfoText value) { values_.MacrotypeUId = std::move(value); }

    // The output operations write the I side, the input operations the O side.
    void UpdateOutputValue(InfoText value) { values_.IParamValue = std::move(value); }
    void UpdateInputValue(InfoText value) { values_.OParamValue = std::move(value); }
    void UpdateOutputValueType(InfoText value) { values_.IParamType = std::move(value); }
    void UpdateInputValueType(InfoText value) { values_.OParamType = std::move(value); }
    void ClearGatewayUid() { values_.GatewayUId = std::string(); }

    static Pavox::Network::Proto::TcpMessage::GatewayParamInfo Serialize(const GatewayParamItem& item);
    static GatewayParamItem Deserialize(const Pavox::Network::Proto::TcpMessage::GatewayParamInfo& proto);

private:
    Values values_;
};

} // namespace NetworkCore
