/*
 * Runs the log cache service on a clock moved by hand and checks for each record whether it
 * reached a fake protocol or the cache file. A record logged on the main thread goes out during
 * the call if the controller's protocol takes it. Otherwise it waits in memory, is written to the
 * file within a second, and is replayed in batches once the status turns Connected. Time moves
 * through Run, so a check placed before a Run sees what the call alone did. The connection status
 * and the log file name are static and outlive a service.
 */
#include "foundation/logging/LoggingTestSupport.h"

#include "foundation/logging/ApplicationLogger.h"
#include "foundation/logging/LogCacheFile.h"
#include "foundation/logging/NetworkLogger.h"
#include "app/logging/PvwLogCacheService.h"
#include "network/NetworkController.h"

#include <algorithm>
#include <memory>

namespace PVA::LoggingTests {
namespace {

using PVA::Core::LogCacheData;
using PVA::Core::LogCacheFile;
using PVA::Core::PvwLogCacheService;
using PVA::Core::PvwLogErrorCode;
using PVA::Core::Services::ApplicationLogger;
using PVA::Core::Services::NetworkLogger;
using PVA::Network::HttpsLogService;
using PVA::Network::NetworkConnectionStatus;
using PVA::Network::NetworkConnectionUtils;
using PVA::Network::NetworkController;

constexpr std::string_view kCachedWarning = "[LogErrorToPvw] saved to local cache (disconnected).";

// Compares the level, the tag and the end of the message, so whatever stands before the coloured
// logger prefix does not affect the count.
int CountCachedWarnings(const std::vector<engine::LogEntry>& entries)
{
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const engine::LogEntry& entry) {
        return entry.level == engine::LogLevel::Warning && entry.tag == ""
            && entry.message.ends_with(std::string("[<color=\"#145100\">ApplicationLogger#</color>]: ") + std::string(kCachedWarning));
    }));
}

class PvwLogCacheServiceTest : public LoggingFixture {
protected:
    // Reads the file anew on each call and so shows what is on disk, not what the service still
    // holds in memory. An unreadable file fails the test but yields an empty list, so the caller
    // can go on.
    std::vector<LogCacheData> FileRecords() const
    {
        auto records = LogCacheFile(CacheFile()).Read();
        EXPECT_TRUE(records.has_value());
        return records.value_or(std::vector<LogCacheData>{});
    }
    std::vector<int> FileLines() const
    {
        std::vector<int> lines;
        for (const auto& record : FileRecords()) {
            lines.push_back(record.lineNumber);
        }
        return lines;
    }
    // The protocol's lineCount carries the record's lineNumber, so this list can be compared with
    // FileLines. It keeps the order of sending.
    std::vector<std::uint32_t> SentLines() const
    {
        std::vector<std::uint32_t> lines;
        for (const auto& sent : protocol_.Sent()) {
            lines.push_back(sent.lineCount);
        }
        return lines;
    }
    // The protocol is in place before the status turns Connected, since that status starts the
    // replay, which needs somewhere to send.
    void Connect()
    {
        controller_ = std::make_unique<NetworkController>();
        controller_->SetProtocol(&protocol_);
        NetworkConnectionUtils::SetStatus(NetworkConnectionStatus::Connected);
    }

    ApplicationLogger logger_{clock_};
    // Declared ahead of controller_, which is given its address, so that the controller is
    // destroyed first.
    FakeProtocol protocol_;
    std::unique_ptr<NetworkController> controller_;
};

TEST_F(PvwLogCacheServiceTest, StartCreatesTheFolderAndAnEmptyFile)
{
    // No Run follows: the constructor alone must create the folder and write the file, whose
    // content is the serialized form of an empty list.
    PvwLogCacheService cache(logger_, scheduler_);
    EXPECT_EQ(cache.GetCacheFilePath(), CacheFile().string());
    EXPECT_EQ(ReadAll(CacheFile()), LogCacheFile::Serialize({}));
}

// One row of the routing table: the first four fields set the stage, and sent is the outcome
// expected. A sendResult of 0 means the protocol took the record.
struct RouteCase {
    bool controller;
    NetworkConnectionStatus status;
    bool protocol;
    int sendResult;
    bool sent;
};

