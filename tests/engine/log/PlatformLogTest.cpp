/*
 * Checks where PlatformLog sends an entry: to stdout or stderr by its level, and to the subscribed
 * callbacks. The log's state belongs to the whole process, so the fixture resets it around each
 * test. LogCapture subscribes for as long as a test needs it and keeps the entries for comparison.
 * The later tests cover callbacks that call back into the log, and writes from several threads at
 * once.
 */
#include "engine/log/LogCapture.h"
#include "engine/log/PlatformLog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Resetting on both sides keeps a callback or a disabled log left by one test out of the next, and
// out of other tests in the process.
class PlatformLogTest : public ::testing::Test {
protected:
    void SetUp() override { PlatformLog::Reset(); }
    void TearDown() override { PlatformLog::Reset(); }
};

struct StreamCase {
    LogEntry entry;
    bool toStderr;
    std::string line;
};

TEST_F(PlatformLogTest, WritesEachEntryAsOneLineOnItsStream)
{
    // The fields are level, tag, message, exception type and stack trace. An absent tag and an
    // empty one differ: the empty one still prints its colon. Colour tags pass through unrendered.
    const std::vector<StreamCase> cases = {
        {{LogLevel::Log, std::nullopt, "plain", "", ""}, false, "plain\n"},
        {{LogLevel::Log, std::string("Tag"), "tagged", "", ""}, false, "Tag: tagged\n"},
        {{LogLevel::Warning, std::string(""), "empty tag", "", ""}, true, ": empty tag\n"},
        {{LogLevel::Error, std::nullopt, "<color=\"#145100\">kept</color>", "", ""}, true,
            "<color=\"#145100\">kept</color>\n"},
        {{LogLevel::Exception, std::nullopt, "bad", "std::runtime_error", "at A\nat B"}, true,
            "std::runtime_error: bad\nat A\nat B\n"},
        {{LogLevel::Exception, std::nullopt, "no trace", "Oops", ""}, true, "Oops: no trace\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        PlatformLog::Write(c.entry);
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(c.toStderr ? err : out, c.line);
        // Both streams are captured, so an entry written to both, or to the wrong one, shows up
        // here.
        EXPECT_EQ(c.toStderr ? out : err, "");
    }
}

TEST_F(PlatformLogTest, CallbacksGetEveryEntryWithItsFields)
{
    LogCapture capture;
    PlatformLog::Write(LogLevel::Log, "one");
    // With three arguments, the middle one is the tag.
    PlatformLog::Write(LogLevel::Error, "System.String", "two");
    PlatformLog::WriteException("Type", "three", "trace");

    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].level, LogLevel::Log);
    EXPECT_FALSE(entries[0].tag.has_value());
    EXPECT_EQ(entries[1].level, LogLevel::Error);
    EXPECT_EQ(entries[1].tag, "System.String");
    EXPECT_EQ(entries[1].message, "two");
    EXPECT_EQ(entries[2].level, LogLevel::Exception);
    EXPECT_EQ(entries[2].exceptionType, "Type");
    EXPECT_EQ(entries[2].stackTrace, "trace");
    // Texts puts the tag or the exception type before the message and leaves out the stack trace.
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"one", "System.String: two", "Type: three"}));
}

TEST_F(PlatformLogTest, DisabledLogWritesNothingAndCallsNoCallback)
{
    LogCapture capture;
    PlatformLog::SetEnabled(false);
    EXPECT_FALSE(PlatformLog::IsEnabled());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    PlatformLog::Write(LogLevel::Log, "quiet");
    PlatformLog::Write(LogLevel::Error, "quiet");
    PlatformLog::WriteException("T", "quiet", "");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(capture.Entries().empty());

    // The capture made before the log was disabled works again without subscribing anew, and the
    // entries written in between are not delivered late.
    PlatformLog::SetEnabled(true);
    PlatformLog::Write(LogLevel::Log, "loud");
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"loud"});
}

TEST_F(PlatformLogTest, DisposedCallbackIsNotCalledAgain)
{
    int calls = 0;
    auto subscription = PlatformLog::SubscribeThreaded([&](const LogEntry&) { ++calls; });
    PlatformLog::Write(LogLevel::Log, "a");
    subscription.Dispose();
    PlatformLog::Write(LogLevel::Log, "b");
    EXPECT_EQ(calls, 1);
}

