#include "link/codec/HexBytes.h"

#include "link/codec/WireCodec.h"

#include "TcpMessage.pb.h"
#include "UdpMessage.pb.h"

#include <gtest/gtest.h>

namespace {

using NetworkCore::WireCodec;
using NetworkCore::WireError;
using NetworkCore::WireInput;
using Pavox::Network::Proto::TcpMessage;
using linktest::FromHex;
using linktest::ToHex;

NetworkCore::DecodeResult<TcpMessage> DecodeTcp(const std::string& hex)
{
    return WireCodec::Deserialize<TcpMessage>(FromHex(hex));
}

TEST(WireDecode, ZeroBytesGiveAnEmptyEnvelope)
{
    const auto result = DecodeTcp("");
    ASSERT_TRUE(result.Ok());
    const TcpMessage& m = *result.message;
    EXPECT_EQ(m.request(), 0);
    EXPECT_EQ(m.stringarray_size() + m.controlparams_size() + m.process_size() + m.keyboardlayout_size()
            + m.presets_size() + m.storageitems_size(),
        0);
    EXPECT_FALSE(m.has_stringvalue());
    EXPECT_FALSE(m.has_bytesvalue());
    EXPECT_FALSE(m.has_authinfo());
    EXPECT_FALSE(m.has_layout());
    EXPECT_FALSE(m.has_event());
}

struct Malformed {
    const char* name;
    const char* hex;
    const char* error;
};

const Malformed kMalformed[] = {
    {"FieldZero", "00", "Invalid field id: 0, something went wrong in the stream"},
    {"NestedLengthEndsInsideField", "5A 03 22 05 61 62 63 64 65", "Read past max limit"},
    {"NestedLengthPastFrame", "5A 10 08 00", "Unexpected end of input"},
    {"TextLengthPastFrame", "32 05 61 62", "Unexpected end of input"},
    {"EndInsideKey", "82", "Unexpected end of input"},
    {"EndInsideVarint", "20 FF", "Unexpected end of input"},
    {"BoolByteTwo", "5A 02 38 02", "Invalid bool value: 2"},
    {"BoolTwoByteForm", "5A 03 38 80 00", "Invalid bool value: 128"},
    {"WidgetIsAuthorThree", "4A 04 5A 02 38 03", "Invalid bool value: 3"},
    {"UInt32FifthByteTooHigh", "28 FF FF FF FF 1F", "Malformed varint"},
    {"UInt32SixBytes", "28 80 80 80 80 80 00", "Malformed varint"},
    {"UInt64TenthByteTooHigh", "10 FF FF FF FF FF FF FF FF FF 02", "Malformed varint"},
    {"GroupStart", "F3 01", "Invalid wire type: 3"},
    {"GroupEnd", "F4 01", "Invalid wire type: 4"},
    {"WireTypeSix", "F6 01", "Invalid wire type: 6"},
    {"Fixed64PastEnd", "F1 01 00 00", "Unexpected end of input"},
};

class WireDecodeMalformed : public testing::TestWithParam<Malformed> {};

TEST_P(WireDecodeMalformed, FailsWithItsErrorAndNoMessage)
{
    const auto result = DecodeTcp(GetParam().hex);
    EXPECT_FALSE(result.Ok());
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->kind, WireError::Kind::Decoding);
    EXPECT_EQ(result.error->message, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Bytes, WireDecodeMalformed, testing::ValuesIn(kMalformed),
    [](const testing::TestParamInfo<Malformed>& info) { return std::string(info.param.name); });

TEST(WireDecode, SkipsUnknownFieldsAndFieldsOfAnotherWireTypeAndDropsThem)
{
    // Field 30 length-delimited, field 16 (PluginControl) as a varint, field 31 fixed64 and
    // field 32 fixed32, then IntValue 5.
    const auto result = DecodeTcp("F2 01 02 AA BB 80 01 96 01 F9 01 01 02 03 04 05 06 07 08 85 02 01 02 03 04 20 05");
    ASSERT_TRUE(result.Ok()) << result.error->ToString();
    TcpMessage m = *result.message;
    EXPECT_EQ(m.intvalue(), 5);
    EXPECT_FALSE(m.has_plugincontrol());
    const auto encoded = WireCodec::SerializeToBytes(m);
    EXPECT_EQ(ToHex(encoded.bytes), "08 00 10 00 20 05 28 00");
}

TEST(WireDecode, GatewaySkipsLengthDelimitedOrdinalAndNumbersAbove39)
{
    // IParamOrdinalPosition (16) as wire type 2, field 40, then IParamName "n".
    const auto result = WireCodec::Deserialize<TcpMessage::GatewayParamInfo>(
        FromHex("0A 01 67 82 01 02 05 06 C2 02 01 61 7A 01 6E"));
    ASSERT_TRUE(result.Ok()) << result.error->ToString();
    EXPECT_EQ(result.message->iparamordinalposition(), 0u);
    EXPECT_EQ(result.message->gatewayuid(), "g");
    EXPECT_EQ(result.message->iparamname(), "n");
}

TEST(WireDecode, AuthInfoSkipsUnusedNumbersEightAndNine)
{
    const auto result = WireCodec::Deserialize<TcpMessage::ServerAuthInfo>(FromHex("42 01 61 48 07 82 01 01 73"));
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.message->sessionid(), "s");
    EXPECT_EQ(result.message->ByteSizeLong(), 4u);  // only SessionId kept
}

