/*
 * Checks the queue that holds server messages until they are popped: how it merges them, counts
 * their bytes and enforces its limits on entries and bytes. The helpers build messages of a chosen
 * cost, a push through the length of its value and a layout through a frame size that is merely
 * set, so no large layout is needed. The tests push a sequence and then compare the size, the
 * bytes and what comes out in which order.
 */
#include "network/ServerMessageQueue.h"

#include "network/DesktopInputLimits.h"

#include <gtest/gtest.h>

namespace {

using NetworkCore::ECallbackActionType;
using PVA::Network::ServerMessageQueue;

// Every push has the same "L", "W" and "C", so the param name alone decides whether two of them
// concern the same parameter and merge.
std::shared_ptr<const NetworkCore::ServerCallbackInfo> Push(const std::string& param, std::size_t valueBytes)
{
    NetworkCore::ControlParamInfo info;
    info.AddItem(NetworkCore::ControlParamItem(std::string("L"), std::string("W"), std::string("C"), std::nullopt, param, std::nullopt,
                                               std::string(valueBytes, 'v'), std::nullopt));
    return std::make_shared<NetworkCore::ServerCallbackInfo_ControlParamInfo>(info, ECallbackActionType::ECallbackActionType_Set);
}

// A layout message without a record; its frame size is all that counts for the byte checks.
std::shared_ptr<const NetworkCore::ServerCallbackInfo> LayoutSet(std::size_t frameBytes)
{
    auto layout = std::make_shared<NetworkCore::ServerCallbackInfo_WidgetLayoutInfo>(std::nullopt, ECallbackActionType::ECallbackActionType_Set);
    layout->SetFrameBytes(frameBytes);
    return layout;
}

// Adds a record with a uid and a type, the two things the queue keeps when it has to answer for a
// layout it will not deliver.
std::shared_ptr<const NetworkCore::ServerCallbackInfo> NamedLayout(const std::string& uid, Pavox::Network::Proto::TcpMessage::LayoutType type,
                                                                   std::size_t frameBytes)
{
    const NetworkCore::LayoutInfo record(21, std::nullopt, std::nullopt, uid, std::nullopt, std::nullopt, type);
    auto layout = std::make_shared<NetworkCore::ServerCallbackInfo_WidgetLayoutInfo>(NetworkCore::WidgetLayoutInfo(record),
                                                                                     ECallbackActionType::ECallbackActionType_Set);
    layout->SetFrameBytes(frameBytes);
    return layout;
}

// The byte count follows every replacement, removal and thinning, so the bound never drifts.
TEST(ServerMessageQueueTest, TheByteCountFollowsCoalescingPopsAndThinning)
{
    ServerMessageQueue queue;
    ASSERT_TRUE(queue.Push(Push("P", 100)));
    // The cost of one push is measured, not assumed, so the sums below hold whatever the queue
    // charges on top of the value.
    const std::size_t small = queue.Bytes();
    ASSERT_TRUE(queue.Push(Push("P", 1100)));
    EXPECT_EQ(queue.Size(), 1u);
    // The second "P" took the first one's place: 1100 - 100 = 1000 bytes more, and still one
    // entry.
    EXPECT_EQ(queue.Bytes(), small + 1000);
    ASSERT_TRUE(queue.Push(Push("Q", 100)));
    ASSERT_TRUE(queue.Push(LayoutSet(5000)));
    EXPECT_EQ(queue.Size(), 1u) << "the layout drops the pushes before it";
    const std::size_t layoutOnly = queue.Bytes();
    ASSERT_TRUE(queue.Push(Push("P", 100)));
    EXPECT_EQ(queue.Bytes(), layoutOnly + small);
    // Two entries are left, the layout and the push that came after it.
    ASSERT_TRUE(queue.Pop() && queue.Pop());
    EXPECT_EQ(queue.Bytes(), 0u);
    EXPECT_FALSE(queue.Pop());
}

TEST(ServerMessageQueueTest, PastTheBoundEverythingIsDroppedAndRefusedUntilCleared)
{
    // Three entries at most; the byte limit is far out of reach, so the number of entries alone
    // decides here.
    ServerMessageQueue queue({3, 1 << 20});
    for (const char* param : {"A", "B", "C"}) {
        ASSERT_TRUE(queue.Push(Push(param, 1)));
    }
    EXPECT_TRUE(queue.Push(Push("A", 2))) << "a replacement adds no entry";
    // "D" would be a fourth entry. It is refused, and the three waiting ones are dropped with it.
    // "E" is then refused although the queue is empty: only Clear ends the refusing.
    EXPECT_FALSE(queue.Push(Push("D", 1)));
    EXPECT_EQ(queue.Size(), 0u);
    EXPECT_FALSE(queue.Push(Push("E", 1)));
    queue.Clear();
    EXPECT_TRUE(queue.Push(Push("E", 1)));
    // A single message over the byte bound still fits into an empty queue.
    ServerMessageQueue bytes({10, 1000});
    EXPECT_TRUE(bytes.Push(LayoutSet(5000)));
}

// A layout Set still waiting when a newer one comes is not drawn: its place keeps its uid and type
// for the answer, at an entry's cost, and the messages around it keep their order. One whose uid
// cannot be sent back, and the pushes, go.
TEST(ServerMessageQueueTest, ALayoutReplacedWhileWaitingKeepsOnlyItsAnswerInItsPlace)
{
    using Message = Pavox::Network::Proto::TcpMessage;
    ServerMessageQueue queue;
    ASSERT_TRUE(queue.Push(NamedLayout("first", Message::LayoutPreset, 50000)));
    ASSERT_TRUE(queue.Push(Push("P", 100)));
    // One character over the longest id, the shortest uid that cannot be sent back, so this layout
    // leaves no answer behind.
    ASSERT_TRUE(queue.Push(NamedLayout(std::string(PVA::Network::DesktopInputLimits::MaxIdLength + 1, 'u'), Message::LayoutApplication, 50000)));
    ASSERT_TRUE(queue.Push(std::make_shared<NetworkCore::ServerCallbackInfo_PingResponse>(7, ECallbackActionType::ECallbackActionType_Set)));
    ASSERT_TRUE(queue.Push(NamedLayout("last", Message::LayoutApplication, 50000)));
    // Five messages went in. "first" stays as an answer, the push and the layout with the long uid
    // are gone, and the ping and "last" are still whole.
    EXPECT_EQ(queue.Size(), 3u);
    // One waiting layout costs 50000, which leaves under 2000 for the answer and the ping; a
    // second record held back would take it to about 100000.
    EXPECT_LT(queue.Bytes(), 50000u + 2000u) << "the replaced layouts' records are not held";

    const auto replaced = queue.Pop();
    ASSERT_TRUE(replaced && replaced->Replaced);
    // A replaced entry has no message to handle, so whoever pops must look at Replaced before
    // using Message.
    EXPECT_FALSE(replaced->Message);
    EXPECT_EQ(replaced->Replaced->Uid, "first");
    EXPECT_EQ(replaced->Replaced->Type, Message::LayoutPreset);
    const auto ping = queue.Pop();
    ASSERT_TRUE(ping && ping->Message);
    EXPECT_EQ(ping->Message->ServerCallbackInfoType(), NetworkCore::EServerCallbackInfoType::EServerCallbackInfoType_PingResponse);
    const auto last = queue.Pop();
    ASSERT_TRUE(last && last->Message && !last->Replaced);
    // static_cast checks nothing at run time; it holds because the message pushed last was built
    // as a layout.
    EXPECT_EQ(static_cast<const NetworkCore::ServerCallbackInfo_WidgetLayoutInfo&>(*last->Message).WidgetLayoutInfo()->LayoutConfig.UId(), "last");
    // Back at zero, so the cost of the kept answer was taken off as well.
    EXPECT_EQ(queue.Bytes(), 0u);
}

} // namespace
