#pragma once

#include <cstdint>

namespace PVA::Installers {

// Touch timings (InputInstaller::Settings): delays in seconds, the double-click window in
// milliseconds, auto-repeat in milliseconds.
struct InputInstallerSettings {
    float pressDelayTime = 0;
    float pressDelayTimeEditor = 0;
    float millisecondsForDoubleClick = 0;
    float longTapDelayTime = 0;
    std::int32_t AutoRepeatDelay = 0;
    std::int32_t AutoRepeatRate = 0;
};

} // namespace PVA::Installers
