#pragma once

#include "foundation/logging/ILogger.h"

namespace PVA::Core::Services {

// A bare logger for trying things out; bound nowhere. Warnings and exceptions are not implemented.
class TestLogger final : public ILogger {
public:
    static constexpr const char* Tag = "TestLogger";
    static constexpr const char* Color = "#480182";

    void Log(const LogMessage& message) override;
    void LogException(const std::exception& exception) override;  // throws NotImplementedException
    void LogError(const LogMessage& message) override;
    void LogWarning(const LogMessage& message) override;          // throws NotImplementedException
};

} // namespace PVA::Core::Services
