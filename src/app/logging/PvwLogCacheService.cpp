#include "app/logging/PvwLogCacheService.h"

#include "foundation/logging/LogTime.h"
#include "foundation/utils/IOUtils.h"
#include "network/HttpsLogService.h"
#include "network/NetworkConnectionUtils.h"
#include "network/NetworkController.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace PVA::Core {

using PVA::Network::HttpsLogService;
using PVA::Network::NetworkConnectionStatus;
using PVA::Network::NetworkConnectionUtils;
using PVA::Network::NetworkController;
using namespace std::chrono_literals;

namespace {

constexpr const char* kCachedWarning = "[LogErrorToPvw] saved to local cache (disconnected).";
constexpr auto kSaveInterval = 1s;
constexpr auto kReplayInterval = 500ms;

std::filesystem::path CacheFilePath()
{
    return std::filesystem::path(Utils::IOUtils::GetAndroidDataPath()) / "ErrorLogs" / "CachedPvwErrorLogs.xml";
}

} // namespace

PvwLogCacheService::PvwLogCacheService(Services::ILogger& logger, engine::Scheduler& scheduler)
    : logger_(logger), scheduler_(scheduler), mainThread_(std::this_thread::get_id()), file_(CacheFilePath())
{
    dataToSave_.reserve(5);
    networkStatusChangedEventCollector_ = NetworkConnectionUtils::SubscribeToNetTransportStatusChanged(
        [this](NetworkConnectionStatus status) { OnConnectionStatusChanged(status); });

    std::vector<std::string> warnings;
    {
        std::lock_guard lock(fileMutex_);
        std::error_code error;
        std::filesystem::create_directories(file_.Path().parent_path(), error);
        if (!file_.Exists()) {
            WriteFileLocked({}, warnings);
        } else {
            // Records of an earlier run stay for the next connection; a broken file goes aside now.
            ReadFileLocked(warnings);
        }
    }
    Warn(warnings);

    saveToFileJob_ = scheduler_.Every(kSaveInterval, [this] { Save(); }, engine::TimeKind::Unscaled);
}

PvwLogCacheService::~PvwLogCacheService()
{
    Dispose();
}

void PvwLogCacheService::LogOrSaveToCache(PvwLogErrorCode errorCode, const std::string& message)
{
    LogOrSaveToCache(PvwLogErrorCodeName(errorCode), message, HttpsLogService::GetNextLine());
}

void PvwLogCacheService::LogOrSaveToCache(const std::string& errorCode, const std::string& message, int lineCount)
{
    const auto timeStamp = Services::LogTime::UtcTimeStamp(scheduler_.Clock().WallNow());
    LogOrSaveToCache(errorCode, HttpsLogService::LogFileName(), timeStamp, message, lineCount);
}

void PvwLogCacheService::LogOrSaveToCache(std::optional<std::string> errorCode, std::optional<std::string> filePath,
    std::optional<std::string> timeStamp, std::optional<std::string> message, int lineCount)
{
    LogCacheData record{lineCount, std::move(errorCode), std::move(filePath), std::move(timeStamp), std::move(message)};
    if (IsMainThread()) {
        Route(std::move(record));
        return;
    }
    {
        std::lock_guard lock(syncKey_);
        if (!disposed_) {
            handedOver_.push_back(std::move(record));
            return;
        }
    }
    // Nobody routes records any more: keep it in the file.
    AppendToFile({record});
}

std::string PvwLogCacheService::GetCacheFilePath() const
{
    return file_.Path().string();
}

// A storm of errors must not become a storm of messages to the desktop.
bool PvwLogCacheService::SendAllowed()
{
    const auto now = scheduler_.UnscaledTime();
    if (now - sendWindowStart_ >= std::chrono::seconds(1)) {
        sendWindowStart_ = now;
        sentInWindow_ = 0;
    }
    return sentInWindow_ < MaxSentPerSecond;
}

bool PvwLogCacheService::TrySend(const LogCacheData& record)
{
    if (!SendAllowed()) {
        return false;
    }
    const NetworkController* controller = NetworkController::Instance();
    if (controller == nullptr || NetworkConnectionUtils::CurrentStatus() == NetworkConnectionStatus::NotConnected) {
        return false;
    }
    NetworkCore::IProtocol* protocol = controller->Protocol();
    if (protocol == nullptr) {
        return false;
    }
    ++sentInWindow_;
    return protocol->SendErrorLog(record.errorCode.value_or(""), record.fileName.value_or(""),
               record.timeStamp.value_or(""), record.message.value_or(""),
               static_cast<std::uint32_t>(record.lineNumber))
        == 0;
}

void PvwLogCacheService::Route(LogCacheData record)
{
    const bool limited = !SendAllowed();
    if (!TrySend(record)) {
        // Held back by the rate while the link is up: the next save replays it.
        replayWanted_ = replayWanted_ || limited;
        Cache(std::move(record));
    }
}

void PvwLogCacheService::Cache(LogCacheData record)
{
    bool disposed = false;
    {
        std::lock_guard lock(syncKey_);
        disposed = disposed_;
        if (!disposed) {
            dataToSave_.push_back(record);
        }
    }
    if (disposed) {
        AppendToFile({record});
    }
    // A warning: it makes no record of its own.
    logger_.LogWarning(kCachedWarning);
}

