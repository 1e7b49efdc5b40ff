#pragma once

#include "engine/log/LogLevel.h"

#include <optional>
#include <string>

namespace engine {

// One entry of the platform log. Exception entries also carry the exception's type and stack trace.
struct LogEntry {
    LogLevel level = LogLevel::Log;
    std::optional<std::string> tag;  // present (even empty) means "tag: message"
    std::string message;
    std::string exceptionType;       // Exception entries only
    std::string stackTrace;          // Exception entries only; may be empty

    // The entry as one text, as written to the stream and handed to log callbacks.
    std::string Text() const
    {
        if (level == LogLevel::Exception) {
            return exceptionType + ": " + message;
        }
        if (tag) {
            return *tag + ": " + message;
        }
        return message;
    }
};

} // namespace engine
