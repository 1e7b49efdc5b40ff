#include "link/codec/HexBytes.h"

#include "link/codec/WireCodec.h"

#include "TcpMessage.pb.h"
#include "UdpMessage.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using NetworkCore::WireCodec;
using Pavox::Network::Proto::TcpMessage;
using Pavox::Network::Proto::UdpMessage;
using linktest::FromHex;
using linktest::ToHex;

void EmptyWidgetHeader(TcpMessage::WidgetInfo& widget)
{
    widget.set_uid("");
    widget.set_name("");
    widget.set_version("");
    widget.set_description("");
    widget.set_pinnedlayoutuid("");
    widget.set_versionupdated("");
}

void EmptyMetadata(TcpMessage::WidgetMetadataInfo& metadata)
{
    metadata.set_uid("");
    metadata.set_name("");
    metadata.set_iseditable(true);
    metadata.set_hash("");
    metadata.set_json("");
    metadata.set_description("");
}

void EmptyPreset(TcpMessage::PresetInfo& preset)
{
    preset.set_uid("");
    preset.set_category("");
    preset.set_icon("");
    preset.set_json("");
    preset.set_description("");
}

struct Vector {
    const char* name;
    std::function<std::unique_ptr<google::protobuf::Message>()> build;
    const char* hex;
};

template <class T>
std::function<std::unique_ptr<google::protobuf::Message>()> Make(std::function<void(T&)> fill)
{
    return [fill] {
        auto message = std::make_unique<T>();
        fill(*message);
        return message;
    };
}

