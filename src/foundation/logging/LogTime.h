#pragma once

#include <chrono>
#include <string>

namespace PVA::Core::Services {

// Time texts of the log lines and of the error records sent to the desktop.
class LogTime {
public:
    // Local time of day, "HH:mm:ss.fff".
    static std::string LocalTimeOfDay(std::chrono::system_clock::time_point time);
    // UTC, "yyyy-MM-dd HH:mm:ss.fff".
    static std::string UtcTimeStamp(std::chrono::system_clock::time_point time);
    // Local time, "yyyy-MM-dd HH:mm:ss.fff".
    static std::string LocalTimeStamp(std::chrono::system_clock::time_point time);
};

} // namespace PVA::Core::Services
