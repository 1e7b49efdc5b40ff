#include "link/info/LayoutInfo.h"
#include "link/info/PresetInfo.h"
#include "link/info/WidgetDuplicateInfo.h"
#include "link/info/WidgetLayoutInfo.h"
#include "link/info/WidgetScreenShotInfo.h"
#include "link/support/LogCapture.h"

#include "link/codec/WireCodec.h"

#include <gtest/gtest.h>

namespace {

using namespace NetworkCore;
using Pavox::Network::Proto::TcpMessage;

TcpMessage::AssetInfo Asset(const std::string& hash, const std::string& content)
{
    TcpMessage::AssetInfo asset;
    asset.set_uid("");
    asset.set_hash(hash);
    asset.set_name("");
    asset.set_description("image file archive");
    asset.set_content(content);
    return asset;
}

WidgetInfo Widget(const std::string& uid)
{
    return WidgetInfo(3, uid, "name", "1", "", "", "", 1.5f, "", {"ViewWidget"}, "");
}

LayoutInfo Layout() { return LayoutInfo(3, "pp", "ph", "L1", "Layout", "", TcpMessage::LayoutApplication); }

TEST(LayoutInfo, AddAssetRefusesMissingHashEmptyContentAndDuplicatesInAnyCase)
{
    linktest::LinkLogCapture log;
    LayoutInfo layout = Layout();
    EXPECT_FALSE(layout.AddAsset(Asset("", "zip")));
    EXPECT_TRUE(log.Has("LayoutInfo::AddAsset: asset hash is null or empty!"));
    EXPECT_FALSE(layout.AddAsset(Asset("abc", "")));
    EXPECT_TRUE(log.Has("LayoutInfo::AddAsset: asset content is empty!"));
    EXPECT_TRUE(layout.AddAsset(Asset("abcdef", "zip")));
    EXPECT_FALSE(layout.AddAsset(Asset("ABCDEF", "other")));
    EXPECT_TRUE(log.Has("LayoutInfo::AddAsset: Ignoring asset with duplicate hash!"));
    ASSERT_EQ(layout.GetAssets().size(), 1u);

    ASSERT_TRUE(layout.GetAssetContent("abcdef"));
    EXPECT_EQ(*layout.GetAssetContent("abcdef"), "zip");
    EXPECT_EQ(*layout.GetAssetDescription("abcdef"), "image file archive");
    EXPECT_EQ(layout.GetAssetContent("ABCDEF"), nullptr);
}

TEST(LayoutInfo, AddWidgetRefusesAUidThatDiffersOnlyInCase)
{
    linktest::LinkLogCapture log;
    LayoutInfo layout = Layout();
    EXPECT_TRUE(layout.AddWidget(Widget("abc123")));
    EXPECT_FALSE(layout.AddWidget(Widget("ABC123")));
    EXPECT_TRUE(log.Has("LayoutInfo::AddWidget: Ignoring widget with duplicate UId!"));
    EXPECT_EQ(layout.GetWidgets().size(), 1u);
}

TEST(LayoutInfo, RoundTripThroughTheWire)
{
    LayoutInfo layout(3, "pp", "ph", "L1", "Layout", "d", TcpMessage::LayoutDesktop, {}, "", "");
    layout.AddAsset(Asset("h1", "zip"));
    WidgetInfo widget(4, "w1", "W", "v", "d", true, "", -2.25f, "h1", "", {"A", "B"}, "vu");
    widget.AddMetadata(WidgetMetadataInfo("m", "n", true, "hash", "{}", ""));
    widget.AddControlParam(ControlParamItem("L1", "w1", "c1", "Button", "p1", "n", "v", "string"));
    widget.AddGatewayParam(GatewayParamItem("g", "w1"));
    layout.AddWidget(std::move(widget));

    auto proto = LayoutInfo::Serialize(&layout);
    ASSERT_TRUE(proto);
    EXPECT_EQ(proto->widgets(0).controlparams(0).email(), "");
    const auto bytes = WireCodec::SerializeToBytes(*proto);
    ASSERT_TRUE(bytes.Ok()) << bytes.error->ToString();
    const auto decoded = WireCodec::Deserialize<TcpMessage::LayoutInfo>(bytes.bytes);
    ASSERT_TRUE(decoded.Ok());

    const auto back = WidgetLayoutInfo::Deserialize(&*decoded.message);
    ASSERT_TRUE(back);
    const LayoutInfo& l = back->LayoutConfig;
    EXPECT_EQ(l.LayoutType(), TcpMessage::LayoutDesktop);
    EXPECT_EQ(l.AssetItemId(), "");
    ASSERT_EQ(l.GetWidgets().size(), 1u);
    const WidgetInfo& w = l.GetWidgets()[0];
    EXPECT_TRUE(w.IsAuthor());
    EXPECT_EQ(w.SortingOrder(), -2.25f);
    EXPECT_EQ(w.Permissions(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(w.Metadata()[0].JSON(), "{}");
    EXPECT_EQ(w.ControlParams()[0].ControlParamUId(), "p1");
    EXPECT_EQ(w.GatewayParams()[0].GatewayUId(), "g");
    EXPECT_EQ(w.AssetHash(), "h1");
    EXPECT_EQ(w.AssetName(), "");
    EXPECT_EQ(*l.GetAssetContent("h1"), "zip");

    const auto again = WidgetLayoutInfo::Serialize(*back);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->SerializePartialAsString(), proto->SerializePartialAsString());
}

TEST(LayoutInfo, ReceivedDuplicatesAndIncompleteParametersAreDropped)
{
    linktest::LinkLogCapture log;
    TcpMessage::LayoutInfo proto;
    auto* first = proto.add_widgets();
    first->set_uid("same");
    first->set_name("first");
    for (const char* controlUId : {"c1", "", "c3"}) {
        auto* param = first->add_controlparams();
        param->set_controluid(controlUId);
        param->set_controlparamuid("p");
    }
    first->add_controlparams()->set_controluid("c4");  // no parameter uid
    proto.add_widgets()->set_uid("SAME");

    const auto layout = LayoutInfo::Deserialize(&proto);
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->GetWidgets().size(), 1u);
    const WidgetInfo& widget = layout->GetWidgets()[0];
    EXPECT_EQ(widget.Name(), "first");
    ASSERT_EQ(widget.ControlParams().size(), 2u);
    EXPECT_EQ(widget.ControlParams()[1].ControlUId(), "c3");
    EXPECT_TRUE(log.Has("WidgetInfo::AddControlParam: ControlUId is null or emtpy!"));
    EXPECT_TRUE(log.Has("WidgetInfo::AddControlParam: ControlParamUId is null or emtpy!"));
    EXPECT_TRUE(widget.Metadata().empty());
    EXPECT_FALSE(layout->PassportUId());
}

TEST(LayoutInfo, NullRecordsGiveNothingWithTheirLogLines)
{
    linktest::LinkLogCapture log;
    EXPECT_FALSE(LayoutInfo::Serialize(nullptr));
    EXPECT_FALSE(LayoutInfo::Deserialize(nullptr));
    EXPECT_FALSE(WidgetInfo::Deserialize(nullptr));
    EXPECT_FALSE(WidgetLayoutInfo::Deserialize(nullptr));
    EXPECT_FALSE(WidgetScreenShotInfo::Serialize(nullptr));
    EXPECT_FALSE(WidgetScreenShotInfo::Deserialize(nullptr));
    EXPECT_FALSE(WidgetDuplicateInfo::Serialize(nullptr));
    EXPECT_FALSE(WidgetDuplicateInfo::Deserialize(nullptr));
    for (const char* line : {"LayoutInfo::Serialize: layoutInfo is null", "LayoutInfo::Deserialize: protoInfo is null",
             "WidgetInfo::Deserialize: protoInfo is null", "WidgetLayoutInfo::Deserialize: proto is null ",
             "WidgetScreenShotInfo::Serialize: widgetScreenShotInfo is null",
             "WidgetScreenShotInfo::Deserialize: protoInfo is null",
             "WidgetDuplicateInfo::Serialize: WidgetDuplicateInfo is null",
             "WidgetDuplicateInfo::Deserialize: protoInfo is null"}) {
        EXPECT_TRUE(log.Has(line)) << line;
    }
}

TEST(PresetScreenshotDuplicate, ConvertEveryValue)
{
    const PresetInfo preset("p", "cat", "icon", "{}", "d", 5, Asset("h", "zip"));
    const auto presetProto = PresetInfo::Serialize(preset);
    EXPECT_EQ(presetProto.asset().hash(), "h");
    const PresetInfo presetBack = PresetInfo::Deserialize(presetProto);
    EXPECT_EQ(presetBack.Category(), "cat");
    EXPECT_EQ(presetBack.UIVersionPVA(), 5u);
    EXPECT_EQ(presetBack.Asset()->content(), "zip");
    EXPECT_FALSE(PresetInfo::Deserialize(TcpMessage::PresetInfo()).Asset());

    const WidgetScreenShotInfo shot("w", "0", "m", "L", 3, static_cast<std::uint32_t>(-3), 400, 300, 100, "jpeg");
    auto shotProto = WidgetScreenShotInfo::Serialize(&shot);
    ASSERT_TRUE(shotProto);
    const auto shotBytes = WireCodec::SerializeToBytes(*shotProto);
    ASSERT_TRUE(shotBytes.Ok());
    const auto shotDecoded = WireCodec::Deserialize<TcpMessage::WidgetScreenShotInfo>(shotBytes.bytes);
    const auto shotBack = WidgetScreenShotInfo::Deserialize(&*shotDecoded.message);
    EXPECT_EQ(shotBack->WidgetCoordinateLeft(), static_cast<std::uint32_t>(-3));
    EXPECT_EQ(shotBack->WidgetCoordinateTop(), 400u);
    EXPECT_EQ(shotBack->WidgetCoordinateBottom(), 100u);
    EXPECT_EQ(shotBack->ScreenShotBytes(), "jpeg");
    EXPECT_EQ(shotBack->WidgetScreenshotOrientation(), "L");

    const WidgetDuplicateInfo duplicate(7, "l", "w", std::nullopt, "m");
    auto duplicateProto = WidgetDuplicateInfo::Serialize(&duplicate);
    ASSERT_TRUE(duplicateProto);
    EXPECT_EQ(duplicateProto->uiversionpva(), 7u);
    EXPECT_EQ(WireCodec::SerializeToBytes(*duplicateProto).error->field, "WidgetVersion");
    const auto duplicateBack = WidgetDuplicateInfo::Deserialize(&*duplicateProto);
    EXPECT_EQ(duplicateBack->LayoutUID(), "l");
    EXPECT_FALSE(duplicateBack->WidgetVersion());
}

} // namespace
