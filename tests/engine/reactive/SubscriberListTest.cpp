/*
 * Exercises the subscriber list through its subscriptions: adding returns a handle, disposing the
 * handle removes the callback, and notifying calls the live callbacks in the order they were
 * added. Most of the tests change the list while a notification is running, by clearing it,
 * nesting another pass, throwing or destroying it. Each callback records its name or a scaled
 * value, so the expected sequence shows which pass reached whom.
 */
#include "engine/reactive/SubscriberList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Subscription;
using ::testing::ElementsAre;
using List = engine::SubscriberList<int>;

TEST(SubscriberListTest, CountsLiveCallbacksAndForgetsDisposedOnes)
{
    List list;
    EXPECT_TRUE(list.Empty());
    std::vector<std::string> seen;
    Subscription a = list.Add([&](int v) { seen.push_back("a" + std::to_string(v)); });
    Subscription b = list.Add([&](int v) { seen.push_back("b" + std::to_string(v)); });
    Subscription c = list.Add([&](int v) { seen.push_back("c" + std::to_string(v)); });
    EXPECT_EQ(list.Count(), 3u);
    b.Dispose();
    list.Notify(1);
    a.Dispose();
    c.Dispose();
    // All three callbacks are gone by now, so this pass reaches nobody and leaves no entry with a
    // 2.
    list.Notify(2);
    Subscription d = list.Add([&](int v) { seen.push_back("d" + std::to_string(v)); });
    list.Notify(3);
    EXPECT_THAT(seen, ElementsAre("a1", "c1", "d3"));
    EXPECT_EQ(list.Count(), 1u);
}

TEST(SubscriberListTest, SubscriptionMayOutliveTheList)
{
    // Declared outside the block so that it outlives the list; disposing it afterwards must not
    // touch the destroyed list.
    Subscription kept;
    int calls = 0;
    {
        List list;
        kept = list.Add([&](int) { ++calls; });
        list.Notify(1);
    }
    kept.Dispose();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(kept.IsDisposed());
}

TEST(SubscriberListTest, ClearDuringANotificationStopsTheRestOfThePass)
{
    List list;
    std::vector<int> seen;
    Subscription a = list.Add([&](int v) {
        seen.push_back(v);
        // Clearing drops the second callback before its turn, so no 10 is recorded. The list stays
        // usable: the callback added later receives 3 and records 300.
        list.Clear();
    });
    Subscription b = list.Add([&](int v) { seen.push_back(v * 10); });
    list.Notify(1);
    list.Notify(2);
    EXPECT_THAT(seen, ElementsAre(1));
    EXPECT_TRUE(list.Empty());
    a.Dispose(); // already cleared: nothing to do
    Subscription c = list.Add([&](int v) { seen.push_back(v * 100); });
    list.Notify(3);
    EXPECT_THAT(seen, ElementsAre(1, 300));
}

// A nested pass sees callbacks added by the outer one before it started; removals hold for both.
TEST(SubscriberListTest, NestedNotificationsShareRemovals)
{
    List list;
    std::vector<std::string> seen;
    Subscription added;
    Subscription last;
    Subscription first = list.Add([&](int v) {
        seen.push_back("first" + std::to_string(v));
        if (v == 1) {
            added = list.Add([&](int w) { seen.push_back("added" + std::to_string(w)); });
            list.Notify(2);
            last.Dispose();
        }
    });
    last = list.Add([&](int v) { seen.push_back("last" + std::to_string(v)); });
    // The outer pass records first1, then the nested one runs over first, last and added. Back
    // outside, last has been disposed and added came after this pass began, so neither is called
    // with 1. First and added remain, which makes the count 2.
    list.Notify(1);
    EXPECT_THAT(seen, ElementsAre("first1", "first2", "last2", "added2"));
    EXPECT_EQ(list.Count(), 2u);
}

TEST(SubscriberListTest, ExceptionStopsThePassAndLeavesTheListUsable)
{
    List list;
    std::vector<int> seen;
    Subscription self;
    self = list.Add([&](int v) {
        seen.push_back(v);
        // The removal happens inside a pass that then ends by an exception, and it must still take
        // effect: the next pass skips this callback and reaches the other, giving 20.
        self.Dispose();
        throw std::runtime_error("boom");
    });
    Subscription b = list.Add([&](int v) { seen.push_back(v * 10); });
    EXPECT_THROW(list.Notify(1), std::runtime_error);
    list.Notify(2);
    EXPECT_THAT(seen, ElementsAre(1, 20));
    EXPECT_EQ(list.Count(), 1u);
}

// The owner goes away inside a nested pass: both passes finish over the callbacks they started with.
TEST(SubscriberListTest, ListDestroyedInANestedPassFinishesBothPasses)
{
    auto list = std::make_unique<List>();
    std::vector<std::string> seen;
    Subscription second;
    Subscription first = list->Add([&](int v) {
        seen.push_back("first" + std::to_string(v));
        if (v == 1) {
            // The list is gone when this call returns, so the callback must not use the pointer
            // after it.
            list->Notify(2);
        }
    });
    second = list->Add([&](int v) {
        seen.push_back("second" + std::to_string(v));
        // Runs in the nested pass while both passes are still walking the callbacks. The third
        // callback is nevertheless called in both.
        list.reset();
    });
    Subscription third = list->Add([&](int v) {
        seen.push_back("third" + std::to_string(v));
        // Disposing still works after the list is destroyed: the outer pass has not reached the
        // second callback yet and now skips it, so second1 never appears.
        second.Dispose();
    });
    list->Notify(1);
    EXPECT_THAT(seen, ElementsAre("first1", "first2", "second2", "third2", "third1"));
    first.Dispose();
    third.Dispose();
}

// Destroying a callback may dispose another subscription of the same list.
TEST(SubscriberListTest, CallbackWhoseDestructionUnsubscribesAnother)
{
    struct Holder {
        Subscription other;
    };
    int calls = 0;
    for (const bool destroyListFirst : {false, true}) {
        SCOPED_TRACE(destroyListFirst ? "list destroyed first" : "subscription disposed first");
        auto list = std::make_unique<List>();
        auto holder = std::make_shared<Holder>();
        // This callback owns the holder, and the holder owns the other subscription. Destroying
        // the callback therefore disposes another entry while the list is busy removing this one.
        Subscription owner = list->Add([holder](int) {});
        holder->other = list->Add([&](int) { ++calls; });
        // Leaves the callback as the sole owner of the holder.
        holder.reset();
        if (destroyListFirst) {
            // Here the chain runs while the list itself is being destroyed, and the owner's later
            // disposal finds nothing to do.
            list.reset();
            owner.Dispose();
        } else {
            owner.Dispose();
            // One disposal has removed both entries, the second through the holder's destruction.
            EXPECT_TRUE(list->Empty());
            list->Notify(1);
        }
    }
    EXPECT_EQ(calls, 0);
}

} // namespace
