#pragma once

#include "engine/loop/Clock.h"

#include <cstdint>
#include <string>

namespace NetworkCore {

// The facts of this machine that the hardware description reports.
struct DeviceFacts {
    std::string dateTime;  // local, yyyy-MM-dd HH:mm:ss.fffff
    std::int64_t utcOffsetMinutes = 0;
    std::string deviceUniqueId;
    std::string deviceName;
    std::string deviceModel;
    std::string deviceType;
    std::string ipAddress;
    std::uint32_t graphicsDeviceId = 0;
    std::string graphicsDeviceName;
    std::string graphicsDeviceType;
    std::string graphicsDeviceVendor;
    std::string graphicsDeviceVersion;
    std::uint64_t graphicsMemoryMb = 0;
    std::uint32_t screenWidthPx = 0;  // native resolution of the main display
    std::uint32_t screenHeightPx = 0;
    float screenDpi = 0.0f;
    std::uint32_t processorCount = 0;
    std::uint32_t processorFrequencyMhz = 0;
    std::string processorType;
    std::uint64_t systemMemoryMb = 0;
    bool supportsAudio = false;
    bool supportsGyroscope = false;
    bool supportsLocationService = false;
    bool supportsVibration = false;

    // Reads them from Linux (/etc, /proc, /sys); what Linux does not have is "n/a" or 0.
    static DeviceFacts Read(const engine::IClock& clock);
    // "yyyy-MM-dd HH:mm:ss.fffff" of the local time and the local offset from UTC at that moment.
    static void LocalTime(std::chrono::system_clock::time_point now, std::string& dateTime, std::int64_t& offsetMinutes);
};

} // namespace NetworkCore
