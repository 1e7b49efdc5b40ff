/*
 * Drives the connection state machines of a composed network client with commands, status changes
 * and directly set states, and checks where they come to rest. The base fixture supplies the
 * device, preferences, menu and toast records that the tests set or read. A test caches a host
 * where it needs one, enters the app and then raises commands or statuses. The checks follow each
 * step at once, so a step has to settle within the call that starts it.
 */
#include "network/NetworkClientFixture.h"

#include "link/logging/Logger.h"
#include "network/events/NetworkConnectionChangedEvent.h"

#include <mutex>

namespace {

using namespace std::chrono_literals;
using networktest::NetworkClientFixture;
using PVA::Network::ActionCommandParser;
using PVA::Network::NetworkConnectionMenuStateType;
using CommandType = ActionCommandParser::CommandType;

class NetworkStateMachinesTest : public NetworkClientFixture {
protected:
    // Composes the client but does not enter the app, so a test can still cache a host or set the
    // radio before EnterApp.
    NetworkStateMachinesTest() { Compose(); }

    // Raises a locally built command on the static signal, so it reaches the network code without
    // a direct call to any of its objects.
    static void Command(CommandType type, const std::string& value)
    {
        PVA::Core::Signals::ActionCommandEvent::Invoke(PVA::Core::Signals::ActionCommandEventSignalData(
            ActionCommandParser::CreateLocalCommandFromType(type, value), nullptr, std::string()));
    }
};

TEST_F(NetworkStateMachinesTest, EnterAppAutoConnectsOnlyWithACachedAutoHostAndTheRadioOn)
{
    struct Case {
        bool cached;
        bool autoConnect;
        bool wifi;
        StateType expected;
    };
    // All three conditions met, then each one missing in turn: this shows that none of them can be
    // left out.
    for (const Case c : {Case{true, true, true, StateType::AutoConnect}, Case{true, true, false, StateType::SelectConnection},
             Case{true, false, true, StateType::SelectConnection}, Case{false, true, true, StateType::SelectConnection}}) {
        // The four rounds share one fixture, so a host cached in an earlier round has to go;
        // otherwise the last round would not run without one.
        preferences.DeleteAll();
        if (c.cached) {
            CacheHost("127.0.0.1", c.autoConnect);
        }
        // The radio and the cache must be set before EnterApp, where the choice between the two
        // states is made.
        device.wifiEnabled = c.wifi;
        EnterApp();
        EXPECT_EQ(NetworkState(), c.expected);
    }
    // SelectConnection opens the screen; AutoConnect connects and keeps it closed.
    EXPECT_EQ(menu.states.front(), NetworkConnectionMenuStateType::Default);
    // The last entry comes from the final round, in which no host was cached.
    EXPECT_EQ(menu.states.back(), NetworkConnectionMenuStateType::Onboarding);
}

TEST_F(NetworkStateMachinesTest, AutoConnectSelectsTheHostsTypeAndConnectsToIt)
{
    CacheHost("127.0.0.1");
    EnterApp();
    EXPECT_EQ(connection->ActiveConnectionType(), ConnectionType::WiFi);
    // The preference holds the type's name, not its number.
    EXPECT_EQ(preferences.GetString("NetworkType"), "WiFi");
    ASSERT_NE(controller->Protocol(), nullptr);
    ASSERT_TRUE(controller->Manager()->CurrentWifiHost());
    EXPECT_EQ(controller->Manager()->CurrentWifiHost()->address(), "127.0.0.1");
}

TEST_F(NetworkStateMachinesTest, ConnectionTypeSwitchesRaiseOneEventOnlyOnAChange)
{
    std::vector<std::pair<ConnectionType, ConnectionType>> events;
    // The token is declared after the vector and so is destroyed first, before the vector that its
    // lambda writes to. Pairs are stored as new type, then old type.
    const auto subscription = PVA::Network::NetworkConnectionChangedEvent::SubscribeToken(
        [&](const PVA::Network::NetworkConnectionChangedEventData& d) { events.emplace_back(d.NewConnectionType, d.OldConnectionType); });
    Command(CommandType::SetConnectionType, "Internet");
    // The type is already Internet here, so this command raises nothing: four commands give three
    // events.
    Command(CommandType::SetConnectionType, "Internet");
    Command(CommandType::SetConnectionType, "internet");  // letter case counts: Default
    Command(CommandType::SetConnectionType, "1");         // a number is the type's number
    EXPECT_EQ(events, (std::vector<std::pair<ConnectionType, ConnectionType>>{{ConnectionType::Internet, ConnectionType::Default},
                          {ConnectionType::Default, ConnectionType::Internet}, {ConnectionType::WiFi, ConnectionType::Default}}));
    // The last switch, given as the number 1, is also the type the settings remember.
    EXPECT_EQ(settings.LastNetworkType, ConnectionType::WiFi);
}

TEST_F(NetworkStateMachinesTest, ChoosingWifiSwitchesTheRadioOnUnlessTheUserIsChoosing)
{
    device.wifiEnabled = false;
    // In this state the user is still picking a connection, so choosing WiFi must not touch the
    // radio.
    network->SetState(StateType::SelectConnection);
    Command(CommandType::SetConnectionType, "WiFi");
    EXPECT_EQ(device.wifiEnableRequests, 0);
    // Goes back to Default first: with WiFi still set, the next command would change nothing and
    // could not show the radio request.
    Command(CommandType::SetConnectionType, "Default");
    network->SetState(StateType::Default);
    Command(CommandType::SetConnectionType, "WiFi");
    EXPECT_EQ(device.wifiEnableRequests, 1);
}

TEST_F(NetworkStateMachinesTest, StatusChangesMoveTheNetworkState)
{
    // With a type set, Disconnected would go on to Reconnection, as the next test shows; Default
    // makes it rest where the check can see it.
    connectionState->SetState(ConnectionType::Default);
    PVA::Network::NetworkConnectionUtils::SetStatus(Status::Connected);
    EXPECT_EQ(NetworkState(), StateType::Connected);
    EXPECT_EQ(menu.states.back(), NetworkConnectionMenuStateType::Default);
    PVA::Network::NetworkConnectionUtils::SetStatus(Status::NotConnected);
    EXPECT_EQ(NetworkState(), StateType::Disconnected);  // no type chosen: it stays
    // The same NotConnected that led to Disconnected above leaves Reconnection alone, so a failed
    // attempt does not end the reconnecting.
    network->SetState(StateType::Reconnection);
    PVA::Network::NetworkConnectionUtils::SetStatus(Status::Connecting);
    PVA::Network::NetworkConnectionUtils::SetStatus(Status::NotConnected);
    EXPECT_EQ(NetworkState(), StateType::Reconnection);
}

TEST_F(NetworkStateMachinesTest, DisconnectedWithATypeGoesOnToReconnectionWithAToast)
{
    CacheHost("127.0.0.1");
    EnterApp();
    // Drops whatever toasts entering the app has raised, so the comparison below sees only those
    // of the disconnect.
    toastTexts.clear();
    PVA::Network::NetworkConnectionUtils::SetStatus(Status::Connected);
    PVA::Network::NetworkConnectionUtils::SetStatus(Status::Disconnected);
    EXPECT_EQ(NetworkState(), StateType::Reconnection);
    EXPECT_EQ(toastTexts, std::vector<std::string>{""});  // the Reconnecting context's own text
    EXPECT_NE(controller->Protocol(), nullptr);           // a rebuilt chain
}

// The disposal at the start of the command's reconnect moves the state machine into a
// reconnection of its own; the two requests become one reconnect.
TEST_F(NetworkStateMachinesTest, ReconnectCommandWhileConnectedReconnectsOnce)
{
    CacheHost("127.0.0.1");
    EnterApp();
    PVA::Network::NetworkConnectionUtils::SetStatus(Status::Connected);
    std::mutex mutex;
    int reconnects = 0;
    // The sink is shared by the whole process, and the lock guards the counter should lines come
    // from another thread. Each line with the tag counts as one reconnect.
    NetworkCore::Logger::SetSink([&](NetworkCore::LinkLogLevel, const std::string& line) {
        std::lock_guard lock(mutex);
        reconnects += line.find("[ReconnectToCurrentHost]") != std::string::npos ? 1 : 0;
    });
    Command(CommandType::Reconnect, "");
    // Takes the sink away before the counter is read without the lock, and before the mutex and
    // counter it refers to go out of scope.
    NetworkCore::Logger::SetSink({});
    EXPECT_EQ(NetworkState(), StateType::Reconnection);
    EXPECT_EQ(reconnects, 1);
    EXPECT_NE(controller->Protocol(), nullptr);
}

} // namespace
