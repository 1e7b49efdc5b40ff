/*
 * Exercises the array helpers on small integer vectors and a queue: rotation, removal, search,
 * shuffling and printing. Rotation and removal from a vector return a new sequence, while
 * shuffling and removal from a queue change the argument itself. The cases concentrate on empty
 * input and on indices just outside the valid range, where the helpers differ in whether they
 * throw, ignore the call or return -1.
 */
#include "foundation/utils/ArrayExtend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <queue>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace UtilsTest {
namespace {

using MerrowinLab::ArrayExtend;
using ::testing::ElementsAre;

using Ints = std::vector<int>;

struct ShiftCase {
    Ints Input;
    // May be negative or larger than the length of the input.
    int Shift;
    Ints Left;
    Ints Right;
};

TEST(ArrayExtend, ShiftsRotate)
{
    // ShiftLeft moves elements towards higher indices, so the last one wraps to the front. The
    // shift counts modulo the length: 6 on four elements acts as 2, and -1 left equals 1 right.
    // The empty row matters because there is no length to divide by.
    const std::vector<ShiftCase> cases = {
        {{1, 2, 3, 4}, 1, {4, 1, 2, 3}, {2, 3, 4, 1}},
        {{1, 2, 3, 4}, 4, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {{1, 2, 3, 4}, 6, {3, 4, 1, 2}, {3, 4, 1, 2}},
        {{1, 2, 3, 4}, -1, {2, 3, 4, 1}, {4, 1, 2, 3}},
        {{}, 3, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Shift);
        EXPECT_EQ(ArrayExtend::ShiftLeft(c.Input, c.Shift), c.Left);
        EXPECT_EQ(ArrayExtend::ShiftRight(c.Input, c.Shift), c.Right);
    }
}

TEST(ArrayExtend, RemoveAtDropsExactlyThatElement)
{
    const Ints array{1, 2, 3};
    EXPECT_THAT(ArrayExtend::RemoveAt(array, 0), ElementsAre(2, 3));
    EXPECT_THAT(ArrayExtend::RemoveAt(array, 2), ElementsAre(1, 2));
    EXPECT_THROW(ArrayExtend::RemoveAt(array, 3), std::out_of_range);
    EXPECT_THROW(ArrayExtend::RemoveAt(array, -1), std::out_of_range);

    std::queue<int> queue;
    for (int i : {1, 2, 3, 4}) {
        queue.push(i);
    }
    ArrayExtend::RemoveAt(queue, 1);
    // Unlike the vector version, the queue version ignores an index beyond the end.
    ArrayExtend::RemoveAt(queue, 9);
    Ints left;
    // A std::queue has no iterators, so its content can only be read by popping it.
    for (; !queue.empty(); queue.pop()) {
        left.push_back(queue.front());
    }
    EXPECT_THAT(left, ElementsAre(1, 3, 4));
}

TEST(ArrayExtend, IndexOfAndInRange)
{
    EXPECT_EQ(ArrayExtend::IndexOf(Ints{}, 1), -1);
    // With duplicates the first match wins.
    EXPECT_EQ(ArrayExtend::IndexOf(Ints{5, 7, 7}, 7), 1);
    EXPECT_EQ(ArrayExtend::IndexOf(Ints{5, 7, 7}, 9), -1);
    // The second argument may also be a predicate; 8 at index 2 is the first even value.
    EXPECT_EQ(ArrayExtend::IndexOf(Ints{5, 7, 8}, [](int v) { return v % 2 == 0; }), 2);
    EXPECT_EQ(ArrayExtend::IndexOf(Ints{}, [](int) { return true; }), -1);
    EXPECT_TRUE(ArrayExtend::InRange(Ints{1, 2}, 1));
    EXPECT_FALSE(ArrayExtend::InRange(Ints{1, 2}, 2));
    EXPECT_FALSE(ArrayExtend::InRange(Ints{1, 2}, -1));
}

TEST(ArrayExtend, ShuffleKeepsTheElements)
{
    Ints one{7};
    EXPECT_THAT(ArrayExtend::Shuffle(one), ElementsAre(7));
    Ints many{1, 2, 3, 4, 5, 6, 7, 8};
    Ints& result = ArrayExtend::Shuffle(many);
    // The result is a reference to the argument, not a copy.
    EXPECT_EQ(&result, &many);
    // The shuffled order is random, so the check sorts first and compares only which elements are
    // there.
    std::sort(many.begin(), many.end());
    EXPECT_THAT(many, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST(ArrayExtend, ToPrettyStringJoinsWithCommaAndNewLine)
{
    // The separator stands between elements only, with none after the last.
    EXPECT_EQ(ArrayExtend::ToPrettyString(Ints{1, 2, 3}), "1, \n2, \n3");
    EXPECT_EQ(ArrayExtend::ToPrettyString(Ints{}), "");
    const std::vector<std::pair<std::string, int>> pairs{{"a", 1}, {"b", 2}};
    EXPECT_EQ(ArrayExtend::ToPrettyString(pairs), "[a, 1], \n[b, 2]");
}

} // namespace
} // namespace UtilsTest
