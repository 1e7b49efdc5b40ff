#pragma once

#include "engine/log/LogEntry.h"
#include "engine/log/LogLevel.h"
#include "engine/reactive/Disposable.h"

#include <functional>
#include <string>

namespace engine {

// The process-wide platform log. Each entry is written as one line to stdout (Log) or stderr
// (Warning and above) and handed to the threaded callbacks. Any thread may write; lines never
// interleave. When the log is disabled nothing is written and no callback runs.
class PlatformLog {
public:
    // Called on the thread that wrote the entry. A callback may write to the log itself.
    using Callback = std::function<void(const LogEntry&)>;

    static void Write(LogLevel level, std::string message);
    static void Write(LogLevel level, std::string tag, std::string message);
    static void WriteException(std::string type, std::string message, std::string stackTrace);
    static void Write(const LogEntry& entry);

    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Once the returned Subscription is disposed the callback is not called again, and a call in
    // progress on another thread has finished.
    static Subscription SubscribeThreaded(Callback callback);

    // Back to the start state: enabled, no callbacks. For tests.
    static void Reset();
};

} // namespace engine
