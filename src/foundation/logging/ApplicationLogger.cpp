#include "foundation/logging/ApplicationLogger.h"

#include "engine/log/PlatformLog.h"
#include "foundation/logging/ExceptionInfo.h"
#include "foundation/logging/TaggedLine.h"

namespace PVA::Core::Services {

using engine::LogLevel;
using engine::PlatformLog;

ApplicationLogger::ApplicationLogger(const engine::IClock& clock) : clock_(clock) {}

std::string ApplicationLogger::Line(const LogMessage& message) const
{
    return TaggedLine::Format(clock_, Color, Tag, message);
}

void ApplicationLogger::Log(const LogMessage& message)
{
    PlatformLog::Write(LogLevel::Log, Line(message));
}

void ApplicationLogger::LogWarning(const LogMessage& message)
{
    PlatformLog::Write(LogLevel::Warning, std::string(), Line(message));
}

void ApplicationLogger::LogError(const LogMessage& message)
{
    TaggedLine::WriteTypeTagged(LogLevel::Error, message, Line(message));
}

void ApplicationLogger::LogException(const std::exception& exception)
{
    PlatformLog::Write(LogLevel::Error, ExceptionInfo::ShortTypeName(exception), Line(std::string(exception.what())));
    PlatformLog::WriteException(ExceptionInfo::FullTypeName(exception), exception.what(), ExceptionInfo::StackTrace(exception));
}

} // namespace PVA::Core::Services
