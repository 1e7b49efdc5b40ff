#include "LoggingTestSupport.h"

#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/logging/ApplicationLogger.h"
#include "foundation/logging/LogCacheFile.h"
#include "foundation/logging/NetworkLogger.h"
#include "app/logging/PvwLogCacheService.h"
#include "network/NetworkController.h"

#include <algorithm>
#include <memory>

namespace PVA::LoggingTests {
namespace {

using engine::LogEntry;
using engine::LogLevel;
using engine::PlatformLog;
using MerrowinLab::Utils::AppLogger;
using PVA::Core::LogCacheFile;
using PVA::Core::PvwLogCacheService;
using PVA::Core::PvwLogErrorCode;
using PVA::Core::Services::ApplicationLogger;
using PVA::Core::Services::NetworkLogger;
using PVA::Network::HttpsLogService;
using PVA::Network::NetworkConnectionStatus;
using PVA::Network::NetworkConnectionUtils;
using PVA::Network::NetworkController;

// The error-record chain as composed in the app: cache, network logger, log forwarding.
class HttpsLogServiceTest : public LoggingFixture {
protected:
    HttpsLogServiceTest()
    {
        controller_.SetProtocol(&protocol_);
        NetworkConnectionUtils::SetStatus(NetworkConnectionStatus::Connected);
    }

    FakeProtocol protocol_;
    NetworkController controller_;
    ApplicationLogger logger_{clock_};
    PvwLogCacheService cache_{logger_, scheduler_};
    NetworkLogger network_{clock_, cache_};
    HttpsLogService forwarding_{clock_, "dev42", network_};
};

TEST_F(HttpsLogServiceTest, NamesTheRunsLogFileAndCountsLines)
{
    EXPECT_EQ(HttpsLogService::LogFileName(), "PVA dev42 2024-03-05 12:20:30.456.txt");
    HttpsLogService::Reset();
    EXPECT_FALSE(HttpsLogService::LogFileName().has_value());
    EXPECT_EQ(HttpsLogService::GetNextLine(), 10001);
    EXPECT_EQ(HttpsLogService::GetNextLine(), 10002);
}

TEST_F(HttpsLogServiceTest, ErrorsAndExceptionsBecomeAxRecords)
{
    AppLogger::Print("plain");
    AppLogger::PrintWarning("warned");
    AppLogger::PrintError("failed");
    PlatformLog::WriteException("std::runtime_error", "thrown",
        "at Foo.Bar () (at <00000000000000000000000000000000>:0)\nat Baz ()");
    const auto sent = protocol_.Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].errorCode, "AX");
    EXPECT_EQ(sent[0].message, "[12:20:30.456][TestBody] failed \n ");
    EXPECT_EQ(sent[0].lineCount, 10001u);
    EXPECT_EQ(sent[0].logFileName, "PVA dev42 2024-03-05 12:20:30.456.txt");
    EXPECT_EQ(sent[0].timeStamp, "2024-03-05 10:20:30.456");
    EXPECT_EQ(sent[1].message, "std::runtime_error: thrown \n at Foo.Bar () \nat Baz ()");
    EXPECT_EQ(sent[1].lineCount, 10002u);
}

TEST_F(HttpsLogServiceTest, OnlyTheStackTraceIsCutTo200Utf16UnitsAfterItsMarkersGo)
{
    const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
    const std::string accent = "\xC3\xA9";         // one unit, two bytes
    const std::string marker = "(at <00000000000000000000000000000000>:0)";
    struct Case {
        std::string stackTrace;
        std::string compressed;
    };
    const std::vector<Case> cases = {
        {std::string(500, 'a'), std::string(200, 'a')},
        {marker + std::string(250, 'b') + marker, std::string(200, 'b')},
        {std::string(198, 'a') + emoji, std::string(198, 'a') + emoji},
        {std::string(199, 'a') + emoji, std::string(199, 'a')},
        {std::string(199, 'a') + accent + "b", std::string(199, 'a') + accent},
    };
    for (const auto& c : cases) {
        LogEntry entry;
        entry.level = LogLevel::Error;
        entry.message = std::string(300, 'm');
        entry.stackTrace = c.stackTrace;
        EXPECT_EQ(HttpsLogService::RecordText(entry), std::string(300, 'm') + " \n " + c.compressed) << c.stackTrace.size();
    }
}

