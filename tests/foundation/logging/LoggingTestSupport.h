/*
 * Gives the logging tests repeatable surroundings: a fixed wall time and time zone, a temporary
 * data folder, reset static services and a protocol that records instead of sending.
 * LoggingFixture owns a manual clock and a scheduler driven by it, and Run moves both on together.
 * Order counts: the constructor points static services at the fixture's members, and the
 * destructor lets go of them before those members are destroyed.
 */
#pragma once

#include "engine/log/LogCapture.h"
#include "engine/log/PlatformLog.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/storage/DataFolder.h"
#include "foundation/logging/AppLogger.h"
#include "link/session/IProtocol.h"
#include "network/HttpsLogService.h"
#include "network/NetworkConnectionUtils.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace PVA::LoggingTests {

using namespace std::chrono_literals;

// 2024-03-05 10:20:30.456 UTC; the tests run two hours east of UTC, so local time is 12:20:30.456.
inline std::chrono::system_clock::time_point WallStart()
{
    using namespace std::chrono;
    return sys_days{year{2024} / 3 / 5} + 10h + 20min + 30s + 456ms;
}

// Runs the tests in a fixed time zone and restores the caller's afterwards.
class FixedTimeZone {
public:
    // The old TZ is copied before it is replaced, and saved_ stays empty if there was none, so the
    // destructor can unset the variable instead of leaving it blank. POSIX counts offsets west of
    // UTC as positive, so PVA-2 lies two hours east. The C library takes up the change at tzset.
    FixedTimeZone()
    {
        if (const char* tz = std::getenv("TZ")) {
            saved_ = tz;
        }
        ::setenv("TZ", "PVA-2", 1);
        ::tzset();
    }
    ~FixedTimeZone()
    {
        if (saved_) {
            ::setenv("TZ", saved_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    std::optional<std::string> saved_;
};

// What the desktop would have received.
struct SentErrorLog {
    std::string errorCode;
    std::string logFileName;
    std::string timeStamp;
    std::string message;
    std::uint32_t lineCount;
    // The thread that called SendErrorLog, so that a test can tell where the sending ran.
    std::thread::id thread;
};

// Answers each send with a chosen result, where 0 means success. A failed send counts as an
// attempt but is not recorded: after SetResult(1), three calls give three attempts and nothing in
// Sent().
class FakeProtocol final : public NetworkCore::IProtocol {
public:
    int SendErrorLog(const std::string& errorCode, const std::string& logFileName, const std::string& timeStamp,
        const std::string& message, std::uint32_t lineCount) override
    {
        std::lock_guard lock(mutex_);
        ++attempts_;
        const int result = lineCount == refusedLine_ ? 1 : result_.load();
        if (result == 0) {
            sent_.push_back({errorCode, logFileName, timeStamp, message, lineCount, std::this_thread::get_id()});
        }
        return result;
    }
    void SetResult(int result) { result_ = result; }
    // The record of that line number fails to send whatever the result.
    void RefuseLine(std::uint32_t line) { refusedLine_ = line; }
    std::vector<SentErrorLog> Sent() const
    {
        // The list is copied under the lock, so the caller can read its copy while further sends
        // go on.
        std::lock_guard lock(mutex_);
        return sent_;
    }
    int Attempts() const
    {
        std::lock_guard lock(mutex_);
        return attempts_;
    }

private:
    mutable std::mutex mutex_;
    std::uint32_t refusedLine_ = 0;
    std::vector<SentErrorLog> sent_;
    std::atomic<int> result_{0};
    int attempts_ = 0;
};

// A clean process state for each test: a temporary data folder, a manual clock, no subscribers.
class LoggingFixture : public ::testing::Test {
protected:
    LoggingFixture() : clock_(WallStart()), scheduler_(clock_)
    {
        // The process id keeps parallel runs apart and the counter keeps the tests of one process
        // apart. What an earlier run with the same id left behind is removed before the folder is
        // made anew.
        dataFolder_ = std::filesystem::temp_directory_path()
            / ("pva-logging-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::remove_all(dataFolder_);
        std::filesystem::create_directories(dataFolder_);
        engine::DataFolder::SetPath(dataFolder_);
        engine::PlatformLog::Reset();
        PVA::Network::NetworkConnectionUtils::Reset();
        PVA::Network::HttpsLogService::Reset();
        MerrowinLab::Utils::AppLogger::SetClock(&clock_);
        scheduler_.RunFrame();  // the first frame starts the scheduler's time
    }
    ~LoggingFixture() override
    {
        // The logger must drop its pointer here, since clock_ is destroyed after this body. The
        // folder is removed with an error code because an exception must not leave a destructor.
        MerrowinLab::Utils::AppLogger::SetClock(nullptr);
        PVA::Network::HttpsLogService::Reset();
        PVA::Network::NetworkConnectionUtils::Reset();
        engine::PlatformLog::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder_, ignored);
    }

    // Advances time in frames of 100 ms.
    void Run(engine::Duration total)
    {
        // The clock moves before the frame runs, so the frame sees the new time. A total between
        // steps is rounded up: 250 ms gives three frames and 300 ms. Zero runs no frame.
        for (engine::Duration done{0}; done < total; done += 100ms) {
            clock_.Advance(100ms);
            scheduler_.RunFrame();
        }
    }

    std::filesystem::path CacheFile() const { return dataFolder_ / "ErrorLogs" / "CachedPvwErrorLogs.xml"; }

    static std::string ReadAll(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteAll(const std::filesystem::path& path, const std::string& text)
    {
        // An ofstream does not create folders, so the parents are made first. Existing content is
        // replaced.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // Declared first, so the zone is set before the clock and scheduler are built and restored
    // after they are gone.
    FixedTimeZone timeZone_;
    engine::ManualClock clock_;
    engine::Scheduler scheduler_;
    std::filesystem::path dataFolder_;
    static inline int counter_ = 0;
};

} // namespace PVA::LoggingTests
