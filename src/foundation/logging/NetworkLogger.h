/*
 * Declares a logger that takes its time from an injected clock and hands error records to an
 * injected cache. The four message methods are reached through ILogger, while LogErrorToPvw needs
 * the class itself.
 */
#pragma once

#include "engine/loop/Clock.h"
#include "foundation/controllers/Singleton.h"
#include "foundation/logging/ILogger.h"
#include "foundation/logging/PvwLogErrorCode.h"

#include <string>

namespace PVA::Core {
class IPvwLogCache;
}

namespace PVA::Core::Services {

// The network client's logger; also the only way error records reach the desktop (LogErrorToPvw).
class NetworkLogger final : public ILogger, public PVA::Core::Controllers::Singleton<NetworkLogger> {
public:
    // Tag and Color go into the prefix that Line builds; the separate stack trace entry of
    // LogException goes without them.
    static constexpr const char* Tag = "NetworkLogger#";
    static constexpr const char* Color = "#1c0050";

    NetworkLogger(const engine::IClock& clock, PVA::Core::IPvwLogCache& pvwLogCache);

    void Log(const LogMessage& message) override;
    void LogException(const std::exception& exception) override;
    void LogError(const LogMessage& message) override;
    void LogWarning(const LogMessage& message) override;

    // Any thread.
    void LogErrorToPvw(PVA::Core::PvwLogErrorCode errorCode, const std::string& message);

private:
    std::string Line(const LogMessage& message) const;

    // Both are held by reference and not owned, so the clock and the cache must outlive the
    // logger.
    const engine::IClock& clock_;
    PVA::Core::IPvwLogCache& pvwLogCache_;
};

} // namespace PVA::Core::Services
