/*
 * Writes plain messages behind a coloured tag without a time, and errors as bare text under their
 * type name; the other two methods throw.
 */
#include "foundation/logging/TestLogger.h"

#include "engine/log/PlatformLog.h"
#include "foundation/logging/TaggedLine.h"
#include "foundation/utils/NotImplementedException.h"


namespace PVA::Core::Services {

using engine::LogLevel;
using engine::PlatformLog;

void TestLogger::Log(const LogMessage& message)
{
    // A null message leaves nothing after the tag here, whereas LogError goes through TextOf and
    // writes "Null".
    PlatformLog::Write(LogLevel::Log, "[" + TaggedLine::ColoredTag(Color, Tag) + "]: " + message.Text().value_or(""));
}

void TestLogger::LogError(const LogMessage& message)
{
    TaggedLine::WriteTypeTagged(LogLevel::Error, message, TaggedLine::TextOf(message));
}

void TestLogger::LogException(const std::exception&)
{
    throw MerrowinLab::NotImplementedException();
}

void TestLogger::LogWarning(const LogMessage&)
{
    throw MerrowinLab::NotImplementedException();
}

} // namespace PVA::Core::Services
