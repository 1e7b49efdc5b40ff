#include "foundation/events/EventBase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace EventsTest {
namespace {

using MerrowinLab::Events::EventBase;
using MerrowinLab::Events::EventManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Log = std::vector<std::string>;

// Each test uses its own event class, so no test sees another's handlers.
template <int N>
class PlainEvent : public EventBase<PlainEvent<N>> {};

struct Probe {
    std::string Name;
    Log* Calls;
    std::function<void()> Action;
    void On()
    {
        Calls->push_back(Name);
        if (Action) {
            Action();
        }
    }
};

// Four probes A, B, C, D on one event; A, B and C subscribed in that order.
template <class E>
struct Probes {
    Log calls;
    Probe A{"A", &calls, {}};
    Probe B{"B", &calls, {}};
    Probe C{"C", &calls, {}};
    Probe D{"D", &calls, {}};

    Probes()
    {
        E::Subscribe(&A, &Probe::On);
        E::Subscribe(&B, &Probe::On);
        E::Subscribe(&C, &Probe::On);
    }
    ~Probes()
    {
        for (Probe* p : {&A, &B, &C, &D}) {
            p->Action = nullptr;
            for (int i = 0; i < 4; ++i) {
                E::Unsubscribe(p, &Probe::On);
            }
        }
    }
    Log Raise()
    {
        calls.clear();
        E::Invoke();
        return calls;
    }
};

TEST(EventBus, InvokeWithoutSubscribersDoesNothing)
{
    using E = PlainEvent<1>;
    E::Invoke();
    EXPECT_EQ(EventManager::HandlerCount<E>(), 0u);
}

TEST(EventBus, CallsHandlersInSubscriptionOrder)
{
    Probes<PlainEvent<2>> p;
    EXPECT_THAT(p.Raise(), ElementsAre("A", "B", "C"));
}

TEST(EventBus, DuplicateSubscriptionRunsTwiceAndOneUnsubscribeRemovesOne)
{
    using E = PlainEvent<3>;
    Probes<E> p;
    E::Subscribe(&p.A, &Probe::On);
    EXPECT_THAT(p.Raise(), ElementsAre("A", "B", "C", "A"));
    E::Unsubscribe(&p.A, &Probe::On);
    EXPECT_THAT(p.Raise(), ElementsAre("B", "C", "A"));
}

TEST(EventBus, UnsubscribingAnAbsentHandlerChangesNothing)
{
    using E = PlainEvent<4>;
    Probes<E> p;
    E::Unsubscribe(&p.D, &Probe::On);
    E::Unsubscribe(&p.A, &Probe::On);
    E::Unsubscribe(&p.A, &Probe::On);
    EXPECT_THAT(p.Raise(), ElementsAre("B", "C"));
}

TEST(EventBus, SameMethodOnAnotherObjectIsAnotherHandler)
{
    using E = PlainEvent<5>;
    Probes<E> p;
    Probe otherA{"A", &p.calls, {}};
    E::Subscribe(&otherA, &Probe::On);
    E::Unsubscribe(&p.A, &Probe::On);
    EXPECT_THAT(p.Raise(), ElementsAre("B", "C", "A"));
    E::Unsubscribe(&otherA, &Probe::On);
}

// What a handler does while a raise runs, and what this raise and the next one call.
struct DuringRaise {
    const char* Name;
    std::function<void(Probes<PlainEvent<6>>&)> Arrange;
    Log ThisRaise;
    Log NextRaise;
};

TEST(EventBus, ChangesDuringARaise)
{
    using E = PlainEvent<6>;
    using P = Probes<E>;
    const std::vector<DuringRaise> cases = {
        {"subscribed during the raise waits for the next one",
         [](P& p) { p.A.Action = [&p] { E::Subscribe(&p.D, &Probe::On); p.A.Action = nullptr; }; },
         {"A", "B", "C"}, {"A", "B", "C", "D"}},
        // The handler after one that unsubscribes itself still gets this delivery.
        {"self-unsubscribe does not skip the next handler",
         [](P& p) { p.A.Action = [&p] { E::Unsubscribe(&p.A, &Probe::On); }; },
         {"A", "B", "C"}, {"B", "C"}},
        {"unsubscribing an earlier handler skips nobody",
         [](P& p) { p.B.Action = [&p] { E::Unsubscribe(&p.A, &Probe::On); }; },
         {"A", "B", "C"}, {"B", "C"}},
        {"a later handler removed during the raise is not called",
         [](P& p) { p.A.Action = [&p] { E::Unsubscribe(&p.C, &Probe::On); }; },
         {"A", "B"}, {"A", "B"}},
        {"unsubscribing everyone ends the raise after the handler",
         [](P& p) {
             p.A.Action = [&p] {
                 for (Probe* q : {&p.A, &p.B, &p.C}) {
                     E::Unsubscribe(q, &Probe::On);
                 }
             };
         },
         {"A"}, {}},
        {"a nested raise runs fully first",
         [](P& p) { p.A.Action = [&p] { p.A.Action = nullptr; E::Invoke(); }; },
         {"A", "A", "B", "C", "B", "C"}, {"A", "B", "C"}},
        {"a removal inside a nested raise holds for the outer raise",
         [](P& p) {
             p.A.Action = [&p] { p.A.Action = nullptr; E::Invoke(); };
             p.B.Action = [&p] { E::Unsubscribe(&p.C, &Probe::On); };
         },
         {"A", "A", "B", "B"}, {"A", "B"}},
        {"removed and added again during a raise is called by the next raise only once",
         [](P& p) {
             p.A.Action = [&p] {
                 p.A.Action = nullptr;
                 E::Unsubscribe(&p.B, &Probe::On);
                 E::Subscribe(&p.B, &Probe::On);
             };
         },
         {"A", "C"}, {"A", "C", "B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        P p;
        c.Arrange(p);
        EXPECT_EQ(p.Raise(), c.ThisRaise);
        EXPECT_EQ(p.Raise(), c.NextRaise);
        EXPECT_EQ(EventManager::HandlerCount<E>(), c.NextRaise.size());
    }
}

TEST(EventBus, AFailingHandlerReachesTheRaiserAndStopsTheRaise)
{
    using E = PlainEvent<7>;
    Probes<E> p;
    p.B.Action = [] { throw std::runtime_error("handler failed"); };
    EXPECT_THROW(E::Invoke(), std::runtime_error);
    EXPECT_THAT(p.calls, ElementsAre("A", "B"));

    p.B.Action = nullptr;
    EXPECT_THAT(p.Raise(), ElementsAre("A", "B", "C"));
}

TEST(EventBus, ARemovalBeforeAFailureIsKept)
{
    using E = PlainEvent<8>;
    Probes<E> p;
    p.A.Action = [&p] { E::Unsubscribe(&p.A, &Probe::On); };
    p.B.Action = [] { throw std::runtime_error("handler failed"); };
    EXPECT_THROW(E::Invoke(), std::runtime_error);
    EXPECT_EQ(EventManager::HandlerCount<E>(), 2u);
    p.B.Action = nullptr;
    EXPECT_THAT(p.Raise(), ElementsAre("B", "C"));
}

Log freeCalls;
void FreeHandler() { freeCalls.push_back("free"); }
void OtherFreeHandler() { freeCalls.push_back("other"); }

TEST(EventBus, FreeFunctionsHaveIdentity)
{
    using E = PlainEvent<9>;
    freeCalls.clear();
    E::Subscribe(&FreeHandler);
    E::Subscribe(&OtherFreeHandler);
    E::Subscribe(&FreeHandler);
    E::Unsubscribe(&FreeHandler);
    E::Invoke();
    EXPECT_THAT(freeCalls, ElementsAre("other", "free"));
    E::Unsubscribe(&FreeHandler);
    E::Unsubscribe(&OtherFreeHandler);
    EXPECT_EQ(EventManager::HandlerCount<E>(), 0u);
}

TEST(EventBus, TokenEndsALambdaSubscription)
{
    using E = PlainEvent<10>;
    int calls = 0;
    {
        engine::Subscription token = E::SubscribeToken([&] { ++calls; });
        E::Invoke();
        token.Dispose();
        E::Invoke();
        EXPECT_EQ(calls, 1);
        auto scoped = E::SubscribeToken([&] { ++calls; });
        E::Invoke();
    }
    E::Invoke();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(EventManager::HandlerCount<E>(), 0u);
}

TEST(EventBus, ALambdaMayEndItsOwnSubscriptionWhileRunning)
{
    using E = PlainEvent<11>;
    Log calls;
    engine::Subscription self;
    self = E::SubscribeToken([&] {
        calls.push_back("self");
        self.Dispose();
    });
    auto after = E::SubscribeToken([&] { calls.push_back("after"); });
    E::Invoke();
    E::Invoke();
    EXPECT_THAT(calls, ElementsAre("self", "after", "after"));
}

// Lambda subscriptions ended in any order: the others keep their order, and what an ended lambda
// holds is let go of at once, however many are still subscribed.
template <int N>
void EndLambdaSubscriptionsInOrder(const std::vector<int>& endOrder, std::size_t endedCount)
{
    using E = PlainEvent<N>;
    constexpr int Count = 8;
    std::vector<int> calls;
    std::vector<std::shared_ptr<int>> held;
    std::vector<engine::Subscription> tokens;
    for (int i = 0; i < Count; ++i) {
        held.push_back(std::make_shared<int>(i));
        tokens.push_back(E::SubscribeToken([&calls, marker = held.back()] { calls.push_back(*marker); }));
    }
    std::vector<bool> ended(Count, false);
    for (std::size_t k = 0; k < endedCount; ++k) {
        const int i = endOrder[k];
        tokens[i].Dispose();
        ended[i] = true;
        EXPECT_EQ(held[i].use_count(), 1) << "token " << i;
    }
    std::vector<int> expected;
    for (int i = 0; i < Count; ++i) {
        if (!ended[i]) {
            expected.push_back(i);
        }
    }
    E::Invoke();
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(EventManager::HandlerCount<E>(), expected.size());
    tokens.clear();
    calls.clear();
    E::Invoke();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(EventManager::HandlerCount<E>(), 0u);
}

TEST(EventBus, LambdaSubscriptionsEndInAnyOrder)
{
    const std::vector<int> firstOn{0, 1, 2, 3, 4, 5, 6, 7};
    const std::vector<int> lastOn{7, 6, 5, 4, 3, 2, 1, 0};
    const std::vector<int> scattered{3, 0, 6, 1, 7, 2, 5, 4};
    EndLambdaSubscriptionsInOrder<20>(firstOn, 3);
    EndLambdaSubscriptionsInOrder<21>(firstOn, 5);
    EndLambdaSubscriptionsInOrder<22>(lastOn, 3);
    EndLambdaSubscriptionsInOrder<23>(lastOn, 8);
    EndLambdaSubscriptionsInOrder<24>(scattered, 2);
    EndLambdaSubscriptionsInOrder<25>(scattered, 6);
}

TEST(EventBus, AnEndedLambdaLeavesAMethodHandlerBehindIt)
{
    using E = PlainEvent<26>;
    Probes<E> probes;
    std::vector<engine::Subscription> tokens;
    for (int i = 0; i < 3; ++i) {
        tokens.push_back(E::SubscribeToken([&probes, i] { probes.calls.push_back("L" + std::to_string(i)); }));
    }
    E::Subscribe(&probes.D, &Probe::On);
    tokens[0].Dispose();
    tokens[1].Dispose();
    E::Unsubscribe(&probes.B, &Probe::On);
    EXPECT_THAT(probes.Raise(), ElementsAre("A", "C", "L2", "D"));
    E::Subscribe(&probes.B, &Probe::On);
    EXPECT_THAT(probes.Raise(), ElementsAre("A", "C", "L2", "D", "B"));
}

// Payload events.
class SharedPayloadEvent;
struct Counter {
    int Value = 0;
};
class SharedPayloadEvent : public EventBase<SharedPayloadEvent, std::shared_ptr<Counter>> {};

struct GestureRecord {
    int Type = 0;
};
class ValuePayloadEvent : public EventBase<ValuePayloadEvent, GestureRecord> {};

struct PayloadReader {
    std::vector<int> Seen;
    void OnShared(const std::shared_ptr<Counter>& counter)
    {
        Seen.push_back(counter->Value);
        ++counter->Value;
    }
    void OnValue(GestureRecord record)
    {
        Seen.push_back(record.Type);
        ++record.Type;
    }
};

TEST(EventBus, PayloadObjectsAreSharedAndValuesAreCopied)
{
    PayloadReader first;
    PayloadReader second;
    SharedPayloadEvent::Subscribe(&first, &PayloadReader::OnShared);
    SharedPayloadEvent::Subscribe(&second, &PayloadReader::OnShared);
    auto counter = std::make_shared<Counter>();
    SharedPayloadEvent::Invoke(counter);
    EXPECT_THAT(first.Seen, ElementsAre(0));
    EXPECT_THAT(second.Seen, ElementsAre(1));
    EXPECT_EQ(counter->Value, 2);
    SharedPayloadEvent::Unsubscribe(&first, &PayloadReader::OnShared);
    SharedPayloadEvent::Unsubscribe(&second, &PayloadReader::OnShared);

    ValuePayloadEvent::Subscribe(&first, &PayloadReader::OnValue);
    ValuePayloadEvent::Subscribe(&second, &PayloadReader::OnValue);
    ValuePayloadEvent::Invoke(GestureRecord{7});
    EXPECT_THAT(first.Seen, ElementsAre(0, 7));
    EXPECT_THAT(second.Seen, ElementsAre(1, 7));
    ValuePayloadEvent::Unsubscribe(&first, &PayloadReader::OnValue);
    ValuePayloadEvent::Unsubscribe(&second, &PayloadReader::OnValue);
}

} // namespace
} // namespace EventsTest
