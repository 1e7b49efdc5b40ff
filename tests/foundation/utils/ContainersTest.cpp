/*
 * Checks two containers: a message queue of fixed capacity whose slots can be freed and reused,
 * and a dictionary addressed by two keys. The queue tests fill, free and refill slots and compare
 * what iteration yields. The dictionary test shows which accesses create an entry.
 */
#include "foundation/utils/MultiKeyDictionary.h"
#include "foundation/utils/NetworkMessageQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace UtilsTest {
namespace {

using Merrowin::Utils::NetworkMessageQueue;
using ::testing::ElementsAre;

std::vector<std::string> Contents(const NetworkMessageQueue<std::string>& queue)
{
    // Copies through the queue's own iterators, so freed slots are left out.
    return {queue.begin(), queue.end()};
}

TEST(NetworkMessageQueue, FreedSlotsAreFilledBeforeTheLengthGrows)
{
    NetworkMessageQueue<std::string> queue(3);
    queue.Enqueue("a");
    queue.Enqueue("b");
    queue.Enqueue("c");
    EXPECT_EQ(queue.Length(), 3);
    // -1 means that no slot below the length is free.
    EXPECT_EQ(queue.GetFreeComponentIndex(), -1);

    queue.Slot(1).Free();
    EXPECT_THAT(Contents(queue), ElementsAre("a", "c"));
    EXPECT_EQ(queue.GetFreeComponentIndex(), 1);
    // "d" takes freed slot 1, so iteration follows slot order and not the order of arrival.
    queue.Enqueue("d");
    EXPECT_THAT(Contents(queue), ElementsAre("a", "d", "c"));
    EXPECT_EQ(queue.Length(), 3);
    EXPECT_THROW(queue.Enqueue("e"), std::out_of_range);
    EXPECT_THAT(Contents(queue), ElementsAre("a", "d", "c"));
}

TEST(NetworkMessageQueue, EmptyAndAllFreedQueuesYieldNothing)
{
    NetworkMessageQueue<int> queue(2);
    EXPECT_EQ(queue.begin(), queue.end());
    queue.Enqueue(5);
    queue.Slot(0).Free();
    EXPECT_EQ(queue.begin(), queue.end());
    // Freeing also resets the stored value, here from 5 to 0.
    EXPECT_EQ(queue.Slot(0).Data, 0);
}

TEST(MultiKeyDictionary, ReadingByTheFirstKeyCreatesItsInnerMap)
{
    MultiKeyDictionary<std::string, int, std::string> dictionary;
    EXPECT_FALSE(dictionary.ContainsKey("layout", 1));
    dictionary["layout"][1] = "widget";
    EXPECT_TRUE(dictionary.ContainsKey("layout", 1));
    EXPECT_FALSE(dictionary.ContainsKey("layout", 2));
    // The first key now has an inner map, but an empty one, so no pair of keys is reported for it.
    EXPECT_TRUE(dictionary["empty"].empty());
    EXPECT_FALSE(dictionary.ContainsKey("empty", 1));
}

} // namespace
} // namespace UtilsTest
