#pragma once

#include "engine/loop/Clock.h"
#include "foundation/controllers/Singleton.h"
#include "foundation/logging/ILogger.h"

namespace PVA::Core::Services {

// The app's logger: tagged, coloured lines on the platform log. The last one constructed is Instance().
class ApplicationLogger final : public ILogger, public PVA::Core::Controllers::Singleton<ApplicationLogger> {
public:
    static constexpr const char* Tag = "ApplicationLogger#";
    static constexpr const char* Color = "#145100";

    explicit ApplicationLogger(const engine::IClock& clock);

    void Log(const LogMessage& message) override;
    void LogException(const std::exception& exception) override;
    void LogError(const LogMessage& message) override;
    void LogWarning(const LogMessage& message) override;

private:
    std::string Line(const LogMessage& message) const;

    const engine::IClock& clock_;
};

} // namespace PVA::Core::Services