TEST_F(PvwLogCacheServiceTest, RecordIsSentWhenItCanBeAndCachedOtherwise)
{
    using S = NetworkConnectionStatus;
    std::vector<RouteCase> cases;
    // Without a controller there is nobody to send through, so even a Connected status leads to
    // the cache.
    cases.push_back({false, S::Connected, false, 0, false});
    for (S status : {S::None, S::Initializing, S::Connecting, S::Reconnecting, S::NotConnected, S::Connected,
             S::Disconnected}) {
        for (bool withProtocol : {false, true}) {
            for (int result : {0, 1}) {
                // Of the statuses only NotConnected blocks sending by itself. Reconnecting with a
                // protocol and result 0 is sent; the same with result 1 is cached. Seven statuses,
                // two protocol choices and two results give 28 rows, 29 with the one above.
                cases.push_back({true, status, withProtocol, result, withProtocol && result == 0 && status != S::NotConnected});
            }
        }
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "controller " << c.controller << " status " << static_cast<int>(c.status)
                                          << " protocol " << c.protocol << " result " << c.sendResult);
        // Each row needs its own file: a record cached by the row before would otherwise be
        // counted in this one.
        std::filesystem::remove_all(dataFolder_ / "ErrorLogs");
        FakeProtocol protocol;
        protocol.SetResult(c.sendResult);
        // Declared after the protocol it points to, so it is destroyed first. It stays empty for
        // the row without a controller.
        std::optional<NetworkController> controller;
        if (c.controller) {
            controller.emplace();
            controller->SetProtocol(c.protocol ? &protocol : nullptr);
        }
        NetworkConnectionUtils::SetStatus(c.status);
        engine::LogCapture capture;
        {
            // The service lives in an inner block so that it is gone before the status is reset
            // and the row's controller is destroyed.
            PvwLogCacheService cache(logger_, scheduler_);
            cache.LogOrSaveToCache("AX", std::string("record"), 10001);
            Run(1s);
            EXPECT_EQ(protocol.Sent().size(), c.sent ? 1u : 0u);
            EXPECT_EQ(FileRecords().size(), c.sent ? 0u : 1u);
            // NotConnected is decided before the protocol is asked, so not even a failed attempt
            // may show up. With other statuses a refused record does count as an attempt.
            if (c.status == S::NotConnected) {
                EXPECT_EQ(protocol.Attempts(), 0);
            }
            EXPECT_EQ(CountCachedWarnings(capture.Entries()), c.sent ? 0 : 1);
        }
        NetworkConnectionUtils::Reset();
    }
}

TEST_F(PvwLogCacheServiceTest, CachedRecordReachesTheFileWithinASecond)
{
    // The record expected below has no file name, so a name left behind by an earlier
    // HttpsLogService has to be cleared first.
    HttpsLogService::Reset();
    PvwLogCacheService cache(logger_, scheduler_);
    cache.LogOrSaveToCache(PvwLogErrorCode::PP, "value out of range");
    // The call only puts the record in memory; the timer that writes the file has not run yet.
    EXPECT_TRUE(FileRecords().empty());
    Run(1s);
    const auto records = FileRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], (LogCacheData{10001, "PP", std::nullopt, "2024-03-05 10:20:30.456", "value out of range"}));
}

TEST_F(PvwLogCacheServiceTest, ConnectedReplaysABatchEvery500MsInOrder)
{
    PvwLogCacheService cache(logger_, scheduler_);
    // 23 records make two full batches of ten and a rest of three, so a partial last batch is
    // covered too.
    for (int i = 0; i < 23; ++i) {
        cache.LogOrSaveToCache(PvwLogErrorCode::AX, "error " + std::to_string(i));
    }
    Run(1s);
    ASSERT_EQ(FileLines().size(), 23u);

    Connect();
    // The first batch waits 500 ms after the connection, so at 400 ms nothing may have gone out.
    Run(400ms);
    EXPECT_TRUE(protocol_.Sent().empty());
    // The checks fall 900, 1400 and 1900 ms after connecting, each 400 ms past a batch due at 500,
    // 1000 and 1500 ms. The file shrinks along with them and holds 13, 3 and then 0 records.
    for (const std::size_t sentSoFar : {10u, 20u, 23u}) {
        Run(500ms);
        EXPECT_EQ(protocol_.Sent().size(), sentSoFar);
        EXPECT_EQ(FileLines().size(), 23u - sentSoFar);
    }
    EXPECT_EQ(ReadAll(CacheFile()), LogCacheFile::Serialize({}));
    const auto sent = protocol_.Sent();
    EXPECT_EQ(sent[0].message, "error 0");
    EXPECT_EQ(sent[22].message, "error 22");
    // Numbering starts at 10001, so the 23rd record is 10001 + 22 = 10023.
    EXPECT_EQ(sent[22].lineCount, 10023u);
    EXPECT_EQ(sent[0].timeStamp, "2024-03-05 10:20:30.456");
    EXPECT_EQ(sent[0].errorCode, "AX");
    // Two more seconds show that the replay has ended and sends nothing again.
    Run(2s);
    EXPECT_EQ(protocol_.Sent().size(), 23u);
}

