/*
 * Checks that the network settings record is read from JSON, both as shipped and with faults, and
 * that a refused record raises an error naming the field.
 */
#include "network/NetworkFactorySettings.h"

#include "foundation/settings/SettingsLoadError.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using PVA::Network::NetworkFactorySettings;

// The stream is a temporary, closed at the end of its statement, so the text is on disk before the
// path is returned.
std::filesystem::path Write(const std::string& text)
{
    const auto path = pva_test::UniqueTempPath("NetworkFactory.json");
    std::ofstream(path) << text;
    return path;
}

TEST(NetworkFactorySettingsTest, TheShippedRecordTalksToLoopbackOnTheProtocolsPorts)
{
    // Reads the real asset from the source tree, so changing its values means changing these
    // expectations.
    const auto settings = NetworkFactorySettings::Read(std::filesystem::path(PVA_SOURCE_DIR) / "assets" / "settings" / "NetworkFactory.json");
    EXPECT_EQ(settings.Template.Discovery.BroadcastAddresses, std::vector<std::string>{"127.0.0.1"});
    EXPECT_EQ(settings.Template.Discovery.ServerPort, 25565);
    EXPECT_EQ(settings.Template.Discovery.RequestPort, 9050);
    EXPECT_EQ(settings.Template.Tcp.ConnectTimeout, std::chrono::milliseconds(2000));
    EXPECT_EQ(settings.Keys.HardwareKeySalt.size(), 30u);
}

TEST(NetworkFactorySettingsTest, AMissingFieldOrABadPortNamesTheField)
{
    const auto missing = Write(R"({"Tcp": {"ConnectTimeoutMs": 1, "MaxFrameLength": 2}})");
    try {
        NetworkFactorySettings::Read(missing);
        // Without this the test would pass if nothing were thrown.
        FAIL() << "a record without Discovery was read";
    } catch (const PVA::Installers::SettingsLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("Discovery"), std::string::npos);
    }
    // The highest port is 65535, so 70000 is a number but out of range, and the message must name
    // RequestPort.
    const auto badPort = Write(R"({"Tcp": {"ConnectTimeoutMs": 1, "MaxFrameLength": 2}, "Discovery": {"BroadcastAddresses": [],
        "RequestPort": 70000}})");
    try {
        NetworkFactorySettings::Read(badPort);
        FAIL() << "port 70000 was read";
    } catch (const PVA::Installers::SettingsLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("RequestPort"), std::string::npos);
    }
}

} // namespace
