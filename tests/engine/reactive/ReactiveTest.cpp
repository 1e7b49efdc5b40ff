/*
 * Pins down how reactive properties and commands notify their subscribers. A property replays its
 * current value to a new subscriber and then reports changes, while a command keeps nothing and
 * reaches those subscribed when it executes. Callbacks append to vectors or counters, so the
 * expected lists show both the values and the order of delivery. The harder cases change things
 * from inside a callback: setting the property again, editing the subscriber list, or destroying
 * the command.
 */
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::ReactiveCommand;
using engine::ReactiveProperty;
using engine::Subscription;
using ::testing::ElementsAre;

TEST(ReactivePropertyTest, SubscribeDeliversCurrentValueThenOnlyChanges)
{
    ReactiveProperty<int> property(1);
    std::vector<int> seen;
    Subscription subscription = property.Subscribe([&](int value) { seen.push_back(value); });
    // Equal to the current value, so nobody is told. The three entries seen are the replayed 1,
    // the change to 2 and the forced 2; the second plain set of 2 adds nothing.
    property.SetValue(1);
    property.SetValue(2);
    property.SetValue(2);
    property.SetValueAndForceNotify(2);
    EXPECT_THAT(seen, ElementsAre(1, 2, 2));
    EXPECT_EQ(property.Value(), 2);
}

TEST(ReactivePropertyTest, SkipCurrentAndNoInitialValue)
{
    ReactiveProperty<float> unset(engine::NoInitialValue);
    std::vector<float> skipCurrent;
    std::vector<float> fromStart;
    Subscription a = unset.Subscribe([&](float value) { fromStart.push_back(value); });
    // Without an initial value there is nothing to replay on subscribing.
    EXPECT_TRUE(fromStart.empty());
    unset.SetValue(0.0f); // the first set notifies even when equal to the default
    // Subscribed after the 0 was set and without replay, so this observer sees just the 3.
    Subscription b = unset.SubscribeSkipCurrent([&](float value) { skipCurrent.push_back(value); });
    unset.SetValue(3.0f);
    EXPECT_THAT(fromStart, ElementsAre(0.0f, 3.0f));
    EXPECT_THAT(skipCurrent, ElementsAre(3.0f));
}

TEST(ReactivePropertyTest, ReadOnlyViewObservesTheSameValue)
{
    ReactiveProperty<std::string> property("a");
    // The view is a reference to the same object, so a set through the property shows in the view
    // and reaches observers subscribed through it.
    const engine::IReadOnlyReactiveProperty<std::string>& view = property;
    std::vector<std::string> seen;
    Subscription subscription = view.Subscribe([&](const std::string& value) { seen.push_back(value); });
    property.SetValue("b");
    EXPECT_EQ(view.Value(), "b");
    EXPECT_THAT(seen, ElementsAre("a", "b"));
}

TEST(ReactivePropertyTest, ObserverThatSetsAgainDoesNotChangeWhatLaterObserversGet)
{
    ReactiveProperty<int> property(0);
    std::vector<int> second;
    Subscription a = property.SubscribeSkipCurrent([&](int value) {
        if (value == 1) {
            property.SetValue(5);
        }
    });
    Subscription b = property.SubscribeSkipCurrent([&](int value) { second.push_back(value); });
    // Setting 1 calls the first observer, which sets 5 before the second one has been reached. The
    // property therefore ends at 5 although the last value handed to the second observer is 1.
    property.SetValue(1);
    // The nested notification (5) reaches b first; the outer one still hands b its own value.
    EXPECT_THAT(second, ElementsAre(5, 1));
    EXPECT_EQ(property.Value(), 5);
}

TEST(ReactivePropertyTest, DisposedPropertyKeepsValueButNotifiesNoOne)
{
    ReactiveProperty<int> property(0);
    int calls = 0;
    Subscription subscription = property.SubscribeSkipCurrent([&](int) { ++calls; });
    property.Dispose();
    property.SetValue(4);
    // Subscribing after disposal neither replays the stored 4 nor registers for later changes, so
    // the count stays at 0.
    Subscription late = property.Subscribe([&](int) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(property.Value(), 4);
    EXPECT_TRUE(property.IsDisposed());
}

TEST(ReactiveCommandTest, ExecuteReachesSubscribersInOrderWithoutReplay)
{
    ReactiveCommand<std::string> command;
    // Nobody is subscribed yet, and a command does not keep the value for those who come later.
    command.Execute("before");
    std::vector<std::string> seen;
    Subscription a = command.Subscribe([&](const std::string& value) { seen.push_back("a " + value); });
    Subscription b = command.Subscribe([&](const std::string& value) { seen.push_back("b " + value); });
    command.Execute("x");
    EXPECT_THAT(seen, ElementsAre("a x", "b x"));

    ReactiveCommand<> plain;
    int calls = 0;
    Subscription c = plain.Subscribe([&] { ++calls; });
    plain.Execute();
    plain.Dispose();
    plain.Execute();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(plain.IsDisposed());
}

// Changes to the subscriber list during a notification, as a table of what the first subscriber does.
TEST(ReactiveCommandTest, SubscribersMayChangeTheListDuringANotification)
{
    struct Case {
        const char* what;
        int executions;
        std::vector<std::string> expected;
    };
    // A subscriber disposed before its turn is skipped in the running pass, and one added during a
    // pass waits for the next. So in the last case the first execution gives first, second and the
    // next gives first, second, added.
    const std::vector<Case> cases = {
        {"dispose a later subscriber", 1, {"first"}},
        {"dispose itself", 2, {"first", "second", "second"}},
        {"subscribe another", 2, {"first", "second", "first", "second", "added"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        ReactiveCommand<> command;
        std::vector<std::string> seen;
        // Declared ahead of the callbacks because these capture the subscriptions by reference and
        // use them while the command is executing.
        Subscription first;
        Subscription second;
        Subscription added;
        // A string, so that the comparisons in the callback look at the text and not at pointers.
        const std::string what = test.what;
        first = command.Subscribe([&] {
            seen.push_back("first");
            if (what == "dispose a later subscriber") {
                second.Dispose();
            } else if (what == "dispose itself") {
                // The callback ends its own subscription while it is running; it must finish
                // normally and be absent from the second execution.
                first.Dispose();
            } else if (added.IsDisposed()) {
                added = command.Subscribe([&] { seen.push_back("added"); });
            }
        });
        second = command.Subscribe([&] { seen.push_back("second"); });
        for (int i = 0; i < test.executions; ++i) {
            command.Execute();
        }
        EXPECT_EQ(seen, test.expected);
    }
}

TEST(ReactiveCommandTest, SubscriberMayDestroyTheCommand)
{
    auto command = std::make_unique<ReactiveCommand<int>>();
    std::vector<int> seen;
    Subscription a = command->Subscribe([&](int value) {
        seen.push_back(value);
        // Destroys the command in the middle of its own notification. The pass still goes on to
        // the second subscriber, which records 1 * 10 = 10.
        command.reset();
    });
    Subscription b = command->Subscribe([&](int value) { seen.push_back(value * 10); });
    command->Execute(1);
    EXPECT_THAT(seen, ElementsAre(1, 10));
    a.Dispose(); // after the command is gone: nothing to do, no crash
}

} // namespace
