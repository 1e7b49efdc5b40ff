/*
 * Builds a log line from clock, colour, tag and message, and writes finished lines with or without
 * a type tag. Format reads the wall clock when it is called, so a line shows when it was built,
 * not when it was written.
 */
#include "foundation/logging/TaggedLine.h"

#include "engine/log/PlatformLog.h"
#include "foundation/logging/LogTime.h"

namespace PVA::Core::Services {

std::string TaggedLine::ColoredTag(std::string_view color, std::string_view tag)
{
    return "<color=\"" + std::string(color) + "\">" + std::string(tag) + "</color>";
}

std::string TaggedLine::Format(const engine::IClock& clock, std::string_view color, std::string_view tag,
    const LogMessage& message)
{
    return "[" + LogTime::LocalTimeOfDay(clock.WallNow()) + "][" + ColoredTag(color, tag) + "]: " + TextOf(message);
}

std::string TaggedLine::TextOf(const LogMessage& message)
{
    // Only an absent text becomes "Null"; an empty string stays empty.
    return message.Text().value_or("Null");
}

void TaggedLine::WriteTypeTagged(engine::LogLevel level, const LogMessage& message, std::string line)
{
    if (const auto& typeName = message.TypeName()) {
        engine::PlatformLog::Write(level, *typeName, std::move(line));
    } else {
        engine::PlatformLog::Write(level, std::move(line));
    }
}

} // namespace PVA::Core::Services
