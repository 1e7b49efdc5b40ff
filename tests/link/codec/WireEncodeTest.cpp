#include "link/codec/HexBytes.h"

#include "link/codec/WireCodec.h"

#include "TcpMessage.pb.h"
#include "UdpMessage.pb.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>

namespace {

using NetworkCore::WireCodec;
using NetworkCore::WireError;
using Pavox::Network::Proto::TcpMessage;
using Pavox::Network::Proto::UdpMessage;
using linktest::ToHex;

void FillRequiredTexts(google::protobuf::Message& message)
{
    const auto* descriptor = message.GetDescriptor();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const auto* field = descriptor->field(i);
        if (field->is_required() && field->type() == google::protobuf::FieldDescriptor::TYPE_STRING) {
            message.GetReflection()->SetString(&message, field, "");
        }
    }
}

struct MissingField {
    const char* name;
    std::function<void(TcpMessage&)> build;
    const char* field;
};

const MissingField kMissing[] = {
    {"AuthSessionId",
        [](TcpMessage& m) {
            FillRequiredTexts(*m.mutable_authinfo());
            m.mutable_authinfo()->clear_sessionid();
        },
        "SessionId"},
    {"EventInfo",
        [](TcpMessage& m) {
            m.mutable_event()->set_layoutuid("");
            m.mutable_event()->set_widgetuid("");
        },
        "Info"},
    {"ControlParamEmail",
        [](TcpMessage& m) {
            FillRequiredTexts(*m.add_controlparams());
            m.mutable_controlparams(0)->clear_email();
        },
        "Email"},
    {"WidgetPinnedLayout",
        [](TcpMessage& m) {
            auto& layout = *m.mutable_layout();
            FillRequiredTexts(layout);
            FillRequiredTexts(*layout.add_widgets());
            layout.mutable_widgets(0)->clear_pinnedlayoutuid();
        },
        "PinnedLayoutUId"},
    {"MetadataBeforePinnedLayout",
        [](TcpMessage& m) {
            auto& widget = *m.mutable_layout()->add_widgets();
            FillRequiredTexts(*m.mutable_layout());
            widget.mutable_metadata()->Add();
        },
        "Uid"},
    {"AssetContent",
        [](TcpMessage& m) {
            FillRequiredTexts(*m.mutable_layout());
            FillRequiredTexts(*m.mutable_layout()->add_assets());
        },
        "Content"},
    {"PresetAssetContent",
        [](TcpMessage& m) {
            FillRequiredTexts(*m.add_presets());
            FillRequiredTexts(*m.mutable_presets(0)->mutable_asset());
        },
        "Content"},
    {"ScreenshotBytes", [](TcpMessage& m) { FillRequiredTexts(*m.mutable_screenshot()); }, "ScreenShotBytes"},
    {"DuplicateVersion",
        [](TcpMessage& m) {
            FillRequiredTexts(*m.mutable_widgetduplicate());
            m.mutable_widgetduplicate()->clear_widgetversion();
        },
        "WidgetVersion"},
    {"KeyValueEffectiveto",
        [](TcpMessage& m) {
            FillRequiredTexts(*m.mutable_userconfig()->add_configs());
            m.mutable_userconfig()->mutable_configs(0)->clear_effectiveto();
        },
        "Effectiveto"},
    {"GatewayUid", [](TcpMessage& m) { m.mutable_routeaction()->mutable_gatewayparam(); }, "GatewayUId"},
    {"StorageId", [](TcpMessage& m) { m.add_storageitems(); }, "Id"},
    {"ErrorLogCode", [](TcpMessage& m) { m.mutable_errorlog(); }, "ErrorCode"},
    {"SystemInfo", [](TcpMessage& m) { m.mutable_system(); }, "DateTime"},
};

class WireEncodeMissing : public testing::TestWithParam<MissingField> {};

