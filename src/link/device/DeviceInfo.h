#pragma once

#include "link/device/DeviceFacts.h"

#include "engine/loop/Clock.h"

#include <string>

namespace NetworkCore {

// The facts about this device that the handshake and the analytics posts send: a hardware JSON
// text, a software JSON text and the local IPv4 address.
class DeviceInfo {
public:
    static std::string GetHardwareInfo(const engine::IClock& clock);
    static std::string GetSoftwareInfo();
    static std::string GetLocalIPAddress();
    static void SetInstallationDate(std::string date);
    // Empty until the platform has told it.
    static std::string GetInstallationDate();

    // The hardware JSON of the given facts, members in their fixed order, every value a string.
    static std::string HardwareJson(const DeviceFacts& facts, const std::string& installDate);
};

} // namespace NetworkCore