// A storm while disconnected keeps the newest records; once connected, no more than the second's
// share goes out.
TEST_F(PvwLogCacheServiceTest, TheCacheKeepsTheNewestRecordsAndSendsAreRateLimited)
{
    engine::LogCapture capture;
    PvwLogCacheService cache(logger_, scheduler_);
    // Exceeds the limit by 30, so the records 10001 to 10030 are dropped and 10031 becomes the
    // first one in the file.
    const int storm = static_cast<int>(PvwLogCacheService::MaxCachedRecords) + 30;
    for (int i = 0; i < storm; ++i) {
        cache.LogOrSaveToCache(PvwLogErrorCode::AX, "storm");
    }
    Run(1s);
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), PvwLogCacheService::MaxCachedRecords);
    EXPECT_EQ(lines.front(), 10031);
    const auto texts = capture.Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) { return text.find("dropped the 30 oldest") != std::string::npos; }));

    Connect();
    // The clock stands still from here on. The replay of the file cannot start, and the 100 calls
    // share one second, so the count is that of live records up to the limit.
    for (int i = 0; i < 100; ++i) {
        cache.LogOrSaveToCache(PvwLogErrorCode::AX, "live");
    }
    EXPECT_EQ(protocol_.Sent().size(), static_cast<std::size_t>(PvwLogCacheService::MaxSentPerSecond));
}

TEST_F(PvwLogCacheServiceTest, RecordsNotYetSavedAreReplayedWithTheFile)
{
    PvwLogCacheService cache(logger_, scheduler_);
    cache.LogOrSaveToCache(PvwLogErrorCode::AX, "in the file");
    Run(1s);
    // This record has not been written when the connection comes. The replay has to take it along
    // after the one from the file, or it would be late or out of order.
    cache.LogOrSaveToCache(PvwLogErrorCode::AX, "still in memory");
    Connect();
    Run(1s);
    EXPECT_EQ(SentLines(), (std::vector<std::uint32_t>{10001, 10002}));
    EXPECT_TRUE(FileRecords().empty());
}

TEST_F(PvwLogCacheServiceTest, RecordThatFailsAgainStaysOnceInItsPlace)
{
    PvwLogCacheService cache(logger_, scheduler_);
    for (int i = 0; i < 3; ++i) {
        cache.LogOrSaveToCache(PvwLogErrorCode::AX, "error " + std::to_string(i));
    }
    Run(1s);
    Connect();
    // The refusal hits the middle record of the batch: 10003 must still go out after it, and 10002
    // must stay in the file exactly once.
    protocol_.RefuseLine(10002);
    Run(500ms);
    Run(2s);
    EXPECT_EQ(SentLines(), (std::vector<std::uint32_t>{10001, 10003}));
    EXPECT_EQ(FileLines(), (std::vector<int>{10002}));

    // The next connection sends it.
    protocol_.RefuseLine(0);
    NetworkConnectionUtils::SetStatus(NetworkConnectionStatus::Disconnected);
    NetworkConnectionUtils::SetStatus(NetworkConnectionStatus::Connected);
    Run(500ms);
    EXPECT_EQ(SentLines(), (std::vector<std::uint32_t>{10001, 10003, 10002}));
    EXPECT_TRUE(FileRecords().empty());
}

