#pragma once

#include "engine/log/LogLevel.h"
#include "engine/loop/Clock.h"
#include "foundation/logging/LogMessage.h"

#include <string>
#include <string_view>

namespace PVA::Core::Services {

// The line the working loggers write: "[HH:mm:ss.fff][<color="{colour}">{tag}</color>]: {text}".
class TaggedLine {
public:
    static std::string ColoredTag(std::string_view color, std::string_view tag);
    static std::string Format(const engine::IClock& clock, std::string_view color, std::string_view tag,
        const LogMessage& message);
    // The message's text form, "Null" for a null message.
    static std::string TextOf(const LogMessage& message);
    // Writes the line tagged with the message's type name (no tag for a null message).
    static void WriteTypeTagged(engine::LogLevel level, const LogMessage& message, std::string line);
};

} // namespace PVA::Core::Services