TEST_P(WireEncodeMissing, FailsNamingTheFirstUnsetRequiredFieldAndYieldsNoBytes)
{
    TcpMessage message;
    GetParam().build(message);
    std::vector<std::uint8_t> output{0xAB};
    const auto error = WireCodec::Serialize(message, output);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, WireError::Kind::ArgumentNull);
    EXPECT_EQ(error->field, GetParam().field);
    EXPECT_EQ(error->message, "Required by proto specification.");
    EXPECT_EQ(output, std::vector<std::uint8_t>{0xAB});
    EXPECT_TRUE(WireCodec::SerializeToBytes(message).bytes.empty());
}

INSTANTIATE_TEST_SUITE_P(Records, WireEncodeMissing, testing::ValuesIn(kMissing),
    [](const testing::TestParamInfo<MissingField>& info) { return std::string(info.param.name); });

TEST(WireEncode, ErrorTextNamesTheField)
{
    UdpMessage message;
    message.mutable_info();
    const auto result = WireCodec::SerializeToBytes(message);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->ToString(), "Required by proto specification. (Parameter 'Name')");
}

TEST(WireEncode, EmptyListsWriteNothingAndDecodeAsEmptyLists)
{
    TcpMessage::WidgetInfo widget;
    FillRequiredTexts(widget);
    const auto encoded = WireCodec::SerializeToBytes(widget);
    ASSERT_TRUE(encoded.Ok());
    EXPECT_EQ(ToHex(encoded.bytes), "08 00 12 00 1A 00 22 00 2A 00 35 00 00 00 00 38 00 6A 00 7A 00");
    const auto decoded = WireCodec::Deserialize<TcpMessage::WidgetInfo>(encoded.bytes);
    ASSERT_TRUE(decoded.Ok());
    EXPECT_EQ(decoded.message->metadata_size() + decoded.message->controlparams_size()
            + decoded.message->gatewayparams_size() + decoded.message->permissions_size(),
        0);
}

TEST(WireEncode, SortingOrderKeepsItsExactBits)
{
    for (float order : {-0.1f, 1e-38f, -3.75f, 123456.789f, -0.0f}) {
        TcpMessage::WidgetInfo widget;
        FillRequiredTexts(widget);
        widget.set_sortingorder(order);
        const auto encoded = WireCodec::SerializeToBytes(widget);
        const auto decoded = WireCodec::Deserialize<TcpMessage::WidgetInfo>(encoded.bytes);
        ASSERT_TRUE(decoded.Ok());
        EXPECT_EQ(std::bit_cast<std::uint32_t>(decoded.message->sortingorder()), std::bit_cast<std::uint32_t>(order));
    }
}

TEST(WireEncode, MalformedUtf8IsWrittenAsTheReplacementCharacter)
{
    TcpMessage message;
    message.set_stringvalue("x\xC0\xAFy");  // an overlong '/'
    message.add_stringarray("\xF4\x90\x80\x80");  // above U+10FFFF
    const auto encoded = WireCodec::SerializeToBytes(message);
    ASSERT_TRUE(encoded.Ok());
    EXPECT_EQ(ToHex(encoded.bytes),
        "08 00 10 00 20 00 28 00 32 08 78 EF BF BD EF BF BD 79 3A 0C EF BF BD EF BF BD EF BF BD EF BF BD");
}

TEST(WireEncode, LengthDelimitedPrefixesTheByteCount)
{
    TcpMessage message;
    message.set_request(TcpMessage::ClientToServer_PingRequest);
    std::vector<std::uint8_t> output;
    ASSERT_FALSE(WireCodec::SerializeLengthDelimited(message, output));
    EXPECT_EQ(ToHex(output), "08 08 34 10 00 20 00 28 00");
}

TEST(WireEncode, ServerInfoWithBothTextsEncodes)
{
    UdpMessage message;
    message.set_request(UdpMessage::ServerAuthorization);
    message.mutable_info()->set_name("P");
    message.mutable_info()->set_address("127.0.0.1");
    const auto encoded = WireCodec::SerializeToBytes(message);
    ASSERT_TRUE(encoded.Ok());
    EXPECT_EQ(ToHex(encoded.bytes), "08 02 12 0E 0A 01 50 12 09 31 32 37 2E 30 2E 30 2E 31");
}

} // namespace
