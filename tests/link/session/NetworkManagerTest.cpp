#include "link/manager/NetworkManager.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using NetworkCore::ConnectionKeySettings;
using NetworkCore::NetworkConnectionType;
using NetworkCore::NetworkManager;

ConnectionKeySettings Keys()
{
    return ConnectionKeySettings::FromJson(R"({"HardwareKeySalt": "00112233445566778899AABBCCDDEE",
        "ConnectionKeySalt1": "0123456789abcdef0123456789abcdef", "ConnectionKeySalt2": "fedcba9876543210fedcba9876543210"})");
}

class NetworkManagerTest : public ::testing::Test {
protected:
    NetworkManagerTest() { NetworkManager::ResetSessionTokens(); }
    engine::ManualClock clock;
    NetworkManager manager{"1.0", 1, "device-7", {}, false, clock, Keys()};
};

TEST_F(NetworkManagerTest, DigestIsLowerCaseHexOfAsciiInputThenSalt)
{
    EXPECT_EQ(NetworkManager::ComputeMD5ConnectionString("", ""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(NetworkManager::ComputeMD5ConnectionString("ab", "c"), "900150983cd24fb0d6963f7d28e17f72");
    // Characters outside the 7-bit range become "?".
    EXPECT_EQ(NetworkManager::ComputeMD5ConnectionString("\xC3\xA9", ""), NetworkManager::ComputeMD5ConnectionString("?", ""));
}

TEST_F(NetworkManagerTest, RelayKeyIsStableAndDerivedFromTheCode)
{
    const auto key = manager.CalculateRelayKey("123-456");
    EXPECT_TRUE(std::regex_match(key, std::regex("[0-9a-f]{32}")));
    EXPECT_EQ(key, manager.CalculateRelayKey("123-456"));
    EXPECT_NE(key, manager.CalculateRelayKey("123-457"));
    EXPECT_EQ(manager.CalculateRelayKey("\xC3\xA9"), manager.CalculateRelayKey("\xC3\xA8"));
    EXPECT_EQ(manager.HWPVAKey(), NetworkManager::ComputeMD5ConnectionString("00112233445566778899AABBCCDDEE", "device-7"));
}

TEST_F(NetworkManagerTest, ReconnectionKeyUsesTheSessionTokens)
{
    const auto before = manager.CalculateInternetReconnectionKey();
    EXPECT_EQ(before, manager.CalculateRelayKey(manager.HWPVAKey()));
    NetworkManager::SetSessionPVAToken("a");
    NetworkManager::SetSessionPVWTokenSalted3("b");
    const auto after = manager.CalculateInternetReconnectionKey();
    EXPECT_EQ(after, manager.CalculateRelayKey("a" + manager.HWPVAKey() + "b"));
    NetworkManager::SetSessionPVAToken("");
    EXPECT_EQ(manager.CalculateInternetReconnectionKey(), after);
}

TEST_F(NetworkManagerTest, TryConnectOverTheInternetChangesTheCallersRecord)
{
    manager.InitializeConnectionType(NetworkConnectionType::Internet);
    NetworkCore::ConnectionData data;
    data.Address = "127.0.0.1";
    data.Port = 1;
    manager.TryConnect(data, "code");
    EXPECT_EQ(data.ConnectionKey, manager.CalculateRelayKey("code"));
    ASSERT_TRUE(manager.CurrentInternetHost());
    EXPECT_FALSE(manager.CurrentWifiHost());
    manager.DisposeCurrentConnection();
}

TEST_F(NetworkManagerTest, DefaultTypeBuildsNothingAndSendsNothing)
{
    manager.InitializeConnectionType(NetworkConnectionType::Default);
    EXPECT_EQ(manager.Protocol(), nullptr);
    EXPECT_EQ(manager.OuterTransport(), nullptr);
    ASSERT_NE(NetworkCore::ProtocolFactory::Instance(), nullptr);
    EXPECT_EQ(NetworkCore::ProtocolFactory::Instance()->ConnectionType(), NetworkConnectionType::Default);
}

TEST_F(NetworkManagerTest, ChainsAreBuiltOnObjectsNamedAfterTheirType)
{
    manager.InitializeConnectionType(NetworkConnectionType::WiFi);
    ASSERT_NE(manager.Protocol(), nullptr);
    const auto& chain = manager.ChainElements();
    EXPECT_NE(chain.updBroadcaster, nullptr);
    EXPECT_NE(chain.tcpTransport, nullptr);
    EXPECT_EQ(chain.internetProxy, nullptr);
    EXPECT_EQ(NetworkCore::ProtocolFactory::Instance()->Children().at(0)->Name(), "WiFi");
    manager.InitializeConnectionType(NetworkConnectionType::Internet);
    EXPECT_NE(manager.ChainElements().internetProxy, nullptr);
    EXPECT_EQ(NetworkCore::ProtocolFactory::Instance()->Children().at(0)->Name(), "Internet");
    manager.InitializeConnectionType(NetworkConnectionType::Bluetooth);
    EXPECT_EQ(manager.Protocol(), nullptr);
}

TEST_F(NetworkManagerTest, ReconnectWithoutAHostOfTheTypeDoesNothing)
{
    manager.InitializeConnectionType(NetworkConnectionType::WiFi);
    manager.TryConnectBluetooth();
    bool subscribed = false;
    manager.ReconnectToCurrentHost([&] { subscribed = true; });
    EXPECT_EQ(manager.Protocol()->ReconnectRetriesCount(), 0);
    EXPECT_FALSE(subscribed);
}

TEST(ConnectionKeySettings, RefusesMissingOrMalformedSalts)
{
    EXPECT_THROW(ConnectionKeySettings::FromJson("{}"), std::invalid_argument);
    EXPECT_THROW(ConnectionKeySettings::FromJson(R"({"HardwareKeySalt": "short", "ConnectionKeySalt1": "", "ConnectionKeySalt2": ""})"),
        std::invalid_argument);
    EXPECT_THROW(ConnectionKeySettings::FromJson("not json"), std::invalid_argument);
}

} // namespace
