#include "link/device/DeviceInfo.h"
#include "link/device/LocalAddressLookup.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using namespace NetworkCore;
using Address = NetworkInterfaceFacts::Address;
using Origin = Address::PrefixOrigin;

Address V4(const char* text, bool dnsEligible, std::optional<Origin> origin = Origin::Dhcp, bool loopback = false)
{
    return Address{text, true, loopback, dnsEligible, origin};
}

NetworkInterfaceFacts Nic(bool up, std::vector<Address> addresses, bool gateway = true)
{
    return NetworkInterfaceFacts{up, gateway, std::move(addresses)};
}

struct LookupCase {
    const char* name;
    std::vector<NetworkInterfaceFacts> interfaces;
    const char* expected;
};

TEST(LocalAddressLookup, PicksAsThePrimaryAndSecondaryLookupsSay)
{
    const Address ipv6{"fe80::1", false, false, true, Origin::Other};
    const LookupCase cases[] = {
        {"OnlyLinkLocal", {Nic(true, {V4("127.0.0.1", true, Origin::Manual, true), V4("127.254.3.4", false)})},
            "127.254.3.4"},
        {"NothingUpGivesFirstIPv4EvenLoopback",
            {Nic(false, {ipv6, V4("127.0.0.1", true, Origin::Manual, true)}), Nic(false, {V4("127.0.2.2", true)})},
            "127.0.0.1"},
        {"DhcpWinsAtOnce", {Nic(true, {V4("127.0.113.5", true, Origin::Manual), V4("127.0.113.6", true)})},
            "127.0.113.6"},
        {"UnknownOriginWinsAtOnce", {Nic(true, {V4("127.254.1.1", false), V4("127.51.100.1", true, std::nullopt)})},
            "127.51.100.1"},
        {"ManualBeatsLinkLocalCandidate",
            {Nic(true, {V4("127.254.1.1", false), V4("127.51.100.1", true, Origin::Manual)}),
                Nic(true, {V4("127.51.100.2", true, Origin::Manual)})},
            "127.51.100.1"},
        {"DownInterfaceSkipped", {Nic(false, {V4("127.0.2.1", true)}), Nic(true, {V4("127.0.2.9", true)})}, "127.0.2.9"},
        {"NoAddressAtAll", {Nic(true, {}, false)}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocalAddressLookup::Find(c.interfaces), c.expected) << c.name;
    }
}

TEST(LocalAddressLookup, ThisMachineHasAnIPv4AddressText)
{
    const std::string address = DeviceInfo::GetLocalIPAddress();
    EXPECT_EQ(std::count(address.begin(), address.end(), '.'), address.empty() ? 0 : 3);
}

TEST(DeviceInfo, HardwareJsonHasItsMembersInOrderAsTexts)
{
    DeviceFacts facts;
    facts.dateTime = "2024-01-02 03:04:05.12345";
    facts.utcOffsetMinutes = -300;
    facts.screenWidthPx = 2400;
    facts.screenHeightPx = 1080;
    facts.screenDpi = 400.0f;
    facts.supportsAudio = true;
    const auto json = nlohmann::ordered_json::parse(DeviceInfo::HardwareJson(facts, ""));
    const std::vector<std::string> order{"pvaInstallDate", "dateTime", "utcOffset", "deviceUniqueId", "deviceName",
        "deviceModel", "deviceType", "ipAddress", "graphicsDeviceID", "graphicsDeviceName", "graphicsDeviceType",
        "graphicsDeviceVendor", "graphicsDeviceVersion", "graphicsMemorySize", "screenResolutionHorizontal",
        "screenResolutionVertical", "screenResolutionDensity", "screenSizeHorizontal", "screenSizeVertical",
        "processorCount", "processorFrequency", "processorType", "systemMemorySize", "supportsAudio",
        "supportsGyroscope", "supportsLocationService", "supportsVibration"};
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
        EXPECT_TRUE(value.is_string()) << key;
    }
    EXPECT_EQ(keys, order);
    EXPECT_EQ(json["utcOffset"], "-300");
    EXPECT_EQ(json["screenResolutionHorizontal"], "1080");
    EXPECT_EQ(json["screenResolutionVertical"], "2400");
    EXPECT_EQ(json["screenResolutionDensity"], "400");
    EXPECT_EQ(json["screenSizeHorizontal"], "69");   // 68.58
    EXPECT_EQ(json["screenSizeVertical"], "152");    // 152.4
    EXPECT_EQ(json["supportsAudio"], "True");
    EXPECT_EQ(json["supportsVibration"], "False");
}

TEST(DeviceInfo, MillimetresRoundHalfToEvenAndAreZeroWithoutDpi)
{
    DeviceFacts facts;
    facts.screenWidthPx = 5;
    facts.screenHeightPx = 15;
    facts.screenDpi = 25.4f;  // exactly 5 and 15 mm
    auto json = nlohmann::json::parse(DeviceInfo::HardwareJson(facts, ""));
    EXPECT_EQ(json["screenSizeHorizontal"], "5");
    facts.screenWidthPx = 25;
    facts.screenHeightPx = 75;
    facts.screenDpi = 254.0f;  // 2.5 and 7.5 mm
    json = nlohmann::json::parse(DeviceInfo::HardwareJson(facts, ""));
    EXPECT_EQ(json["screenSizeHorizontal"], "2");
    EXPECT_EQ(json["screenSizeVertical"], "8");
    facts.screenDpi = 0.0f;
    json = nlohmann::json::parse(DeviceInfo::HardwareJson(facts, ""));
    EXPECT_EQ(json["screenSizeHorizontal"], "0");
    EXPECT_EQ(json["screenSizeVertical"], "0");
}

TEST(DeviceInfo, RealMachineReportsFactsAndTheStoredInstallDate)
{
    engine::ManualClock clock(std::chrono::system_clock::from_time_t(1700000000));
    DeviceInfo::SetInstallationDate("2024-05-06");
    const auto hardware = nlohmann::json::parse(DeviceInfo::GetHardwareInfo(clock));
    DeviceInfo::SetInstallationDate("");
    EXPECT_EQ(hardware["pvaInstallDate"], "2024-05-06");
    EXPECT_EQ(hardware["dateTime"].get<std::string>().size(), 25u);
    EXPECT_NE(hardware["processorCount"], "0");
    EXPECT_NE(hardware["systemMemorySize"], "0");
    EXPECT_EQ(hardware["deviceType"], "Desktop");

    const auto software = nlohmann::ordered_json::parse(DeviceInfo::GetSoftwareInfo());
    EXPECT_EQ(software.begin().key(), "operatingSystem");
    EXPECT_EQ(software["OperatingSystemFamily"], "Android");
    EXPECT_FALSE(software["operatingSystem"].get<std::string>().empty());
}

TEST(DeviceInfo, LocalTimeTextHasFiveFractionDigits)
{
    std::string text;
    std::int64_t offset = 0;
    DeviceFacts::LocalTime(std::chrono::system_clock::from_time_t(1700000000) + std::chrono::microseconds(123456),
        text, offset);
    EXPECT_EQ(text.substr(19), ".12345");
}

} // namespace
