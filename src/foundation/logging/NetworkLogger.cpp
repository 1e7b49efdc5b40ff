/*
 * Writes messages to the platform log and passes error records on to the desktop's log cache. Line
 * builds the stamped, coloured text that the message methods share; warnings and errors also carry
 * the message's type name, plain logs do not. LogErrorToPvw writes no line itself and goes
 * straight to the cache.
 */
#include "foundation/logging/NetworkLogger.h"

#include "engine/log/PlatformLog.h"
#include "foundation/logging/ExceptionInfo.h"
#include "foundation/logging/IPvwLogCache.h"
#include "foundation/logging/TaggedLine.h"

namespace PVA::Core::Services {

using engine::LogLevel;
using engine::PlatformLog;

NetworkLogger::NetworkLogger(const engine::IClock& clock, PVA::Core::IPvwLogCache& pvwLogCache)
    : clock_(clock), pvwLogCache_(pvwLogCache)
{
}

std::string NetworkLogger::Line(const LogMessage& message) const
{
    return TaggedLine::Format(clock_, Color, Tag, message);
}

void NetworkLogger::Log(const LogMessage& message)
{
    PlatformLog::Write(LogLevel::Log, Line(message));
}

void NetworkLogger::LogWarning(const LogMessage& message)
{
    TaggedLine::WriteTypeTagged(LogLevel::Warning, message, Line(message));
}

void NetworkLogger::LogError(const LogMessage& message)
{
    TaggedLine::WriteTypeTagged(LogLevel::Error, message, Line(message));
}

void NetworkLogger::LogException(const std::exception& exception)
{
    // One exception makes three writes: the message line tagged with the short type name, the
    // stack trace as an entry of its own, and the full type name, message and trace through
    // WriteException.
    PlatformLog::Write(LogLevel::Error, ExceptionInfo::ShortTypeName(exception), Line(std::string(exception.what())));
    PlatformLog::Write(LogLevel::Error, "StackTrace", ExceptionInfo::StackTrace(exception));
    PlatformLog::WriteException(ExceptionInfo::FullTypeName(exception), exception.what(), ExceptionInfo::StackTrace(exception));
}

void NetworkLogger::LogErrorToPvw(PVA::Core::PvwLogErrorCode errorCode, const std::string& message)
{
    pvwLogCache_.LogOrSaveToCache(errorCode, message);
}

} // namespace PVA::Core::Services
