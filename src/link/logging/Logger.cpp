#include "link/logging/Logger.h"

#include "engine/log/LogTextCut.h"

#include <atomic>
#include <ctime>
#include <iostream>
#include <mutex>

namespace NetworkCore {

namespace {

std::atomic<bool> bLoggingEnabled{true};

struct SinkSlot {
    std::mutex mutex;
    Logger::Sink sink;
};

SinkSlot& Slot()
{
    static SinkSlot slot;
    return slot;
}

} // namespace

void Logger::SetLogging(bool enabled) { bLoggingEnabled.store(enabled, std::memory_order_relaxed); }

bool Logger::IsLoggingEnabled() { return bLoggingEnabled.load(std::memory_order_relaxed); }

void Logger::SetSink(Sink sink)
{
    std::lock_guard lock(Slot().mutex);
    Slot().sink = std::move(sink);
}

void Logger::Log(const std::string& message) { Write(LinkLogLevel::Info, engine::CutLogText(message)); }

void Logger::LogNetwork(const std::string& message)
{
    Write(LinkLogLevel::Info, "[NetworkCore][NL]<color=green>" + engine::CutLogText(message) + "</color>");
}

void Logger::LogError(const std::string& message) { Write(LinkLogLevel::Error, engine::CutLogText(message)); }

std::int32_t Logger::GetUnixtimeNow(const engine::IClock& clock)
{
    const std::time_t utc = std::chrono::system_clock::to_time_t(clock.WallNow());
    std::tm local{};
    localtime_r(&utc, &local);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(utc) + local.tm_gmtoff);
}

void Logger::Write(LinkLogLevel level, const std::string& line)
{
    if (!IsLoggingEnabled()) {
        return;
    }
    // Held while writing so lines from different threads never interleave.
    std::lock_guard lock(Slot().mutex);
    if (Slot().sink) {
        Slot().sink(level, line);
        return;
    }
    (level == LinkLogLevel::Error ? std::cerr : std::cout) << line << '\n';
}

} // namespace NetworkCore