TEST_F(HttpsLogServiceTest, HandedOverLinesPassByTheirType)
{
    using PVA::Core::Signals::LogMessageToFtpEvent;
    LogMessageToFtpEvent::Invoke({"a warning", "at A ()", LogLevel::Warning});
    LogMessageToFtpEvent::Invoke({"an exception", "at B () (at <00000000000000000000000000000000>:0)", LogLevel::Exception});
    const auto sent = protocol_.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].errorCode, "AX");
    EXPECT_EQ(sent[0].message, "an exception \n at B () ");
}

TEST_F(HttpsLogServiceTest, LeavingTheAppEndsTheForwarding)
{
    using PVA::Core::Signals::AppStateChangedEvent;
    using PVA::Core::States::ApplicationStateType;
    AppStateChangedEvent::Invoke({ApplicationStateType::Background, ApplicationStateType::EnterApp});
    AppLogger::PrintError("while in the background");
    AppStateChangedEvent::Invoke({ApplicationStateType::ExitApp, ApplicationStateType::Background});
    AppLogger::PrintError("after leaving");
    const auto sent = protocol_.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].message.find("while in the background"), std::string::npos);
}

TEST_F(HttpsLogServiceTest, TheCachesWarningMakesNoRecord)
{
    NetworkConnectionUtils::SetStatus(NetworkConnectionStatus::NotConnected);
    engine::LogCapture capture;
    AppLogger::PrintError("offline");
    Run(1s);
    EXPECT_TRUE(protocol_.Sent().empty());
    const auto records = LogCacheFile(CacheFile()).Read();
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(records->size(), 1u);
    EXPECT_EQ((*records)[0].message, "[12:20:30.456][TestBody] offline \n ");
    // The error and the cache's warning, nothing more (the warning is written while the error is handled).
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 2u);
    const auto warning = std::find_if(entries.begin(), entries.end(), [](const LogEntry& e) { return e.level == LogLevel::Warning; });
    ASSERT_NE(warning, entries.end());
    EXPECT_NE(warning->message.find("[LogErrorToPvw] saved to local cache (disconnected)."), std::string::npos);
}

TEST_F(HttpsLogServiceTest, SwitchedOffLoggingStopsAxButNotPpRecords)
{
    PlatformLog::SetEnabled(false);
    AppLogger::PrintError("silent");
    network_.LogError("silent too");
    network_.LogErrorToPvw(PvwLogErrorCode::PP, "rejected value");
    const auto sent = protocol_.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].errorCode, "PP");
    EXPECT_EQ(sent[0].message, "rejected value");
}

TEST_F(HttpsLogServiceTest, ErrorsLoggedOnOtherThreadsReachTheDesktopFromTheMainThread)
{
    constexpr int kErrors = 20;
    std::thread worker([] {
        for (int i = 0; i < kErrors; ++i) {
            AppLogger::PrintError("worker " + std::to_string(i));
        }
    });
    worker.join();
    EXPECT_TRUE(protocol_.Sent().empty());
    Run(1s);
    const auto sent = protocol_.Sent();
    ASSERT_EQ(sent.size(), static_cast<std::size_t>(kErrors));
    for (int i = 0; i < kErrors; ++i) {
        EXPECT_EQ(sent[static_cast<std::size_t>(i)].lineCount, static_cast<std::uint32_t>(10001 + i));
        EXPECT_EQ(sent[static_cast<std::size_t>(i)].thread, std::this_thread::get_id());
    }
}

TEST_F(HttpsLogServiceTest, DisposedServiceForwardsNothing)
{
    forwarding_.Dispose();
    AppLogger::PrintError("after dispose");
    EXPECT_TRUE(protocol_.Sent().empty());
}

} // namespace
} // namespace PVA::LoggingTests
