#pragma once

#include "engine/log/LogEntry.h"
#include "engine/loop/Clock.h"
#include "engine/reactive/Disposable.h"

#include <optional>
#include <string>
#include <string_view>

namespace PVA::Core::Services {
class NetworkLogger;
}

namespace PVA::Network {

// Log forwarding: every error or exception written to the platform log, on whatever thread,
// becomes an "AX" error record for the desktop, until the app exits. Also owns this run's log file name and the
// process-wide line counter of error records.
class HttpsLogService final : public engine::IDisposable {
public:
    // Built at composition; names this run's log file after the device and the local start time.
    HttpsLogService(const engine::IClock& clock, const std::string& deviceUniqueIdentifier,
        PVA::Core::Services::NetworkLogger& networkLogger);
    ~HttpsLogService() override;
    HttpsLogService(const HttpsLogService&) = delete;
    HttpsLogService& operator=(const HttpsLogService&) = delete;

    void Dispose() override;

    // Any thread: 10001 first in each run, then one more per call.
    static int GetNextLine();
    // "PVA {device} {yyyy-MM-dd HH:mm:ss.fff}.txt"; absent until the service is built.
    static std::optional<std::string> LogFileName();
    // Line counter back to its start, no file name. For tests.
    static void Reset();

    // The record text of an error or exception entry: message, " \n ", the compressed stack trace.
    static std::string RecordText(const engine::LogEntry& entry);
    static std::string RecordText(const std::string& text, const std::string& stackTrace);
    // The stack trace without its empty source markers, cut to 200 UTF-16 code units.
    static std::string CompressStackTrace(const std::string& stackTrace);

private:
    void OnLogMessageReceived(const engine::LogEntry& entry);
    void Forward(engine::LogLevel level, const std::string& text, const std::string& stackTrace);

    PVA::Core::Services::NetworkLogger& networkLogger_;
    engine::Subscription logSubscription_;
    engine::Subscription eventSubscription_;
    engine::Subscription exitSubscription_;
};

} // namespace PVA::Network
