#include "network/ServerMessageQueue.h"

#include <gtest/gtest.h>

namespace {

using NetworkCore::ECallbackActionType;
using PVA::Network::ServerMessageQueue;

std::shared_ptr<const NetworkCore::ServerCallbackInfo> Push(const std::string& param, std::size_t valueBytes)
{
    NetworkCore::ControlParamInfo info;
    info.AddItem(NetworkCore::ControlParamItem(std::string("L"), std::string("W"), std::string("C"), std::nullopt, param, std::nullopt,
                                               std::string(valueBytes, 'v'), std::nullopt));
    return std::make_shared<NetworkCore::ServerCallbackInfo_ControlParamInfo>(info, ECallbackActionType::ECallbackActionType_Set);
}

std::shared_ptr<const NetworkCore::ServerCallbackInfo> LayoutSet(std::size_t frameBytes)
{
    auto layout = std::make_shared<NetworkCore::ServerCallbackInfo_WidgetLayoutInfo>(std::nullopt, ECallbackActionType::ECallbackActionType_Set);
    layout->SetFrameBytes(frameBytes);
    return layout;
}

// The byte count follows every replacement, removal and thinning, so the bound never drifts.
TEST(ServerMessageQueueTest, TheByteCountFollowsCoalescingPopsAndThinning)
{
    ServerMessageQueue queue;
    ASSERT_TRUE(queue.Push(Push("P", 100)));
    const std::size_t small = queue.Bytes();
    ASSERT_TRUE(queue.Push(Push("P", 1100)));
    EXPECT_EQ(queue.Size(), 1u);
    EXPECT_EQ(queue.Bytes(), small + 1000);
    ASSERT_TRUE(queue.Push(Push("Q", 100)));
    ASSERT_TRUE(queue.Push(LayoutSet(5000)));
    EXPECT_EQ(queue.Size(), 1u) << "the layout drops the pushes before it";
    const std::size_t layoutOnly = queue.Bytes();
    ASSERT_TRUE(queue.Push(Push("P", 100)));
    EXPECT_EQ(queue.Bytes(), layoutOnly + small);
    ASSERT_TRUE(queue.Pop() && queue.Pop());
    EXPECT_EQ(queue.Bytes(), 0u);
    EXPECT_FALSE(queue.Pop());
}

TEST(ServerMessageQueueTest, PastTheBoundEverythingIsDroppedAndRefusedUntilCleared)
{
    ServerMessageQueue queue({3, 1 << 20});
    for (const char* param : {"A", "B", "C"}) {
        ASSERT_TRUE(queue.Push(Push(param, 1)));
    }
    EXPECT_TRUE(queue.Push(Push("A", 2))) << "a replacement adds no entry";
    EXPECT_FALSE(queue.Push(Push("D", 1)));
    EXPECT_EQ(queue.Size(), 0u);
    EXPECT_FALSE(queue.Push(Push("E", 1)));
    queue.Clear();
    EXPECT_TRUE(queue.Push(Push("E", 1)));
    // A single message over the byte bound still fits into an empty queue.
    ServerMessageQueue bytes({10, 1000});
    EXPECT_TRUE(bytes.Push(LayoutSet(5000)));
}

} // namespace