TEST_F(PvwLogCacheServiceTest, ReplayMeetingALostLinkKeepsTheRecords)
{
    PvwLogCacheService cache(logger_, scheduler_);
    cache.LogOrSaveToCache(PvwLogErrorCode::AX, "a");
    cache.LogOrSaveToCache(PvwLogErrorCode::AX, "b");
    Run(1s);
    Connect();
    // The link is lost before the first batch is due at 500 ms. The replay must then neither send
    // the records nor take them out of the file.
    NetworkConnectionUtils::SetStatus(NetworkConnectionStatus::NotConnected);
    Run(2s);
    EXPECT_TRUE(protocol_.Sent().empty());
    EXPECT_EQ(FileLines(), (std::vector<int>{10001, 10002}));
}

TEST_F(PvwLogCacheServiceTest, SecondConnectedDuringAReplaySendsNothingTwice)
{
    PvwLogCacheService cache(logger_, scheduler_);
    for (int i = 0; i < 4; ++i) {
        cache.LogOrSaveToCache(PvwLogErrorCode::AX, "e");
    }
    Run(1s);
    Connect();
    Run(1s);  // two sent
    NetworkConnectionUtils::SetStatus(NetworkConnectionStatus::Reconnecting);
    NetworkConnectionUtils::SetStatus(NetworkConnectionStatus::Connected);
    Run(3s);
    // Each line number appears once and in order, although the status turned Connected twice.
    EXPECT_EQ(SentLines(), (std::vector<std::uint32_t>{10001, 10002, 10003, 10004}));
    EXPECT_TRUE(FileRecords().empty());
}

TEST_F(PvwLogCacheServiceTest, DisposeWritesWhatIsPending)
{
    {
        // No time passes inside the block, so the write timer does not fire; the record can reach
        // the file only through the service's destruction.
        PvwLogCacheService cache(logger_, scheduler_);
        cache.LogOrSaveToCache(PvwLogErrorCode::AX, "last words");
    }
    EXPECT_EQ(FileLines(), (std::vector<int>{10001}));
}

TEST_F(PvwLogCacheServiceTest, RecordsSurviveARestartAndKeepTheirRunsFileName)
{
    HttpsLogService::Reset();
    {
        // The network logger refers to the cache and the forwarding service to the network logger,
        // so they are built in this order and destroyed in reverse.
        PvwLogCacheService cache(logger_, scheduler_);
        NetworkLogger network(clock_, cache);
        HttpsLogService forwarding(clock_, "device-1", network);
        cache.LogOrSaveToCache(PvwLogErrorCode::AX, "from run one");
        Run(1s);
    }
    // A new process would start without a log file name; the static one from the first run has to
    // be cleared by hand.
    HttpsLogService::Reset();
    clock_.Advance(1h);
    PvwLogCacheService cache(logger_, scheduler_);
    NetworkLogger network(clock_, cache);
    HttpsLogService forwarding(clock_, "device-1", network);
    // Starting on an existing readable file must leave its records in place.
    EXPECT_EQ(FileLines(), (std::vector<int>{10001}));
    Connect();
    Run(500ms);
    const auto sent = protocol_.Sent();
    ASSERT_EQ(sent.size(), 1u);
    // The record keeps the name of the run that logged it. The second run's own name is 1 h and 1
    // s later: one second from Run and one hour from Advance.
    EXPECT_EQ(sent[0].logFileName, "PVA device-1 2024-03-05 12:20:30.456.txt");
    EXPECT_EQ(sent[0].message, "from run one");
    EXPECT_EQ(*HttpsLogService::LogFileName(), "PVA device-1 2024-03-05 13:20:31.456.txt");
}

TEST_F(PvwLogCacheServiceTest, NullFileNameIsWrittenWithoutElementAndSentEmpty)
{
    PvwLogCacheService cache(logger_, scheduler_);
    cache.LogOrSaveToCache(PvwLogErrorCode::AX, "no run file");
    Run(1s);
    // A record without a file name leaves the element out of the XML altogether.
    EXPECT_EQ(ReadAll(CacheFile()).find("fileName"), std::string::npos);
    Connect();
    Run(500ms);
    ASSERT_EQ(protocol_.Sent().size(), 1u);
    EXPECT_EQ(protocol_.Sent()[0].logFileName, "");
}

