/*
 * Checks that callbacks run in the order they subscribed, that subscribing or disposing inside a
 * callback takes effect at a fixed moment, and that a token may be disposed after its signal is
 * gone.
 */
#include "engine/scene/Signal.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SignalTest, CallbacksRunInOrderUntilTheirTokenIsDisposed)
{
    engine::Signal<int> signal;
    std::vector<int> calls;
    engine::Subscription a = signal.Subscribe([&](int v) { calls.push_back(v); });
    engine::Subscription b = signal.Subscribe([&](int v) { calls.push_back(v * 10); });
    signal.Invoke(1);
    b.Dispose();
    signal.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 2}));
}

TEST(SignalTest, ChangesDuringInvokeAndCopies)
{
    engine::Signal<> signal;
    int late = 0;
    int removed = 0;
    engine::Subscription added;
    engine::Subscription victim;
    engine::Subscription first = signal.Subscribe([&] {
        victim.Dispose();
        // An empty token counts as disposed, so the first call subscribes; on the second the token
        // is live and nothing is added twice.
        if (added.IsDisposed()) {
            added = signal.Subscribe([&] { ++late; });
        }
    });
    victim = signal.Subscribe([&] { ++removed; });
    signal.Invoke();
    EXPECT_EQ(removed, 0) << "removed during the call: not called";
    EXPECT_EQ(late, 0) << "added during the call: from the next one";
    signal.Invoke();
    EXPECT_EQ(late, 1);

    engine::Signal<> copy = signal;
    // A copy starts without subscribers, while the original keeps `first` and `added`.
    EXPECT_EQ(copy.Count(), 0u);
    EXPECT_EQ(signal.Count(), 2u);
}

TEST(SignalTest, TokenOutlivingTheSignalIsHarmless)
{
    engine::Subscription token;
    {
        engine::Signal<> signal;
        token = signal.Subscribe([] {});
    }
    token.Dispose();
    EXPECT_TRUE(token.IsDisposed());
}

} // namespace
