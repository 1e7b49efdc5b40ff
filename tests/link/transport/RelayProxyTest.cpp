/*
 * Tests the relay reconnection job on a manual clock, so 100 seconds of retries take no real
 * waiting. RunUntil plays the main loop: each frame calls Tick and then advances the clock, and
 * the proxy issues its connects to a FakeTransport that counts them. The job ends either when the
 * inner transport reports a link or when the attempts run out and the timeout handlers run.
 */
#include "link/transport/InternetReconnectionTransportProxy.h"

#include "link/transport/FakeTransport.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using NetworkCore::ConnectionData;
using NetworkCore::ETransportStatus;
using NetworkCore::InternetReconnectionTransportProxy;
using chaintest::FakeTransport;

class RelayProxyTest : public ::testing::Test {
protected:
    RelayProxyTest()
    {
        proxy.SetTransport(&inner);
        proxy.SubscribeToReconnectionTimeout([this] {
            ++timeouts;
            timeoutThread = std::this_thread::get_id();
        });
        data.Address = "127.0.0.1";
        data.Port = 9000;
        data.ConnectionKey = "secret";
    }
    // Runs frames of 16 ms until `until` on the manual clock.
    void RunUntil(std::chrono::milliseconds until)
    {
        while (clock.Now() < until) {
            proxy.Tick();
            // Keeps the time of the first frame in which the timeout was seen.
            if (timeouts > 0 && timeoutAt == 0ms) {
                timeoutAt = std::chrono::duration_cast<std::chrono::milliseconds>(clock.Now());
            }
            clock.Advance(16ms);
        }
    }

    engine::ManualClock clock;
    FakeTransport inner;
    // Holds on to the clock and the inner transport, which are declared earlier and so outlive it.
    InternetReconnectionTransportProxy proxy{clock};
    ConnectionData data;
    int timeouts = 0;
    std::chrono::milliseconds timeoutAt{0};
    std::thread::id timeoutThread;
};

TEST_F(RelayProxyTest, UnreachableRelayGets41ConnectsThenTheTimeoutOnTheMainThread)
{
    ASSERT_EQ(proxy.Reconnect(data), 0);
    RunUntil(100s);
    EXPECT_EQ(inner.CountOf("ConnectData 127.0.0.1:9000"), 41u);
    EXPECT_EQ(timeouts, 1);
    // The 41 connects start at 0, 2, ..., 80 s, and the last gets its two seconds too, giving 82
    // s. The upper bound leaves about six frames of slack.
    EXPECT_GE(timeoutAt, 82000ms);
    EXPECT_LT(timeoutAt, 82100ms);
    EXPECT_EQ(timeoutThread, std::this_thread::get_id());
    EXPECT_EQ(inner.TransportStatus(), ETransportStatus::ETransportStatus_NotConnected);
    EXPECT_FALSE(proxy.IsReconnecting());
}

TEST_F(RelayProxyTest, ConnectsAreTwoSecondsApartAndCarryTheKey)
{
    proxy.Reconnect(data);
    RunUntil(1990ms);
    EXPECT_EQ(inner.CountOf("ConnectData 127.0.0.1:9000"), 1u);
    RunUntil(2010ms);
    EXPECT_EQ(inner.CountOf("ConnectData 127.0.0.1:9000"), 2u);
    EXPECT_EQ(inner.Keys(), (std::vector<std::string>{"secret", "secret"}));
}

TEST_F(RelayProxyTest, ALinkThatComesUpStopsTheJobAtOnce)
{
    proxy.Reconnect(data);
    RunUntil(5000ms);
    inner.ChangeTransportStatus(ETransportStatus::ETransportStatus_Connected);
    EXPECT_FALSE(proxy.IsReconnecting());
    const auto connects = inner.CountOf("ConnectData 127.0.0.1:9000");
    RunUntil(100s);
    EXPECT_EQ(inner.CountOf("ConnectData 127.0.0.1:9000"), connects);
    EXPECT_EQ(timeouts, 0);
}

TEST_F(RelayProxyTest, TimeoutFromAnotherThreadRunsHandlersAtTheNextTick)
{
    std::thread other([&] { proxy.ReconnectTimeout(); });
    other.join();
    // The call from the other thread changes the inner status at once but leaves the handlers to
    // the next Tick, so they run on the main thread.
    EXPECT_EQ(timeouts, 0);
    EXPECT_EQ(inner.TransportStatus(), ETransportStatus::ETransportStatus_NotConnected);
    proxy.Tick();
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(timeoutThread, std::this_thread::get_id());
}

TEST_F(RelayProxyTest, DisconnectStopsTheJobAndForwards)
{
    proxy.Reconnect(data);
    proxy.Tick();
    EXPECT_EQ(proxy.Disconnect(), 0);
    EXPECT_FALSE(proxy.IsReconnecting());
    EXPECT_EQ(inner.CountOf("Disconnect"), 1u);
    // With the subscriptions cleared, even an explicit timeout followed by a Tick must not reach
    // the old handler.
    proxy.ClearSubscriptions();
    proxy.ReconnectTimeout();
    proxy.Tick();
    EXPECT_EQ(timeouts, 0);
}

} // namespace