TEST_F(PvwLogCacheServiceTest, CorruptFileIsMovedAsideAndNewRecordsAreKept)
{
    // Cut off in the middle of an element, as after an interrupted write, so it cannot be parsed.
    const std::string broken = "<ArrayOfLogCacheData><LogCacheData><lineNumber>1";
    WriteAll(CacheFile(), broken);
    engine::LogCapture capture;
    PvwLogCacheService cache(logger_, scheduler_);
    auto corrupt = CacheFile();
    // The += operator appends to the file name itself, without the separator that /= would add.
    corrupt += ".corrupt";
    EXPECT_EQ(ReadAll(corrupt), broken);
    EXPECT_EQ(ReadAll(CacheFile()), LogCacheFile::Serialize({}));
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, engine::LogLevel::Warning);
    EXPECT_NE(entries[0].message.find("moved it aside"), std::string::npos);

    cache.LogOrSaveToCache(PvwLogErrorCode::AX, "new");
    Run(1s);
    // Numbering starts at 10001 as usual; the number inside the broken file has no influence.
    EXPECT_EQ(FileLines(), (std::vector<int>{10001}));

    // Broken later on: moved aside again, the pending record still lands.
    WriteAll(CacheFile(), "garbage");
    // The damage happens while the service is running and is met at the next write. The record
    // 10001 goes away with the damaged file, so only 10002 is listed, and the second .corrupt file
    // replaces the first.
    cache.LogOrSaveToCache(PvwLogErrorCode::AX, "newer");
    Run(1s);
    EXPECT_EQ(FileLines(), (std::vector<int>{10002}));
    EXPECT_EQ(ReadAll(corrupt), "garbage");
}

TEST_F(PvwLogCacheServiceTest, CorruptFileAtConnectYieldsNoReplay)
{
    PvwLogCacheService cache(logger_, scheduler_);
    // The file breaks after the start, so the replay is the one to meet it: it finds nothing to
    // send and leaves an empty list behind.
    WriteAll(CacheFile(), "<broken");
    Connect();
    Run(2s);
    EXPECT_TRUE(protocol_.Sent().empty());
    EXPECT_EQ(ReadAll(CacheFile()), LogCacheFile::Serialize({}));
}

TEST_F(PvwLogCacheServiceTest, RecordsFromOtherThreadsAreRoutedOnTheMainThread)
{
    constexpr int kThreads = 4;
    constexpr int kRecords = 25;
    PvwLogCacheService cache(logger_, scheduler_);
    // All threads are joined before it returns, so 4 * 25 = 100 calls are complete before the main
    // thread moves on.
    const auto logFromThreads = [&] {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&cache] {
                for (int i = 0; i < kRecords; ++i) {
                    cache.LogOrSaveToCache(PvwLogErrorCode::AX, "from a thread");
                }
            });
        }
        for (auto& thread : threads) {
            thread.join();
        }
    };

    // Disconnected: all of them end in the file, each line number once.
    logFromThreads();
    Run(1s);
    auto lines = FileLines();
    // The threads interleave freely, so the order in the file is not fixed. After sorting, a lost
    // or doubled number shows up as a gap or a repeat in 10001 to 10100.
    std::sort(lines.begin(), lines.end());
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kRecords));
    for (int i = 0; i < kThreads * kRecords; ++i) {
        EXPECT_EQ(lines[static_cast<std::size_t>(i)], 10001 + i);
    }

    // Connected: sent from the main thread, those over the second's share a little later.
    std::filesystem::remove(CacheFile());
    controller_ = std::make_unique<NetworkController>();
    controller_->SetProtocol(&protocol_);
    NetworkConnectionUtils::SetStatus(NetworkConnectionStatus::Connected);
    // The file was removed just above, so the first hundred records are not replayed and the total
    // sent is that of the second round alone.
    Run(100ms);
    logFromThreads();
    // Ten seconds in steps of 500 ms leave time for the records that went over the limit.
    for (int i = 0; i < 20; ++i) {
        Run(500ms);
    }
    const auto sent = protocol_.Sent();
    EXPECT_EQ(sent.size(), static_cast<std::size_t>(kThreads * kRecords));
    for (const auto& record : sent) {
        // Sending belongs to the main thread, whichever thread logged the record.
        EXPECT_EQ(record.thread, std::this_thread::get_id());
    }
}

} // namespace
} // namespace PVA::LoggingTests
