/*
 * Tests that the proxy queues what an inner transport reports and replays it to its handlers from
 * one polling thread. FakeTransport plays the inner side: Deliver and ChangeTransportStatus raise
 * events on the calling thread, and Recorders collect what comes out on the other side. Operations
 * go the opposite way, from the proxy to the fake, which logs them for comparison. Handlers
 * capture test objects by reference, so Teardown has to run before those objects are destroyed.
 */
#include "link/transport/PollingThreadTransportProxy.h"

#include "link/transport/FakeTransport.h"
#include "link/transport/LinkTestSupport.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>

namespace {

using NetworkCore::Bytes;
using NetworkCore::ETransportStatus;
using NetworkCore::PollingThreadTransportProxy;
using chaintest::FakeTransport;
using chaintest::Recorder;

// What the outer side saw, in order: "S<status>" or "M<first byte>".
class PollingProxyTest : public ::testing::Test {
protected:
    // Both handlers write to one list, so it shows the relative order of statuses and messages. An
    // empty message is recorded as "M-1".
    PollingProxyTest()
    {
        proxy.SetTransport(&inner);
        proxy.serverCallback.Add([this](const Bytes& m) {
            seen.Push("M" + std::to_string(m.empty() ? -1 : m[0]));
            threads.Push(std::this_thread::get_id());
        });
        proxy.transportStatusChanged.Add([this](ETransportStatus s) {
            seen.Push("S" + std::to_string(static_cast<int>(s)));
            threads.Push(std::this_thread::get_id());
        });
    }
    // The recorders are declared after the proxy and so die before it; Teardown stops the handlers
    // from using them first. Some tests have already called it, so a second call must be harmless.
    ~PollingProxyTest() override { proxy.Teardown(); }

