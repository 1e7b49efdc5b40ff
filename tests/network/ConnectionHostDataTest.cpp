#include "network/ConnectionHostData.h"
#include "network/SavedWifiInfo.h"

#include "engine/storage/PreferenceStore.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

namespace {

using PVA::Network::ConnectionHostData;
using NetworkCore::NetworkConnectionType;

TEST(ConnectionHostDataTest, RoundTripsAndReadsBrokenTextAsEmpty)
{
    const ConnectionHostData record{"127.0.0.1", "Desk (1)", true, NetworkConnectionType::WiFi};
    const std::string expected = R"j({"Address":"127.0.0.1","HostName":"Desk (1)","AutoConnect":true,"ConnectionType":1,"IsEmpty":false})j";
    EXPECT_EQ(record.ToJson(), expected);
    const auto back = ConnectionHostData::FromJson(record.ToJson());
    EXPECT_EQ(back, record);
    EXPECT_TRUE(back.AutoConnect);
    EXPECT_EQ(back.ConnectionType, NetworkConnectionType::WiFi);
    const std::string tooDeep = "{\"a\":" + std::string(200, '[') + std::string(200, ']') + "}";
    for (const std::string& text : {std::string(), std::string("{"), std::string("null"), std::string("[1]"), std::string(R"({"Address":5})"), tooDeep}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(ConnectionHostData::FromJson(text).IsEmpty());
    }
    const auto partial = ConnectionHostData::FromJson(R"({"Address":"a"})");
    EXPECT_EQ(partial.HostName, "");
    EXPECT_FALSE(partial.AutoConnect);
}

TEST(ConnectionHostDataTest, EqualityAndHashIgnoreTheFlagAndTheType)
{
    const ConnectionHostData a{"h", "n", true, NetworkConnectionType::WiFi};
    const ConnectionHostData b{"h", "n", false, NetworkConnectionType::Internet};
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a == (ConnectionHostData{"h", "m", true, NetworkConnectionType::WiFi}));
    EXPECT_EQ(ConnectionHostData::Empty().Address, "none");
    EXPECT_TRUE((ConnectionHostData{"none", "none", true, NetworkConnectionType::WiFi}).IsEmpty());
}

TEST(ConnectionHostDataTest, SavedWifiHostIsReadBackOrAbsent)
{
    engine::PreferenceStore preferences(pva_test::UniqueTempPath("wifi.json"));
    EXPECT_FALSE(PVA::Network::SavedWifiInfo::GetSavedWifiInfo(preferences));
    PVA::Network::SavedWifiInfo::ServerInfo host;
    host.set_name("Desk");
    host.set_address("127.0.0.1");
    PVA::Network::SavedWifiInfo::SetSavedWifiServerInfo(preferences, host);
    const std::string expected = R"({"Name":"Desk","Address":"127.0.0.1"})";
    EXPECT_EQ(preferences.GetString("LastWifiServerInfo"), expected);
    EXPECT_EQ(PVA::Network::SavedWifiInfo::GetSavedWifiInfo(preferences)->address(), "127.0.0.1");
    preferences.SetString("LastWifiServerInfo", "not json");
    EXPECT_FALSE(PVA::Network::SavedWifiInfo::GetSavedWifiInfo(preferences));
}

} // namespace
