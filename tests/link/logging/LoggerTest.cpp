#include "link/logging/Logger.h"
#include "link/support/LogCapture.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

using NetworkCore::Logger;

TEST(LinkLogger, WritesInformationNetworkAndErrorLines)
{
    linktest::LinkLogCapture log;
    Logger::Log("plain");
    Logger::LogNetwork("connected");
    Logger::LogError("broken");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"plain", "[NetworkCore][NL]<color=green>connected</color>"}));
    EXPECT_EQ(log.errors, std::vector<std::string>{"broken"});
}

TEST(LinkLogger, TheSwitchSilencesEverythingErrorsIncluded)
{
    linktest::LinkLogCapture log;
    Logger::SetLogging(false);
    EXPECT_FALSE(Logger::IsLoggingEnabled());
    Logger::Log("a");
    Logger::LogNetwork("b");
    Logger::LogError("c");
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(log.errors.empty());
}

TEST(LinkLogger, UnixTimeIsTheLocalClockReadAsIfItWereUtc)
{
    const auto start = std::chrono::system_clock::from_time_t(1700000000);
    engine::ManualClock clock(start);
    clock.Advance(std::chrono::milliseconds(2999));
    const std::time_t utc = 1700000002;
    std::tm local{};
    localtime_r(&utc, &local);
    EXPECT_EQ(Logger::GetUnixtimeNow(clock), 1700000002 + local.tm_gmtoff);
}

} // namespace
