#include "link/info/ControlParamInfo.h"
#include "link/info/EventInfo.h"
#include "link/info/GatewayParamItem.h"
#include "link/support/LogCapture.h"

#include "link/codec/WireCodec.h"

#include <gtest/gtest.h>

namespace {

using namespace NetworkCore;
using Pavox::Network::Proto::TcpMessage;

GatewayParamItem::Values AllValues()
{
    GatewayParamItem::Values v;
    v.GatewayUId = "g1";
    v.GatewayServiceInCode = "PVA";
    v.GatewayServiceOutCode = "DMY";
    v.GatewayEventCode = "INI";
    v.WidgetUId = "w1";
    v.ControlUId = "c1";
    v.IParamUId = "ip";
    v.IControlParamUId = "icp";
    v.IParamValue = "iv";
    v.IParamType = "it";
    v.IParamValueRange = "ir";
    v.IParamValueDefault = "id";
    v.IParamValueIsNullable = true;
    v.IParamValueFormatting = "if";
    v.IParamName = "in";
    v.IParamOrdinalPosition = 7;
    v.IParamIOFlag = "io";
    v.IParamDescription = "ides";
    v.IPluginUId = "ipu";
    v.IPluginHash = "iph";
    v.IOsInterface = "ios";
    v.OParamUId = "op";
    v.OControlParamUId = "ocp";
    v.OParamValue = "ov";
    v.OParamType = "ot";
    v.OParamValueRange = "or";
    v.OParamValueDefault = "od";
    v.OParamValueIsNullable = false;
    v.OParamValueFormatting = "of";
    v.OParamName = "on";
    v.OParamOrdinalPosition = 4000000000u;
    v.OParamIOFlag = "oo";
    v.OParamDescription = "odes";
    v.OPluginUId = "opu";
    v.OPluginHash = "oph";
    v.OOsInterface = "oos";
    v.ParentControlUId = "pc";
    v.MacrotypeUId = "m";
    v.UIVersionPVA = "3";
    return v;
}

TEST(GatewayParamItem, UpdateOperationsWriteTheirOwnSide)
{
    GatewayParamItem item(AllValues());
    item.UpdateOutputValue("new");
    EXPECT_EQ(item.IParamValue(), "new");
    EXPECT_EQ(item.OParamValue(), "ov");
    item.UpdateInputValueType("type");
    EXPECT_EQ(item.OParamType(), "type");
    EXPECT_EQ(item.IParamType(), "it");
    item.UpdateInputValue("in");
    item.UpdateOutputValueType("out");
    EXPECT_EQ(item.OParamValue(), "in");
    EXPECT_EQ(item.IParamType(), "out");
    item.ClearGatewayUid();
    EXPECT_EQ(item.GatewayUId(), "");
}

TEST(GatewayParamItem, AllValuesSurviveTheWireAndBack)
{
    const GatewayParamItem item(AllValues());
    TcpMessage::GatewayParamInfo proto = GatewayParamItem::Serialize(item);
    const auto bytes = WireCodec::SerializeToBytes(proto);
    ASSERT_TRUE(bytes.Ok());
    const auto decoded = WireCodec::Deserialize<TcpMessage::GatewayParamInfo>(bytes.bytes);
    ASSERT_TRUE(decoded.Ok());
    const GatewayParamItem back = GatewayParamItem::Deserialize(*decoded.message);
    const auto again = GatewayParamItem::Serialize(back);
    EXPECT_EQ(again.SerializePartialAsString(), proto.SerializePartialAsString());
    EXPECT_EQ(back.OParamOrdinalPosition(), 4000000000u);
    EXPECT_TRUE(back.IParamValueIsNullable());
    EXPECT_EQ(back.UIVersionPVA(), "3");
}

TEST(GatewayParamItem, TwoValueConstructorLeavesTheRestUnset)
{
    const GatewayParamItem item("g", "w");
    const auto proto = GatewayParamItem::Serialize(item);
    EXPECT_EQ(proto.gatewayuid(), "g");
    EXPECT_EQ(proto.widgetuid(), "w");
    EXPECT_FALSE(proto.has_controluid());
    EXPECT_FALSE(item.MacrotypeUId());
}

ControlParamItem Param(const char* controlUId, const char* paramUId)
{
    return ControlParamItem("l", "w", controlUId ? InfoText(controlUId) : std::nullopt, "Button",
        paramUId ? InfoText(paramUId) : std::nullopt, "name", "value", "string");
}

TEST(ControlParamItem, TheEmailIsGivenOnTheWayOutAndDroppedOnTheWayBack)
{
    const auto proto = ControlParamItem::Serialize(Param("c", "p"), std::string("friend@example.org"));
    EXPECT_EQ(proto.email(), "friend@example.org");
    EXPECT_EQ(proto.paramname(), "name");
    EXPECT_EQ(proto.paramvalue(), "value");
    EXPECT_EQ(proto.paramtype(), "string");
    const auto back = ControlParamItem::Deserialize(proto);
    EXPECT_EQ(back.ControlParamName(), "name");
    EXPECT_EQ(ControlParamItem::Serialize(back, std::string()).email(), "");
}

TEST(ControlParamInfo, ConvertsAListInOrderWithoutALogLineAndLogsAMissingList)
{
    linktest::LinkLogCapture log;
    google::protobuf::RepeatedPtrField<TcpMessage::ControlParamInfo> list;
    for (const char* uid : {"a", "b", "c"}) {
        *list.Add() = ControlParamItem::Serialize(Param(uid, "p"), std::string());
    }
    const auto info = ControlParamInfo::Deserialize(&list);
    ASSERT_TRUE(info);
    ASSERT_EQ(info->ControlParams.size(), 3u);
    EXPECT_EQ(info->ControlParams[2].ControlUId(), "c");
    EXPECT_TRUE(log.lines.empty()) << "a pushed list is not logged: a flood of pushes would write a line each";

    EXPECT_FALSE(ControlParamInfo::Deserialize(nullptr));
    EXPECT_TRUE(log.Has("ControlParamInfo::Deserialize: protoControlParams is null!"));
}

TEST(EventInfo, SevenValueConstructorSendsAnEmptyWidgetUid)
{
    const EventInfo event(TcpMessage::LayoutEvent, TcpMessage::ControlTapSingle, TcpMessage::LayoutApplication, "L",
        "info", true, Param("c", "p"));
    const auto proto = EventInfo::Serialize(event, std::string());
    EXPECT_TRUE(proto.has_widgetuid());
    EXPECT_EQ(proto.widgetuid(), "");
    EXPECT_EQ(proto.action(), TcpMessage::ControlTapSingle);
    EXPECT_EQ(proto.controlparam().controluid(), "c");
    EXPECT_TRUE(proto.result());
}

TEST(EventInfo, ReceivedWithoutControlParameterOrRecord)
{
    TcpMessage::EventInfo proto;
    proto.set_action(40);
    proto.set_info("x");
    const auto event = EventInfo::Deserialize(&proto);
    ASSERT_TRUE(event);
    EXPECT_FALSE(event->ControlParam);
    EXPECT_EQ(static_cast<int>(event->Action), 40);
    EXPECT_FALSE(event->LayoutUId);
    EXPECT_EQ(event->Info, "x");
    EXPECT_FALSE(EventInfo::Deserialize(nullptr));
}

} // namespace
