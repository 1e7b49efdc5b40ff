#pragma once

#include "engine/loop/Scheduler.h"
#include "engine/reactive/Disposable.h"
#include "foundation/logging/ILogger.h"
#include "foundation/logging/IPvwLogCache.h"
#include "foundation/logging/LogCacheData.h"
#include "foundation/logging/LogCacheFile.h"
#include "foundation/logging/PvwLogErrorCode.h"
#include "network/NetworkConnectionStatus.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace PVA::Core {

// Sends each error record to the desktop at once when it can, at most MaxSentPerSecond a second,
// else keeps it in "ErrorLogs/CachedPvwErrorLogs.xml" of the data folder (the newest
// MaxCachedRecords; the oldest go, with a count) and replays the file, ReplayBatch records every
// 500 ms with one rewrite of the file a batch, each time the link becomes Connected. A record
// leaves the file only once it is sent. Records may come from any thread; those from other
// threads are routed on the main thread.
class PvwLogCacheService final : public IPvwLogCache, public engine::IDisposable {
public:
    using LogCacheData = PVA::Core::LogCacheData;
    static constexpr std::size_t MaxCachedRecords = 500;
    static constexpr std::size_t ReplayBatch = 10;
    static constexpr int MaxSentPerSecond = 20;

    // Built on the main thread; logger is the application logger.
    PvwLogCacheService(Services::ILogger& logger, engine::Scheduler& scheduler);
    ~PvwLogCacheService() override;
    PvwLogCacheService(const PvwLogCacheService&) = delete;
    PvwLogCacheService& operator=(const PvwLogCacheService&) = delete;

    void LogOrSaveToCache(PvwLogErrorCode errorCode, const std::string& message) override;
    void LogOrSaveToCache(const std::string& errorCode, const std::string& message, int lineCount);
    void LogOrSaveToCache(std::optional<std::string> errorCode, std::optional<std::string> filePath,
        std::optional<std::string> timeStamp, std::optional<std::string> message, int lineCount);

    std::string GetCacheFilePath() const;

    // Ends the timers and writes every record still waiting to the file.
    void Dispose() override;

private:
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    // False when the record could not go out, or the second's sends are used up.
    bool TrySend(const LogCacheData& record);
    bool SendAllowed();
    void Route(LogCacheData record);
    void Cache(LogCacheData record);
    void Save();
    void OnConnectionStatusChanged(PVA::Network::NetworkConnectionStatus status);
    // Replays the file from its start, replacing a replay already running.
    void StartReplay();
    void ReplayNext();

    // File access; each takes fileMutex_ and logs after releasing it.
    bool AppendToFile(const std::vector<LogCacheData>& records);
    void RemoveFromFile(const std::vector<LogCacheData>& records);
    std::vector<LogCacheData> ReadFile();
    // Absent while the file cannot be read and could not be moved aside either.
    std::optional<std::vector<LogCacheData>> ReadFileLocked(std::vector<std::string>& warnings);
    bool WriteFileLocked(const std::vector<LogCacheData>& records, std::vector<std::string>& warnings);
    void Warn(const std::vector<std::string>& warnings);

    Services::ILogger& logger_;
    engine::Scheduler& scheduler_;
    const std::thread::id mainThread_;
    const LogCacheFile file_;

    mutable std::mutex syncKey_;          // guards the three fields below
    std::vector<LogCacheData> dataToSave_;  // decided: goes to the file
    std::vector<LogCacheData> handedOver_;  // from other threads: not routed yet
    bool disposed_ = false;

    std::mutex fileMutex_;       // guards the file and the field below
    bool fileFailing_ = false;   // warn once per run of failures

    std::deque<LogCacheData> replayQueue_;  // main thread, as the two below
    engine::Duration sendWindowStart_{};
    int sentInWindow_ = 0;
    bool replayWanted_ = false;
    engine::Subscription saveToFileJob_;
    engine::Subscription replayJob_;
    engine::Subscription networkStatusChangedEventCollector_;
};

} // namespace PVA::Core