TEST(WireDecode, RepeatedRecordMergesIntoTheFirstOccurrence)
{
    // AuthInfo { AuthState 1, AppVersionPVW "a" } then AuthInfo { AppVersionPVW "b", UiVersionPVA 7 }.
    const auto result = DecodeTcp("42 05 08 01 22 01 61 42 05 22 01 62 30 07");
    ASSERT_TRUE(result.Ok());
    const auto& auth = result.message->authinfo();
    EXPECT_EQ(auth.authstate(), 1);
    EXPECT_EQ(auth.appversionpvw(), "b");
    EXPECT_EQ(auth.uiversionpva(), 7u);
}

TEST(WireDecode, ScalarsKeepTheLastValueAndRepeatedFieldsAppend)
{
    const auto result = DecodeTcp("20 01 20 02 3A 01 61 3A 01 62");
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.message->intvalue(), 2);
    ASSERT_EQ(result.message->stringarray_size(), 2);
    EXPECT_EQ(result.message->stringarray(1), "b");
}

TEST(WireDecode, NumbersOutsideTheEnumerationsSurvive)
{
    const auto envelope = DecodeTcp("08 63");
    ASSERT_TRUE(envelope.Ok());
    EXPECT_EQ(envelope.message->request(), 99);
    const auto event = WireCodec::Deserialize<TcpMessage::EventInfo>(FromHex("10 28 08 FF FF FF FF FF FF FF FF FF 01"));
    ASSERT_TRUE(event.Ok());
    EXPECT_EQ(event.message->action(), 40);
    EXPECT_EQ(event.message->type(), -1);
    EXPECT_FALSE(event.message->has_info());
}

TEST(WireDecode, IntValueMinusOneAndLongestUInt32RoundTrip)
{
    const auto result = DecodeTcp("20 FF FF FF FF FF FF FF FF FF 01 28 FF FF FF FF 0F");
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.message->intvalue(), -1);
    EXPECT_EQ(result.message->uintvalue(), 0xFFFFFFFFu);
}

TEST(WireDecode, MalformedUtf8BecomesTheReplacementCharacter)
{
    // "a", a stray continuation byte, "b", a truncated 3-byte sequence; then a surrogate in a nested text.
    const auto result = DecodeTcp("32 05 61 80 62 E2 82 5A 05 22 03 ED A0 80");
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.message->stringvalue(), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
    EXPECT_EQ(result.message->event().layoutuid(), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(WireDecode, BytesAreNotTouchedByTheUtf8Rule)
{
    const auto result = DecodeTcp("1A 02 FF 80");
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.message->bytesvalue(), "\xFF\x80");
}

TEST(WireDecode, PresetsDecodeIntoTheirList)
{
    const auto result = DecodeTcp("8A 01 02 0A 00 8A 01 04 0A 02 70 32");
    ASSERT_TRUE(result.Ok());
    ASSERT_EQ(result.message->presets_size(), 2);
    EXPECT_EQ(result.message->presets(1).uid(), "p2");
    EXPECT_FALSE(result.message->presets(0).has_json());
}

TEST(WireDecode, MergingIntoAnExistingMessageKeepsItOnFailure)
{
    TcpMessage target;
    target.set_stringvalue("kept");
    EXPECT_FALSE(WireCodec::Deserialize(FromHex("20 01"), target));
    EXPECT_EQ(target.intvalue(), 1);
    EXPECT_EQ(target.stringvalue(), "kept");
    EXPECT_TRUE(WireCodec::Deserialize(FromHex("20 02 00"), target));
    EXPECT_EQ(target.intvalue(), 1);
}

TEST(WireDecode, StreamFormsReadTheirLengthsAndMoveThePosition)
{
    const auto bytes = FromHex("02 20 07 04 08 01 20 05");
    WireInput input{bytes, 0};
    const auto first = WireCodec::DeserializeLengthDelimited<TcpMessage>(input);
    ASSERT_TRUE(first.Ok());
    EXPECT_EQ(first.message->intvalue(), 7);
    EXPECT_EQ(input.position, 3u);

    EXPECT_FALSE(WireCodec::DeserializeLength<TcpMessage>(input, 10).Ok());
    EXPECT_EQ(input.position, 3u);

    const auto second = WireCodec::DeserializeLengthDelimited<TcpMessage>(input);
    ASSERT_TRUE(second.Ok());
    EXPECT_EQ(second.message->request(), 1);
    EXPECT_EQ(second.message->intvalue(), 5);
    EXPECT_EQ(input.position, 8u);

    WireInput rest{bytes, 6};
    const auto tail = WireCodec::Deserialize<TcpMessage>(rest);
    ASSERT_TRUE(tail.Ok());
    EXPECT_EQ(tail.message->intvalue(), 5);
    EXPECT_EQ(rest.position, bytes.size());
}

TEST(WireDecode, UdpMessageWithServerInfo)
{
    const auto result = WireCodec::Deserialize<Pavox::Network::Proto::UdpMessage>(
        FromHex("08 02 12 0A 0A 01 50 12 05 31 2E 32 2E 33"));
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.message->request(), Pavox::Network::Proto::UdpMessage::ServerAuthorization);
    EXPECT_EQ(result.message->info().name(), "P");
    EXPECT_EQ(result.message->info().address(), "1.2.3");
}

} // namespace