void PvwLogCacheService::Save()
{
    std::vector<LogCacheData> handedOver;
    {
        std::lock_guard lock(syncKey_);
        handedOver.swap(handedOver_);
    }
    for (auto& record : handedOver) {
        Route(std::move(record));
    }
    std::vector<LogCacheData> batch;
    {
        std::lock_guard lock(syncKey_);
        batch.swap(dataToSave_);
    }
    if (batch.empty() || AppendToFile(batch)) {
        if (replayWanted_ && replayQueue_.empty() && NetworkConnectionUtils::CurrentStatus() == NetworkConnectionStatus::Connected) {
            StartReplay();
        }
        return;
    }
    // Not written: keep them, in order, for the next tick.
    std::lock_guard lock(syncKey_);
    dataToSave_.insert(dataToSave_.begin(), batch.begin(), batch.end());
}

void PvwLogCacheService::OnConnectionStatusChanged(NetworkConnectionStatus status)
{
    if (status != NetworkConnectionStatus::Connected) {
        return;
    }
    // What waits in memory joins the file first, so it is replayed now too.
    Save();
    StartReplay();
}

void PvwLogCacheService::StartReplay()
{
    replayWanted_ = false;
    auto records = ReadFile();
    replayQueue_.assign(records.begin(), records.end());
    // A replay already running is replaced: the file no longer holds what it has sent.
    replayJob_ = scheduler_.Every(kReplayInterval, [this] { ReplayNext(); }, engine::TimeKind::Unscaled);
}

void PvwLogCacheService::ReplayNext()
{
    std::vector<LogCacheData> sent;
    for (std::size_t i = 0; i < ReplayBatch && !replayQueue_.empty(); ++i) {
        if (!SendAllowed()) {
            break;  // the rest waits for the next batch
        }
        LogCacheData record = std::move(replayQueue_.front());
        replayQueue_.pop_front();
        // A record that cannot be sent stays where it is in the file.
        if (TrySend(record)) {
            sent.push_back(std::move(record));
        }
    }
    if (!sent.empty()) {
        RemoveFromFile(sent);
    }
    if (replayQueue_.empty()) {
        replayJob_.Dispose();
    }
}

void PvwLogCacheService::Dispose()
{
    std::vector<LogCacheData> pending;
    {
        std::lock_guard lock(syncKey_);
        if (disposed_) {
            return;
        }
        disposed_ = true;
        pending.swap(dataToSave_);
        pending.insert(pending.end(), handedOver_.begin(), handedOver_.end());
        handedOver_.clear();
    }
    saveToFileJob_.Dispose();
    replayJob_.Dispose();
    networkStatusChangedEventCollector_.Dispose();
    if (!pending.empty()) {
        AppendToFile(pending);
    }
}

bool PvwLogCacheService::AppendToFile(const std::vector<LogCacheData>& records)
{
    std::vector<std::string> warnings;
    bool written = false;
    {
        std::lock_guard lock(fileMutex_);
        if (auto all = ReadFileLocked(warnings)) {
            all->insert(all->end(), records.begin(), records.end());
            if (all->size() > MaxCachedRecords) {
                const std::size_t dropped = all->size() - MaxCachedRecords;
                all->erase(all->begin(), all->begin() + static_cast<std::ptrdiff_t>(dropped));
                warnings.push_back("[PvwLogCacheService] The error-log cache holds at most " + std::to_string(MaxCachedRecords)
                                   + " records; dropped the " + std::to_string(dropped) + " oldest.");
            }
            written = WriteFileLocked(*all, warnings);
        }
    }
    Warn(warnings);
    return written;
}

void PvwLogCacheService::RemoveFromFile(const std::vector<LogCacheData>& records)
{
    std::vector<std::string> warnings;
    {
        std::lock_guard lock(fileMutex_);
        if (auto all = ReadFileLocked(warnings)) {
            bool changed = false;
            for (const auto& record : records) {
                if (const auto found = std::find(all->begin(), all->end(), record); found != all->end()) {
                    all->erase(found);
                    changed = true;
                }
            }
            if (changed) {
                WriteFileLocked(*all, warnings);
            }
        }
    }
    Warn(warnings);
}

std::vector<PvwLogCacheService::LogCacheData> PvwLogCacheService::ReadFile()
{
    std::vector<std::string> warnings;
    std::vector<LogCacheData> records;
    {
        std::lock_guard lock(fileMutex_);
        records = ReadFileLocked(warnings).value_or(std::vector<LogCacheData>{});
    }
    Warn(warnings);
    return records;
}

std::optional<std::vector<PvwLogCacheService::LogCacheData>> PvwLogCacheService::ReadFileLocked(
    std::vector<std::string>& warnings)
{
    if (auto records = file_.Read()) {
        return records;
    }
    const std::string unreadable = "[PvwLogCacheService] The error-log cache \"" + file_.Path().string() + "\" could not be read; ";
    if (!file_.MoveAside()) {
        if (!fileFailing_) {
            warnings.push_back(unreadable + "it could not be moved aside either and is left as it is.");
        }
        fileFailing_ = true;
        return std::nullopt;
    }
    warnings.push_back(unreadable + "moved it aside to \"" + file_.CorruptPath().string() + "\".");
    WriteFileLocked({}, warnings);
    return std::vector<LogCacheData>{};
}

bool PvwLogCacheService::WriteFileLocked(const std::vector<LogCacheData>& records, std::vector<std::string>& warnings)
{
    try {
        file_.Write(records);
    } catch (const std::exception& error) {
        if (!fileFailing_) {
            warnings.push_back("[PvwLogCacheService] The error-log cache could not be written (" + std::string(error.what())
                + ").");
        }
        fileFailing_ = true;
        return false;
    }
    fileFailing_ = false;
    return true;
}

void PvwLogCacheService::Warn(const std::vector<std::string>& warnings)
{
    for (const auto& warning : warnings) {
        logger_.LogWarning(warning);
    }
}

} // namespace PVA::Core
