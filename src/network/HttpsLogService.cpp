/*
 * Turns errors and exceptions into records for NetworkLogger. Platform log entries and
 * LogMessageToFtpEvent signals meet in Forward, which drops the other levels and joins the message
 * with a shortened stack trace. The line counter and the log file name belong to the process, not
 * to an instance, so they can be read without the service and outlive its disposal until Reset.
 */
#include "network/HttpsLogService.h"

#include "engine/log/PlatformLog.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/logging/LogTime.h"
#include "foundation/logging/NetworkLogger.h"
#include "foundation/logging/PvwLogErrorCode.h"

#include <atomic>
#include <mutex>

namespace PVA::Network {
namespace {

constexpr int kFirstLine = 10000;
constexpr std::size_t kMaxRecordLength = 200;  // UTF-16 code units of the stack trace
constexpr std::string_view kEmptySourceMarker = "(at <00000000000000000000000000000000>:0)";

std::atomic<int> gLineCounter{kFirstLine};

std::mutex gFileNameMutex;
std::optional<std::string> gLogFileName;

std::string WithoutEmptySourceMarkers(std::string text)
{
    // The search resumes where the marker was cut out, because the text after it has moved up to
    // that position; two markers in a row are both found.
    for (auto at = text.find(kEmptySourceMarker); at != std::string::npos; at = text.find(kEmptySourceMarker, at)) {
        text.erase(at, kEmptySourceMarker.size());
    }
    return text;
}

// The longest prefix of at most `limit` UTF-16 code units that ends on a whole character.
std::string CutToUtf16Units(std::string text, std::size_t limit)
{
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // A stray continuation byte counts as one byte and one unit, so the loop moves on even
        // through malformed UTF-8.
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // A character broken off at the end of the text is clamped to the bytes left, so the final
        // resize can only shorten.
        length = std::min(length, text.size() - i);
        // Four-byte characters take a surrogate pair in UTF-16. With 199 units used and a limit of
        // 200, such a character would make 201 and is left out whole, ending the text at 199.
        const std::size_t charUnits = length == 4 ? 2 : 1;
        if (units + charUnits > limit) {
            break;
        }
        units += charUnits;
        i += length;
    }
    text.resize(i);
    return text;
}

} // namespace

HttpsLogService::HttpsLogService(const engine::IClock& clock, const std::string& deviceUniqueIdentifier,
    PVA::Core::Services::NetworkLogger& networkLogger)
    : networkLogger_(networkLogger)
{
    {
        std::lock_guard lock(gFileNameMutex);
        gLogFileName = "PVA " + deviceUniqueIdentifier + " " + PVA::Core::Services::LogTime::LocalTimeStamp(clock.WallNow())
            + ".txt";
    }
    logSubscription_ = engine::PlatformLog::SubscribeThreaded(
        [this](const engine::LogEntry& entry) { OnLogMessageReceived(entry); });
    // Lines handed over as events are forwarded the same way.
    eventSubscription_ = PVA::Core::Signals::LogMessageToFtpEvent::SubscribeToken(
        [this](const PVA::Core::Signals::LogMessageToFtpEvent::SignalData& data) {
            Forward(data.Type, data.Condition, data.StackTrace);
        });
    // Leaving the app ends the forwarding; the app state changes on the main thread.
    exitSubscription_ = PVA::Core::Signals::AppStateChangedEvent::SubscribeToken(
        [this](const PVA::Core::Signals::AppStateChangedEvent::SignalData& data) {
            if (data.CurrentAppState == PVA::Core::States::ApplicationStateType::ExitApp) {
                logSubscription_.Dispose();
            }
        });
}

HttpsLogService::~HttpsLogService()
{
    Dispose();
}

void HttpsLogService::Dispose()
{
    logSubscription_.Dispose();
    eventSubscription_.Dispose();
    exitSubscription_.Dispose();
}

int HttpsLogService::GetNextLine()
{
    // fetch_add returns the value before the addition, so the first call reads 10000 and hands out
    // 10001; no two threads get the same number.
    return gLineCounter.fetch_add(1) + 1;
}

std::optional<std::string> HttpsLogService::LogFileName()
{
    std::lock_guard lock(gFileNameMutex);
    return gLogFileName;
}

void HttpsLogService::Reset()
{
    gLineCounter.store(kFirstLine);
    std::lock_guard lock(gFileNameMutex);
    gLogFileName.reset();
}

std::string HttpsLogService::RecordText(const engine::LogEntry& entry) { return RecordText(entry.Text(), entry.stackTrace); }

std::string HttpsLogService::RecordText(const std::string& text, const std::string& stackTrace)
{
    return text + " \n " + CompressStackTrace(stackTrace);
}

std::string HttpsLogService::CompressStackTrace(const std::string& stackTrace)
{
    // Markers go first so that they don't use up the 200 units.
    return CutToUtf16Units(WithoutEmptySourceMarkers(stackTrace), kMaxRecordLength);
}

void HttpsLogService::OnLogMessageReceived(const engine::LogEntry& entry) { Forward(entry.level, entry.Text(), entry.stackTrace); }

void HttpsLogService::Forward(engine::LogLevel level, const std::string& text, const std::string& stackTrace)
{
    // Warnings (among them the cache's own) and plain lines never become records.
    if (level != engine::LogLevel::Error && level != engine::LogLevel::Exception) {
        return;
    }
    networkLogger_.LogErrorToPvw(PVA::Core::PvwLogErrorCode::AX, RecordText(text, stackTrace));
}

} // namespace PVA::Network
