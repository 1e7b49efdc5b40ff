#pragma once

#include "foundation/logging/LogMessage.h"

#include <exception>

namespace PVA::Core::Services {

// The injected logger. The unnamed binding is the application logger; the one keyed
// LoggerType::Network is the network logger.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(const LogMessage& message) = 0;
    virtual void LogException(const std::exception& exception) = 0;
    virtual void LogError(const LogMessage& message) = 0;
    virtual void LogWarning(const LogMessage& message) = 0;
};

} // namespace PVA::Core::Services