TEST_F(PlatformLogTest, CallbackMayWriteAndUnsubscribeFromInsideItself)
{
    LogCapture capture;
    // Declared before the callback that captures it by reference, and assigned before the first
    // write, so Dispose inside the callback acts on the real subscription.
    Subscription self;
    self = PlatformLog::SubscribeThreaded([&](const LogEntry& entry) {
        if (entry.level == LogLevel::Error) {
            // This inner write reaches the same callback again, as it is still subscribed. The
            // check for Error stops the recursion, because the inner entry is a Warning.
            PlatformLog::Write(LogLevel::Warning, "seen: " + entry.message);
            self.Dispose();
        }
    });
    PlatformLog::Write(LogLevel::Error, "first");
    PlatformLog::Write(LogLevel::Error, "second");
    // The capture subscribed first, so it records "first" before the callback writes its warning.
    // There is no "seen: second", because the callback had disposed itself by then.
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"first", "seen: first", "second"}));
}

TEST_F(PlatformLogTest, CallbackRunsOnTheWritingThread)
{
    std::thread::id seen;
    auto subscription = PlatformLog::SubscribeThreaded([&](const LogEntry&) { seen = std::this_thread::get_id(); });
    std::thread::id writer;
    std::thread thread([&] {
        writer = std::this_thread::get_id();
        PlatformLog::Write(LogLevel::Log, "from a thread");
    });
    // After the join, both ids can be read here without a lock.
    thread.join();
    EXPECT_EQ(seen, writer);
    EXPECT_NE(seen, std::this_thread::get_id());
}

TEST_F(PlatformLogTest, ConcurrentWritersNeitherLoseNorInterleaveLines)
{
    constexpr int kThreads = 4;
    constexpr int kLines = 200;
    LogCapture capture;
    ::testing::internal::CaptureStdout();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value, because the loop variable changes while the
        // threads run.
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) {
                PlatformLog::Write(LogLevel::Log, "thread " + std::to_string(t) + " line " + std::to_string(i));
            }
        });
    }
    // All writers must finish before the captured output is read, or late lines would be missing.
    for (auto& thread : threads) {
        thread.join();
    }
    std::istringstream out(::testing::internal::GetCapturedStdout());
    // The next line number expected from each thread. Lines of different threads may alternate
    // freely, but each thread's own must count up from 0.
    std::vector<int> next(kThreads, 0);
    std::string line;
    int count = 0;
    while (std::getline(out, line)) {
        int t = -1;
        int i = -1;
        ASSERT_EQ(std::sscanf(line.c_str(), "thread %d line %d", &t, &i), 2) << line;
        ASSERT_EQ(line, "thread " + std::to_string(t) + " line " + std::to_string(i));
        EXPECT_EQ(i, next[t]++);  // each thread's lines in its own order
        ++count;
    }
    // 4 * 200 = 800 lines, and the callback must have received just as many entries.
    EXPECT_EQ(count, kThreads * kLines);
    EXPECT_EQ(capture.Entries().size(), static_cast<std::size_t>(kThreads * kLines));
}

TEST_F(PlatformLogTest, UnsubscribingWhileOtherThreadsWriteIsSafe)
{
    std::atomic<bool> stop{false};
    std::atomic<int> calls{0};
    auto subscription = PlatformLog::SubscribeThreaded([&](const LogEntry&) { calls.fetch_add(1); });
    ::testing::internal::CaptureStdout();
    std::thread writer([&] {
        while (!stop.load()) {
            PlatformLog::Write(LogLevel::Log, "busy");
        }
    });
    // Waits until the callback has run at least once, so that the dispose below happens while the
    // writer is busy.
    while (calls.load() == 0) {
        std::this_thread::yield();
    }
    subscription.Dispose();
    // Read after Dispose has returned and compared at the end, so a callback that still counts
    // after that point fails the test.
    const int afterDispose = calls.load();
    PlatformLog::Write(LogLevel::Log, "after");
    stop.store(true);
    // The writer uses stop by reference, so it has to end before this function does. Joining first
    // also makes the final count cover all its writes.
    writer.join();
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(calls.load(), afterDispose);
}

} // namespace
} // namespace engine
