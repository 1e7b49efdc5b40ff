#pragma once

#include "engine/loop/Clock.h"

#include <cstdint>
#include <functional>
#include <string>

namespace NetworkCore {

enum class LinkLogLevel { Info, Error };

// The link library's static log. Lines go to a sink that the app installs (its platform log);
// without one they go to stdout (information) and stderr (errors). One global switch, on at start,
// silences everything, errors included. Callable from every link thread; the sink is called
// under a lock and must not log through Logger itself.
class Logger {
public:
    using Sink = std::function<void(LinkLogLevel, const std::string&)>;

    static void SetLogging(bool enabled);
    static bool IsLoggingEnabled();

    // An empty sink restores the standard streams.
    static void SetSink(Sink sink);

    static void Log(const std::string& message);
    static void LogNetwork(const std::string& message);
    static void LogError(const std::string& message);

    // Whole seconds from 1970-01-01 00:00:00 to the local date and time (no conversion to UTC).
    static std::int32_t GetUnixtimeNow(const engine::IClock& clock);

private:
    static void Write(LinkLogLevel level, const std::string& line);
};

} // namespace NetworkCore