const Vector kVectors[] = {
    {"EmptyEnvelope", Make<TcpMessage>([](TcpMessage&) {}), "08 00 10 00 20 00 28 00"},
    {"NegativeIntValue", Make<TcpMessage>([](TcpMessage& m) { m.set_intvalue(-1); }),
        "08 00 10 00 20 FF FF FF FF FF FF FF FF FF 01 28 00"},
    {"UdpSearching",
        Make<UdpMessage>([](UdpMessage& m) { m.set_request(UdpMessage::SearchingServers); }), "08 01"},
    {"MetadataEmptyTexts", Make<TcpMessage::WidgetMetadataInfo>(EmptyMetadata),
        "0A 00 12 00 18 01 22 00 2A 00 32 00"},
    {"LayoutWithOneWidget",
        Make<TcpMessage::LayoutInfo>([](TcpMessage::LayoutInfo& m) {
            m.set_uiversionpva(3);
            m.set_passportuid("");
            m.set_passporthash("");
            m.set_uid("");
            m.set_name("");
            m.set_description("");
            m.set_type(TcpMessage::LayoutApplication);
            auto& widget = *m.add_widgets();
            EmptyWidgetHeader(widget);
            widget.set_uiversionpva(3);
            EmptyMetadata(*widget.add_metadata());
        }),
        "08 03 12 00 1A 00 22 00 2A 00 32 00 38 01 5A 23 "
        "08 03 12 00 1A 00 22 00 2A 00 35 00 00 00 00 38 00 52 0C 0A 00 12 00 18 01 22 00 2A 00 32 00 6A 00 7A 00"},
    {"WidgetSortingOrder",
        Make<TcpMessage::WidgetInfo>([](TcpMessage::WidgetInfo& m) {
            EmptyWidgetHeader(m);
            m.set_sortingorder(1.5f);
        }),
        "08 00 12 00 1A 00 22 00 2A 00 35 00 00 C0 3F 38 00 6A 00 7A 00"},
    {"LayoutTypeNone",
        Make<TcpMessage::LayoutInfo>([](TcpMessage::LayoutInfo& m) {
            m.set_passportuid("");
            m.set_passporthash("");
            m.set_uid("");
            m.set_name("");
            m.set_description("");
            m.set_type(TcpMessage::LayoutNone);
        }),
        "08 00 12 00 1A 00 22 00 2A 00 32 00 38 04"},
    {"EventClipboardText",
        Make<TcpMessage::EventInfo>([](TcpMessage::EventInfo& m) {
            m.set_type(TcpMessage::SystemEvent);
            m.set_action(TcpMessage::MobileClipboardNewText);
            m.set_layoutuid("");
            m.set_widgetuid("");
            m.set_info("ab");
        }),
        "08 00 10 1B 18 00 22 00 2A 00 32 02 61 62 38 00"},
    {"StorageRequest",
        Make<TcpMessage::StorageItemInfo>([](TcpMessage::StorageItemInfo& m) {
            m.set_id("x");
            m.set_encodingtype(TcpMessage::Base64);
        }),
        "0A 01 78 10 00"},
    {"StorageBothValues",
        Make<TcpMessage::StorageItemInfo>([](TcpMessage::StorageItemInfo& m) {
            m.set_id("");
            m.set_binaryvalue("b");
            m.set_base64value("a");
        }),
        "0A 00 10 00 1A 01 61 22 01 62"},
    {"UserConfigurationAuthorized",
        Make<TcpMessage::UserConfiguration>([](TcpMessage::UserConfiguration& m) { m.set_isauthorized(true); }),
        "08 01"},
    {"ControlParamEmptyTexts",
        Make<TcpMessage::ControlParamInfo>([](TcpMessage::ControlParamInfo& m) {
            const auto* descriptor = m.GetDescriptor();
            for (int i = 0; i < descriptor->field_count(); ++i) {
                m.GetReflection()->SetString(&m, descriptor->field(i), "");
            }
        }),
        "0A 00 12 00 1A 00 22 00 2A 00 32 00 3A 00 42 00 4A 00"},
    {"GatewayOnlyUid",
        Make<TcpMessage::GatewayParamInfo>([](TcpMessage::GatewayParamInfo& m) { m.set_gatewayuid(""); }),
        "0A 00 68 00 80 01 00 E0 01 00 F8 01 00"},
    {"PositionNegative",
        Make<TcpMessage::PositionInfo>([](TcpMessage::PositionInfo& m) {
            m.set_x(-1);
            m.set_y(2);
        }),
        "08 FF FF FF FF FF FF FF FF FF 01 10 02"},
    {"ClipboardBitmap",
        Make<TcpMessage::ClipboardItemInfo>(
            [](TcpMessage::ClipboardItemInfo& m) { m.set_contenttype(TcpMessage::Bitmap); }),
        "08 00 10 02"},
    {"DuplicateEmptyTexts",
        Make<TcpMessage::WidgetDuplicateInfo>([](TcpMessage::WidgetDuplicateInfo& m) {
            m.set_layoutuid("");
            m.set_widgetuid("");
            m.set_widgetversion("");
            m.set_widgetmetadatauid("");
        }),
        "0A 00 12 00 1A 00 22 00 28 00"},
    {"ScreenshotNegativeLeft",
        Make<TcpMessage::WidgetScreenShotInfo>([](TcpMessage::WidgetScreenShotInfo& m) {
            m.set_widgetuid("");
            m.set_widgetversion("");
            m.set_widgetmetadatauid("");
            m.set_widgetscreenshotorientation("");
            m.set_widgetcoordinateleft(static_cast<std::uint32_t>(-3));
            m.set_screenshotbytes("");
        }),
        "0A 00 12 00 1A 00 22 00 28 00 30 FD FF FF FF 0F 38 00 40 00 48 00 52 00"},
    {"PresetWithoutAsset", Make<TcpMessage::PresetInfo>(EmptyPreset), "0A 00 12 00 1A 00 22 00 2A 00 30 00"},
    {"TwoPresetsUnpacked",
        Make<TcpMessage>([](TcpMessage& m) {
            EmptyPreset(*m.add_presets());
            EmptyPreset(*m.add_presets());
        }),
        "08 00 10 00 20 00 28 00 8A 01 0C 0A 00 12 00 1A 00 22 00 2A 00 30 00 "
        "8A 01 0C 0A 00 12 00 1A 00 22 00 2A 00 30 00"},
    {"TwoByteKeys",
        Make<TcpMessage>([](TcpMessage& m) {
            auto& plugin = *m.mutable_plugincontrol();
            const auto* descriptor = plugin.GetDescriptor();
            for (int i = 0; i < descriptor->field_count(); ++i) {
                plugin.GetReflection()->SetString(&plugin, descriptor->field(i), "");
            }
            auto& duplicate = *m.mutable_widgetduplicate();
            duplicate.set_layoutuid("");
            duplicate.set_widgetuid("");
            duplicate.set_widgetversion("");
            duplicate.set_widgetmetadatauid("");
        }),
        "08 00 10 00 20 00 28 00 82 01 0E 0A 00 12 00 1A 00 22 00 2A 00 32 00 3A 00 "
        "BA 01 0A 0A 00 12 00 1A 00 22 00 28 00"},
};

class WireVectors : public testing::TestWithParam<Vector> {};

TEST_P(WireVectors, EncodesToTheGivenBytesAndDecodesBackToThem)
{
    const Vector& vector = GetParam();
    auto message = vector.build();
    const auto encoded = WireCodec::SerializeToBytes(*message);
    ASSERT_TRUE(encoded.Ok()) << encoded.error->ToString();
    EXPECT_EQ(ToHex(encoded.bytes), vector.hex);

    std::unique_ptr<google::protobuf::Message> decoded(message->New());
    const auto error = WireCodec::Deserialize(FromHex(vector.hex), *decoded);
    ASSERT_FALSE(error) << error->ToString();
    const auto again = WireCodec::SerializeToBytes(*decoded);
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(ToHex(again.bytes), vector.hex);
}

INSTANTIATE_TEST_SUITE_P(Messages, WireVectors, testing::ValuesIn(kVectors),
    [](const testing::TestParamInfo<Vector>& info) { return std::string(info.param.name); });

} // namespace
