/*
 * Pins down the exact text the logger gives for a message and its nested records, so a change in
 * spacing, separators or line ends fails here.
 */
#include "network/ProtobufLogger.h"

#include <gtest/gtest.h>

namespace {

using PVA::Network::ProtobufLogger;
using Message = Pavox::Network::Proto::TcpMessage;

TEST(ProtobufLoggerTest, RecordsReadAsLinesAndMissingOnesAsNull)
{
    EXPECT_EQ(ProtobufLogger::Log(nullptr), "null");
    // The cast gives the null pointer a type, which settles the call on the form for strings.
    EXPECT_EQ(ProtobufLogger::LogValue(static_cast<const std::string*>(nullptr)), "null");
    Message message;
    message.set_request(Message::ClientToServer_PingRequest);
    message.set_stringvalue("hi");
    // RequestId was not set and reads as 0, while the unset BytesValue and AuthInfo read as null.
    EXPECT_EQ(ProtobufLogger::Log(&message), "TcpPixMessage\nRequest : ClientToServer_PingRequest\nRequestId :0\nBytesValue :null\n"
                                             "StringValue :hi\nAuthInfo :null\n");
    Message::PositionInfo position;
    position.set_x(3);
    position.set_y(-4);
    EXPECT_EQ(ProtobufLogger::LogPositionInfo(&position), "X: 3, Y: -4\n");
    Message::ClipboardItemInfo clip;
    clip.set_id(7);
    clip.set_contenttype(Message::Text);
    clip.set_caption("c");
    EXPECT_EQ(ProtobufLogger::LogClipboardItemInfo(&clip), "Id : 7, ContentType : Text, Caption : c\n");
    google::protobuf::RepeatedPtrField<Message::WidgetInfo> widgets;
    widgets.Add()->set_uid("w1");
    // Inside a list entry the unset strings leave nothing after their label, not the word null.
    EXPECT_EQ(ProtobufLogger::LogWidgetInfos(&widgets), "Widgets count: 1\nUId: w1\nName: \nAssetHash: \n");
}

} // namespace