    FakeTransport inner;
    PollingThreadTransportProxy proxy;
    Recorder<std::string> seen;
    Recorder<std::thread::id> threads;
};

TEST_F(PollingProxyTest, DeliversStatusesAndMessagesInQueueOrderOnOnePollingThread)
{
    inner.ChangeTransportStatus(ETransportStatus::ETransportStatus_Connected);
    inner.Deliver({1});
    std::thread other([&] { inner.Deliver({2}); });
    // Joining before the next event fixes the queue order although two threads deliver.
    other.join();
    inner.ChangeTransportStatus(ETransportStatus::ETransportStatus_NotConnected);
    ASSERT_TRUE(seen.WaitForCount(4));
    // Connected has the value 3 and NotConnected the value 1.
    EXPECT_EQ(seen.Values(), (std::vector<std::string>{"S3", "M1", "M2", "S1"}));
    const auto ids = threads.Values();
    EXPECT_NE(ids[0], std::this_thread::get_id());
    EXPECT_TRUE(std::all_of(ids.begin(), ids.end(), [&](auto id) { return id == ids[0]; }));
}

// A handler that changes the status must not be re-entered. The change reaches the inner
// transport, whose report goes through the queue, so "handler done" is recorded before "status 4".
TEST_F(PollingProxyTest, StatusSetFromThePollingThreadComesBackAfterTheHandlerReturns)
{
    Recorder<std::string> order;
    proxy.transportStatusChanged.Add([&](ETransportStatus s) {
        if (s == ETransportStatus::ETransportStatus_Connected) {
            proxy.ChangeTransportStatus(ETransportStatus::ETransportStatus_Authorizing);
            order.Push("handler done");
        } else {
            order.Push("status " + std::to_string(static_cast<int>(s)));
        }
    });
    inner.ChangeTransportStatus(ETransportStatus::ETransportStatus_Connected);
    ASSERT_TRUE(order.WaitForCount(2));
    EXPECT_EQ(order.Values(), (std::vector<std::string>{"handler done", "status 4"}));
    EXPECT_EQ(inner.TransportStatus(), ETransportStatus::ETransportStatus_Authorizing);
    // The extra handler refers to the local recorder, which is destroyed before the fixture's
    // destructor runs, so the proxy is torn down here.
    proxy.Teardown();
}

TEST_F(PollingProxyTest, AHandlerErrorDoesNotStopLaterFrames)
{
    chaintest::LinkLogCapture log;
    // Added after the fixture's handler, which has therefore already recorded "M66" when this one
    // throws. "M67" then shows that the polling thread survived the exception.
    proxy.serverCallback.Add([](const Bytes& m) {
        if (m == Bytes{66}) {
            throw std::runtime_error("bad frame");
        }
    });
    inner.Deliver({66});
    inner.Deliver({67});
    ASSERT_TRUE(seen.WaitForCount(2));
    EXPECT_EQ(seen.Values(), (std::vector<std::string>{"M66", "M67"}));
    EXPECT_TRUE(log.WaitForLineContaining("bad frame"));
    proxy.Teardown();
}

TEST_F(PollingProxyTest, EventsAfterTeardownAreNeverDelivered)
{
    inner.Deliver({1});
    ASSERT_TRUE(seen.WaitForCount(1));
    proxy.Teardown();
    inner.Deliver({2});
    inner.ChangeTransportStatus(ETransportStatus::ETransportStatus_Ready);
    // No event can signal that nothing came, so the list is compared directly after the two late
    // events.
    EXPECT_EQ(seen.Values(), (std::vector<std::string>{"M1"}));
}

TEST(PollingProxy, WithoutHandlersDrainsAndDropsEvents)
{
    FakeTransport inner;
    PollingThreadTransportProxy proxy;
    proxy.SetTransport(&inner);
    for (int i = 0; i < 100; ++i) {
        inner.Deliver({static_cast<std::uint8_t>(i)});
    }
    // With no handler to record anything, the queue length is the only sign that the events were
    // consumed.
    EXPECT_TRUE(chaintest::WaitUntil([&] { return proxy.QueuedEvents() == 0; }));
    proxy.Teardown();
}

TEST(PollingProxy, ForwardsOperationsToTheInnerTransport)
{
    FakeTransport inner;
    PollingThreadTransportProxy proxy;
    // With no inner transport set, Send fails with 1, the host is empty and the status is None.
    EXPECT_EQ(proxy.Send({1}), 1);
    EXPECT_EQ(proxy.GetServerHost(), "");
    EXPECT_EQ(proxy.GetTransportStatus(), ETransportStatus::ETransportStatus_None);
    proxy.SetTransport(&inner);
    EXPECT_EQ(proxy.Connect("h:1"), 0);
    EXPECT_EQ(proxy.Reconnect("h:2"), 0);
    EXPECT_EQ(proxy.Disconnect(), 0);
    EXPECT_EQ(proxy.Send({1}), 0);
    // The proxy does not take this subscription: it returns 1 even with an inner transport in
    // place.
    EXPECT_EQ(proxy.SubscribeToReconnectionTimeout([] {}), 1);
    proxy.ChangeTransportStatus(ETransportStatus::ETransportStatus_Ready);
    EXPECT_EQ(inner.TransportStatus(), ETransportStatus::ETransportStatus_Ready);
    // TransportStatus() still gives the proxy's own value, while GetTransportStatus() asks the
    // inner transport.
    EXPECT_EQ(proxy.TransportStatus(), ETransportStatus::ETransportStatus_None);
    EXPECT_EQ(proxy.GetTransportStatus(), ETransportStatus::ETransportStatus_Ready);
    EXPECT_EQ(inner.Calls(), (std::vector<std::string>{"Connect h:1", "Connect h:2", "Disconnect"}));
    proxy.Teardown();
}

// The polling thread is held in a handler while the peer keeps sending.
TEST(PollingProxyBoundTest, APeerThatOverrunsTheQueueHasItsLinkDroppedOnceWithALogLine)
{
    struct Limits {
        const char* name;
        NetworkCore::PollingQueueSettings limits;
        std::size_t messageSize;
    };
    // Each case puts the other limit out of reach. One-byte messages hit the count of 10 long
    // before 1 MiB; 1000-byte messages hit 4096 bytes after four are queued (4000), far below 1000
    // messages.
    const std::vector<Limits> cases = {
        {"by count", {10, 1 << 20}, 1},
        {"by bytes", {1000, 4096}, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chaintest::LinkLogCapture log;
        FakeTransport inner;
        PollingThreadTransportProxy proxy(c.limits);
        proxy.SetTransport(&inner);
        std::promise<void> release;
        // A shared future can be waited on repeatedly: it holds the first call and lets later ones
        // through once released.
        std::shared_future<void> released = release.get_future().share();
        Recorder<std::string> seen;
        proxy.serverCallback.Add([&](const Bytes&) {
            seen.Push("M");
            released.wait();
        });
        proxy.transportStatusChanged.Add([&](ETransportStatus) { seen.Push("S"); });
        inner.Deliver(Bytes(c.messageSize, 1));
        // The polling thread must already be stuck in the handler, or it would drain the queue
        // while the loop fills it.
        ASSERT_TRUE(seen.WaitForCount(1));
        for (int i = 0; i < 100; ++i) {
            inner.Deliver(Bytes(c.messageSize, 1));
        }
        // Many of the 100 messages exceed the limit, yet the link is dropped just once.
        EXPECT_EQ(inner.CountOf("DropLink"), 1u);
        EXPECT_TRUE(log.WaitForLineContaining("ahead of the main thread; dropping the link"));
        EXPECT_LE(proxy.PeakQueuedBytes(), c.limits.MaxBytes);
        EXPECT_LE(proxy.QueuedEvents(), c.limits.MaxMessages);
        // The drop's status still queues; after it, and the drain, a new link may send again.
        inner.ChangeTransportStatus(ETransportStatus::ETransportStatus_NotConnected);
        release.set_value();
        // The new message is sent only after the drain, so it meets an empty queue.
        ASSERT_TRUE(chaintest::WaitUntil([&] { return proxy.QueuedEvents() == 0; }));
        inner.Deliver(Bytes(c.messageSize, 2));
        // The list must end with the drop's status followed by the new message. The size check
        // also guards the index v.size() - 2.
        ASSERT_TRUE(seen.WaitFor([](const std::vector<std::string>& v) { return v.size() > 2 && v.back() == "M" && v[v.size() - 2] == "S"; }));
        EXPECT_EQ(inner.CountOf("DropLink"), 1u);
        proxy.Teardown();
    }
}

} // namespace
